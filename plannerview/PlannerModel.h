#pragma once
// What the planner window shows, apart from the window: the plan session it
// shares with the companion (the data files read at start, the counts, the
// filters, the player's own bases), the rows sorted and the details, the
// saves read into the counts with their worlds, and the hoard files the
// counts open from and save to. Portable, so that native tests cover it;
// planwin/ keeps only the Win32 side.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/RuneWordCatalogue.h"
#include "planner/CubeRules.h"
#include "planner/PlanHave.h"
#include "planner/PlanTable.h"
#include "planner/Planner.h"
#include "planner/RuneHoard.h"
#include "saves/SaveFacts.h"
#include "saves/RollFacts.h"
#include "saves/RuneWordItems.h"
#include "saves/SaveHoard.h"
#include "savefiles/SavePathReading.h"
#include "plannerview/PlanSession.h"
#include "plannerview/SaveWorlds.h"

class PlannerModel : public PlanSession {
public:
    SaveFacts facts;  // what reading saves needs; empty when d2saves.tsv was not found
    std::vector<OwnedWordItem> wordItems;  // the rune word items of the saves last read, with their rolls

    // The rows the filters give, sorted as asked, and their count line.
    std::vector<PlanTableRow> Rows(PlanColumn sortColumn, bool ascending, std::string* countLine) const;

    // A line of a word's bases (PlanSession::BasesOf).
    using BaseLine = WordBase;
    // A base line's name as the list shows it: "★ Monarch (yours, ethereal:
    // shared tab 3, ModernSharedStashSoftCoreV2.d2i)" for the player's own,
    // "☆ Thresher (yours, ethereal: stash, x.d2s) after Larzuk: 4 sockets"
    // for one Larzuk could socket.
    static std::string BaseLineName(const BaseLine& line);
    // The same, short enough for a list's cell: the marker, the base, where
    // it lies and in which file, "☆ Thresher: stash of Sgan".
    static std::string BaseLineShortName(const BaseLine& line);
    // The item level of the player's own base; 0 for a base of the file.
    static int BaseLineItemLevel(const BaseLine& line);
    // The player's own bases of the word and those Larzuk or the cube could
    // socket, under a heading that tells the markers, each line named whole
    // as BaseLineName names it; empty when the player has none for it.
    std::vector<std::string> YourBasesOf(int entryIndex) const;

    // The gems as the player reads them, "7 Chipped Topaz, 1 Perfect Skull"
    // in the cube file's order ("none" when none is owned), and as the gems
    // box takes them, "chipped-topaz:7, perfect-skull:1"; both empty while
    // the gems are not known.
    std::string GemsText() const;
    std::string GemsHaveText() const;
    // Takes the gems the player typed, in the second form: names in any
    // case, with blanks or hyphens, a count after each. Empty text makes
    // the gems unknown again. False, with the gems as they were and the
    // reason in `problem`, for an entry that is not a gem or a bad count.
    bool SetGems(const std::string& text, std::string* problem);
    // Forgets the gems: the cube's steps take every gem as owned again.
    void ClearGems();
    // The heading of a cube plan, saying once when the gems are not counted.
    std::string CubePlanHeading() const;

    // The word's cube plan with the player's runes (and gems, when known),
    // one step a line, gem upgrades first; for a word whose gems fall short,
    // the gems still needed; empty when the word needs no cube or the cube
    // cannot make it.
    std::vector<std::string> CubePlanOf(int entryIndex) const;

    // Reads the saves `paths` name (files, or folders of them). When any is
    // read, the runes of one world replace the counts and its empty bases
    // become the player's own: the world of the character saved last, or,
    // on a read again after the game wrote, the world chosen before while
    // the saves still hold it. When none is read, the counts and bases stay
    // as they were.
    // Gives the line that says what was read and what was not, and why.
    // With `onlyWhole` (a read again after the game wrote), nothing changes
    // while a file written since the read before cannot be read: the game
    // is still writing it, most likely, so it is read again later rather
    // than reported. A file that could not be read before and is unchanged
    // is damaged, not half written: it is reported at once.
    std::string ReadSaves(const std::vector<std::filesystem::path>& paths, bool onlyWhole = false);
    // Whether the last ReadSaves took any file, whether it read every one,
    // and whether it was held back for a file written since the read before.
    bool lastReadSomething = false;
    bool lastReadWhole = false;
    bool lastReadWaiting = false;

    // Opens the hoard file at `path` into the rune and gem counts (the gems
    // unknown when it names none; the player's own bases unknown). False,
    // with the counts as they were, and the reason naming the file and line
    // in `problem`, when it cannot.
    bool OpenHoard(const std::filesystem::path& path, std::string* problem);
    // Saves the rune counts and the gems, when known, as a hoard file, whole
    // or not at all.
    bool SaveHoard(const std::filesystem::path& path, std::string* problem) const;

    int64_t RunesOwned() const;

    // The worlds of the saves last read, each with its totals, and the one
    // the counts, gems and bases are of; empty before a read.
    std::vector<WorldTotals> worlds;
    SaveWorld world;
    // Counts the chosen world of the saves last read instead: its runes,
    // gems and bases replace the counts. Gives what was held at the limit,
    // or "". False for a world the saves do not hold.
    bool ChooseWorld(const SaveWorld& chosen, std::string* held);
    // "Counted: Reign of the Warlock, softcore: 6 characters, 341 runes":
    // the world the counts are of; empty before a read.
    std::string CountedLine() const;
    // The message of the saves last read as the counts now are: what was
    // read and each file not read, then which world is counted when the
    // saves hold more than one, then what was held at the limit (`held`).
    // Choosing another world keeps the rest of the message.
    std::string ReadLine(const std::string& held) const;
    // Where the runes of the word lie among the chosen world's saves, one
    // place a line ("Ber: 1 in shared tab 6 of ModernSharedStash..."); empty
    // without saves.
    std::vector<std::string> WhereRunesOf(int entryIndex) const;

private:
    // Each file's size and last write at the last read that was not held
    // back, by its name as read.
    std::map<std::string, SaveFileStamp> m_stamps;
    std::string m_readSummary;  // of the last read that counted
    // The files of the last read that was not held back, every world's.
    std::vector<SaveFileHoard> m_saves;
};
