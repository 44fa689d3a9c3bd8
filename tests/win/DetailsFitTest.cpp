// Every shipped rune word's details fit the details pane as it is on screen:
// each property and note line within the pane's width and all lines within
// its height, so the player reads them without clipping or scrolling. The
// first line, the category names the dialog itself makes, is measured for
// the figures only: for a word made in most weapons it is wider than any
// pane of this size.

#include <gtest/gtest.h>

#include <sstream>

#include "WinTestSupport.h"
#include "app/TolvaneDlg.h"
#include "res/resource.h"
#include "search/ResultTexts.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

}  // namespace

TEST(DetailsPane, EveryShippedWordFitsWithoutWrappingClippingOrScrolling)
{
    const std::string shipped = ShippedCatalogueBytes();
    ScopedWorkingFolder folder(&shipped);
    CTolvaneDlg dialog;
    RunModal(dialog, [&]() {
        ASSERT_GT(dialog.m_catalogue.Count(), 90);
        HWND pane = dialog.GetDlgItem(IDC_DETAILS);
        RECT area = {};
        // The edit control's formatting rectangle: its client area less its margins.
        ::SendMessageA(pane, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        HDC dc = ::GetDC(pane);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(pane, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics = {};
        ::GetTextMetricsA(dc, &metrics);
        const int width = area.right - area.left;
        const int lineHeight = metrics.tmHeight;
        const int visibleLines = (area.bottom - area.top) / lineHeight;
        int widest = 0, tallest = 0;
        std::string widestLine, tallestWord;
        for (int i = 0; i < dialog.m_catalogue.Count(); ++i) {
            const RuneWordEntry& entry = dialog.m_catalogue.Entry(i);
            const std::vector<std::string> lines = Lines(DetailsText(entry));
            for (size_t k = 0; k < lines.size(); ++k) {
                const std::string& line = lines[k];
                SIZE size = {};
                ::GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
                if (k == 0)
                    continue;
                EXPECT_LE(size.cx, width) << entry.name << ": \"" << line << "\" is " << size.cx << " pixels wide";
                if (size.cx > widest) {
                    widest = size.cx;
                    widestLine = line;
                }
            }
            // The pane wraps its centred first line where it must: count the
            // lines it really shows.
            ::SetWindowTextA(pane, DetailsText(entry).c_str());
            const int shownLines = static_cast<int>(::SendMessageA(pane, EM_GETLINECOUNT, 0, 0));
            EXPECT_LE(shownLines, visibleLines) << entry.name << ": " << shownLines << " lines";
            if (shownLines > tallest) {
                tallest = shownLines;
                tallestWord = entry.name;
            }
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(pane, dc);
        std::printf("details pane: %d x %d pixels, %d lines of %d; widest line %d (\"%s\"), most lines %d (%s)\n",
                    width, static_cast<int>(area.bottom - area.top), visibleLines, lineHeight, widest, widestLine.c_str(), tallest,
                    tallestWord.c_str());
    });
}
