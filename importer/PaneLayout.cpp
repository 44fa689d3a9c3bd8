#include "importer/PaneLayout.h"

#include <algorithm>

#include "importer/PaneFit.h"

namespace {

// Packs lines into shared lines "A, B" (each line joins the first earlier
// one it fits beside) until `excess` lines are saved or none can be. Lines
// before `first` stay as they are.
int PackLines(std::vector<std::string>& lines, int excess, size_t first)
{
    int saved = 0;
    for (size_t i = first + 1; i < lines.size() && saved < excess;) {
        bool placed = false;
        for (size_t j = first; j < i && !placed; ++j) {
            if (FitsPaneLine(lines[j] + ", " + lines[i])) {
                lines[j] += ", " + lines[i];
                lines.erase(lines.begin() + static_cast<long>(i));
                placed = true;
                ++saved;
            }
        }
        if (!placed)
            ++i;
    }
    return saved;
}

void PackProperties(PaneLayout& layout, int available)
{
    auto excess = [&]() { return layout.LineCount() - available; };
    if (excess() > 0)
        layout.packedLines += PackLines(layout.common, excess(), 0);
    for (PropertySection& section : layout.sections) {
        if (excess() > 0)
            layout.packedLines += PackLines(section.lines, excess(), section.headerShared ? 1 : 0);
    }
}

void ShareHeaders(PaneLayout& layout, int available)
{
    for (PropertySection& section : layout.sections) {
        if (layout.LineCount() > available && !section.headerShared && !section.lines.empty() &&
            FitsPaneLine(section.Header() + " " + section.lines[0])) {
            section.headerShared = true;
            ++layout.packedLines;
        }
    }
}

}  // namespace

std::string PropertySection::Header() const
{
    return "In " + label + (alsoIn.empty() ? "" : " and " + alsoIn) + ":";
}

int PaneLayout::LineCount() const
{
    int count = static_cast<int>(common.size() + notes.size()) + (noteGap && !notes.empty() ? 1 : 0);
    for (const PropertySection& section : sections)
        count += static_cast<int>(section.lines.size()) + (section.headerShared ? 0 : 1);
    return count;
}

std::vector<std::string> PaneLayout::Lines() const
{
    std::vector<std::string> lines = common;
    for (const PropertySection& section : sections) {
        if (section.headerShared && !section.lines.empty()) {
            lines.push_back(section.Header() + " " + section.lines[0]);
            lines.insert(lines.end(), section.lines.begin() + 1, section.lines.end());
        } else {
            lines.push_back(section.Header());
            lines.insert(lines.end(), section.lines.begin(), section.lines.end());
        }
    }
    if (!notes.empty() && noteGap)
        lines.push_back("");
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

PaneLayout LayOutProperties(const std::vector<int>& kinds, const std::vector<std::vector<std::string>>& linesOfKind,
                            const WordPlaces& places)
{
    PaneLayout layout;
    if (kinds.size() == 1) {
        layout.common = linesOfKind[0];
        return layout;
    }
    auto inEveryKind = [&](const std::string& line) {
        return std::all_of(linesOfKind.begin(), linesOfKind.end(), [&](const std::vector<std::string>& lines) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        });
    };
    for (const std::string& line : linesOfKind[0]) {
        if (inEveryKind(line))
            layout.common.push_back(line);
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
        PropertySection section;
        section.kind = kinds[k];
        section.label = BonusKindLabel(kinds[k], places);
        for (const std::string& line : linesOfKind[k]) {
            if (!inEveryKind(line))
                section.lines.push_back(line);
        }
        layout.sections.push_back(section);
    }
    return layout;
}

int FitToPane(PaneLayout& layout, const WordPlaces& places, int available)
{
    auto excess = [&]() { return layout.LineCount() - available; };

    // The weapons' section may name the kinds of the note instead.
    if (excess() > 0 && places.extras != 0) {
        const auto note =
            std::find(layout.notes.begin(), layout.notes.end(), "Also in " + ExtraKindsText(places.extras));
        for (PropertySection& section : layout.sections) {
            if (section.kind != BONUS_WEAPON || note == layout.notes.end())
                continue;
            section.alsoIn = ExtraKindsText(places.extras);
            if (!FitsPaneLine(section.Header())) {
                section.alsoIn.clear();
                continue;
            }
            layout.notes.erase(note);
            break;
        }
    }
    if (excess() > 0)
        layout.noteGap = false;
    if (excess() <= 0)
        return -excess();

    // Stats share lines first and headers only then; where that is not
    // enough, a header sharing its line with a single stat may leave room
    // for stats to pair up that could not before.
    PaneLayout packed = layout;
    PackProperties(packed, available);
    ShareHeaders(packed, available);
    if (packed.LineCount() > available) {
        PaneLayout headersFirst = layout;
        ShareHeaders(headersFirst, available);
        PackProperties(headersFirst, available);
        if (headersFirst.LineCount() < packed.LineCount())
            packed = headersFirst;
    }
    layout = packed;
    return -excess();
}
