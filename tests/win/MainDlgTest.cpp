// The main dialog driven through its own controls, with a small catalogue in
// a fresh working folder.

#include <gtest/gtest.h>

#include "app/FilterBoxes.h"
#include "WinTestSupport.h"
#include "app/TolvaneDlg.h"
#include "res/resource.h"
#include "search/ResultTexts.h"

namespace {

const std::string CATALOGUE =
    "# level;rune count;runes;item types;name;properties\n"
    "25;4;TAL;THUL;ORT;AMN;8204;Spirit;+2 to All Skills;+25-35% Faster Cast Rate\n"
    "13;2;NEF;TIR;12;Example Ward;First property;Second property\n"
    "5;1;EL;1;Low Helm;Light\n"
    "20;2;TAL;ETH;5;Twin;Twin property\n"
    "99;1;ZOD;0;Nowhere;Never found\n"
    "98;1;ZOD;16384;Top Wand;Last\n";

const char* const MIN_TOO_LOW = "Minimum character level cannot be lower than 1!";

struct ListState {
    std::vector<std::string> rows;  // the three columns joined by '|'
    std::vector<int> selected;
};

ListState ReadList(CTolvaneDlg& dialog)
{
    ListState state;
    for (int row = 0; row < dialog.m_resultList.GetItemCount(); ++row) {
        state.rows.push_back(std::string(dialog.m_resultList.GetItemText(row, 0)) + "|" +
                             static_cast<const char*>(dialog.m_resultList.GetItemText(row, 1)) + "|" +
                             static_cast<const char*>(dialog.m_resultList.GetItemText(row, 2)));
    }
    for (int row = -1; (row = dialog.m_resultList.GetNextItem(row, LVNI_SELECTED)) >= 0;)
        state.selected.push_back(row);
    return state;
}

void Click(CTolvaneDlg& dialog, int id)
{
    ::SendMessageA(dialog.GetDlgItem(id), BM_CLICK, 0, 0);
}

void Tick(CTolvaneDlg& dialog, std::initializer_list<int> ids)
{
    for (int id : ids)
        Click(dialog, id);
}

void SetSelected(CTolvaneDlg& dialog, int row, bool selected)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED;
    item.state = selected ? LVIS_SELECTED : 0;
    ::SendMessageA(dialog.m_resultList.m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

std::string Details(CTolvaneDlg& dialog)
{
    return WindowText(dialog.GetDlgItem(IDC_DETAILS));
}

std::string CountLabel(CTolvaneDlg& dialog)
{
    return WindowText(dialog.GetDlgItem(IDC_ITEM_COUNT));
}

const int TAL = IDC_RUNE_FIRST + 6, ETH = IDC_RUNE_FIRST + 4, ORT = IDC_RUNE_FIRST + 8, THUL = IDC_RUNE_FIRST + 9,
          AMN = IDC_RUNE_FIRST + 10;
const int HELMS = IDC_HELMS, SHIELDS = IDC_SHIELDS, WANDS = IDC_WANDS;

class MainDialogTest : public ::testing::Test {
protected:
    MainDialogTest() : folder(&CATALOGUE) {}
    ScopedWorkingFolder folder;
    ScopedMessageBoxCapture boxes;
    CTolvaneDlg dialog;
};

}  // namespace

TEST_F(MainDialogTest, FirstDisplay)
{
    RunModal(dialog, [&]() {
        EXPECT_EQ(WindowText(dialog.m_hWnd), "Diablo 2 - Rune words");
        for (int id = IDC_RUNE_FIRST; id <= IDC_WANDS; ++id) {
            if (id != IDC_MIN_LEVEL && id != IDC_MAX_LEVEL && id != IDC_SEARCH && id != IDC_ALL_RUNES &&
                id != IDC_CLEAR_RUNES) {
                EXPECT_EQ(dialog.IsDlgButtonChecked(id), 0u) << id;
            }
        }
        EXPECT_EQ(WindowText(dialog.GetDlgItem(IDC_MIN_LEVEL)), "1");
        EXPECT_EQ(WindowText(dialog.GetDlgItem(IDC_MAX_LEVEL)), "99");
        EXPECT_EQ(dialog.m_matchModeCombo.GetCount(), 2);
        EXPECT_EQ(dialog.m_matchModeCombo.GetCurSel(), 0);
        char item[64];
        ::SendMessageA(dialog.m_matchModeCombo.m_hWnd, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
        EXPECT_STREQ(item, "total match");
        ::SendMessageA(dialog.m_matchModeCombo.m_hWnd, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
        EXPECT_STREQ(item, "partial match");

        HWND list = dialog.m_resultList.m_hWnd;
        const char* headings[] = {"Clvl", "Rune word", "Item name"};
        const int widths[] = {60, 150, 150};
        for (int column = 0; column < 3; ++column) {
            char text[32] = "";
            LVCOLUMNA info = {};
            info.mask = LVCF_TEXT | LVCF_WIDTH;
            info.pszText = text;
            info.cchTextMax = sizeof text;
            ASSERT_TRUE(::SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info)));
            EXPECT_STREQ(text, headings[column]);
            EXPECT_EQ(info.cx, widths[column]);
        }
        const DWORD extended = dialog.m_resultList.GetExtendedStyle();
        EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT);
        EXPECT_TRUE(extended & LVS_EX_GRIDLINES);
        EXPECT_EQ(dialog.m_resultList.GetItemCount(), 0);
        EXPECT_EQ(Details(dialog), "");
        EXPECT_EQ(CountLabel(dialog), "Item number.");
        EXPECT_EQ(::GetFocus(), dialog.GetDlgItem(1000));
        EXPECT_EQ(WindowText(dialog.m_homeLink.m_hWnd), "tolvane.example");

        HMENU menu = ::GetSystemMenu(dialog.m_hWnd, FALSE);
        const int count = ::GetMenuItemCount(menu);
        ASSERT_GE(count, 2);
        EXPECT_EQ(::GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
        char text[64] = "";
        ::GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, "&About Tolvane...");
        EXPECT_EQ(::GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_SHOW_ABOUT));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainDialogTest, SearchFillsRowsCountAndDetails)
{
    RunModal(dialog, [&]() {
        Tick(dialog, {TAL, ETH, HELMS});
        Click(dialog, IDC_SEARCH);
        EXPECT_EQ(ReadList(dialog).rows, (std::vector<std::string>{"20|TAL ETH |Twin"}));
        EXPECT_EQ(CountLabel(dialog), "One item found.");
        EXPECT_EQ(Details(dialog), "") << "a search leaves no row selected";

        SetSelected(dialog, 0, true);
        EXPECT_EQ(Details(dialog), "Helms, Shields\r\n\r\nTwin property");

        // Partial match: any owned rune will do.
        dialog.m_matchModeCombo.SetCurSel(1);
        Tick(dialog, {SHIELDS});
        Click(dialog, IDC_SEARCH);
        EXPECT_EQ(ReadList(dialog).rows, (std::vector<std::string>{"20|TAL ETH |Twin", "25|TAL THUL ORT AMN |Spirit"}));
        EXPECT_EQ(CountLabel(dialog), "2 items found.");
    });
}

TEST_F(MainDialogTest, DetailsFollowTheLowestSelectedRow)
{
    RunModal(dialog, [&]() {
        Click(dialog, IDC_ALL_RUNES);
        for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
            Click(dialog, CategoryBoxId(type));
        Click(dialog, IDC_SEARCH);
        const ListState list = ReadList(dialog);
        EXPECT_EQ(list.rows, (std::vector<std::string>{"5|EL |Low Helm", "13|NEF TIR |Example Ward", "20|TAL ETH |Twin",
                                                       "25|TAL THUL ORT AMN |Spirit", "98|ZOD |Top Wand"}));
        EXPECT_EQ(CountLabel(dialog), "5 items found.");

        SetSelected(dialog, 4, true);
        SetSelected(dialog, 2, true);
        EXPECT_EQ(Details(dialog), "Helms, Shields\r\n\r\nTwin property");
        SetSelected(dialog, 2, false);
        EXPECT_EQ(Details(dialog), "Wands\r\n\r\nLast");
        SetSelected(dialog, 4, false);
        EXPECT_EQ(Details(dialog), "");
    });
}

TEST_F(MainDialogTest, EveryAcceptedSearchEmptiesTheDetailsUntilARowIsSelected)
{
    RunModal(dialog, [&]() {
        Tick(dialog, {TAL, ETH, HELMS});
        Click(dialog, IDC_SEARCH);
        SetSelected(dialog, 0, true);
        ASSERT_EQ(Details(dialog), "Helms, Shields\r\n\r\nTwin property");

        // The same rows again: nothing is selected, so nothing is detailed.
        Click(dialog, IDC_SEARCH);
        EXPECT_EQ(ReadList(dialog).rows, (std::vector<std::string>{"20|TAL ETH |Twin"}));
        EXPECT_TRUE(ReadList(dialog).selected.empty());
        EXPECT_EQ(Details(dialog), "");

        // A search that finds nothing leaves no word's details beside its count.
        SetSelected(dialog, 0, true);
        ASSERT_NE(Details(dialog), "");
        Tick(dialog, {TAL});
        Click(dialog, IDC_SEARCH);
        EXPECT_EQ(CountLabel(dialog), "No items found.");
        EXPECT_EQ(Details(dialog), "");
    });
}

TEST_F(MainDialogTest, RefusedLevelsChangeNothing)
{
    RunModal(dialog, [&]() {
        Tick(dialog, {TAL, ETH, HELMS});
        Click(dialog, IDC_SEARCH);
        SetSelected(dialog, 0, true);
        const ListState before = ReadList(dialog);
        const std::string details = Details(dialog);

        struct Case { const char* min; const char* max; const char* message; } cases[] = {
            {"0", "150", MIN_TOO_LOW},
            {"1", "100", "Maximum character level cannot be greater than 99!"},
            {"50", "50", "Minimum character level must be lower than Maximum character level!"},
            {"", "99", MIN_TOO_LOW},
            {"1", "", "Minimum character level must be lower than Maximum character level!"},
        };
        for (const Case& c : cases) {
            dialog.SetDlgItemText(IDC_MIN_LEVEL, c.min);
            dialog.SetDlgItemText(IDC_MAX_LEVEL, c.max);
            const size_t shown = boxes.Boxes().size();
            Click(dialog, IDC_SEARCH);
            ASSERT_EQ(boxes.Boxes().size(), shown + 1) << c.min << ".." << c.max;
            EXPECT_EQ(boxes.Boxes().back().text, c.message);
            EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
            EXPECT_EQ(ReadList(dialog).rows, before.rows);
            EXPECT_EQ(ReadList(dialog).selected, before.selected);
            EXPECT_EQ(CountLabel(dialog), "One item found.");
            EXPECT_EQ(Details(dialog), details);
        }
    });
}

TEST(MainDialog, ARefusalIsARealMessageBox)
{
    ScopedWorkingFolder folder(&CATALOGUE);
    CTolvaneDlg dialog;
    RealMessageBox box;
    RunModal(dialog, [&]() {
        dialog.SetDlgItemText(IDC_MIN_LEVEL, "0");
        ReadAndCloseNextMessageBox(&box);
        Click(dialog, IDC_SEARCH);
        EXPECT_EQ(CountLabel(dialog), "Item number.");
        EXPECT_EQ(box.owner, dialog.m_hWnd);
    });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "Tolvane");
    EXPECT_EQ(box.text, MIN_TOO_LOW);
}

TEST(MainDialog, MissingCatalogueIsToldBeforeTheDialogShows)
{
    ScopedWorkingFolder folder(nullptr);
    ScopedMessageBoxCapture boxes;
    CTolvaneDlg dialog;
    RunModal(dialog, [&]() {
        Click(dialog, IDC_ALL_RUNES);
        Click(dialog, HELMS);
        Click(dialog, IDC_SEARCH);
        EXPECT_EQ(CountLabel(dialog), "No items found.");
        EXPECT_EQ(dialog.m_resultList.GetItemCount(), 0);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "d2items.dat not found!");
    EXPECT_FALSE(boxes.Boxes()[0].ownerVisible);
}

TEST(MainDialog, UnknownRuneTokenIsReported)
{
    const std::string catalogue = "10;2;TAL;Xyz;1;Odd;p\n";
    ScopedWorkingFolder folder(&catalogue);
    ScopedMessageBoxCapture boxes;
    CTolvaneDlg dialog;
    RunModal(dialog, [&]() {});
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"ERROR: Unknown rune [Xyz]"}));
}

TEST_F(MainDialogTest, AllAndClearTouchOnlyTheRuneBoxes)
{
    RunModal(dialog, [&]() {
        Tick(dialog, {TAL, HELMS});
        dialog.SetDlgItemText(IDC_MIN_LEVEL, "7");
        dialog.m_matchModeCombo.SetCurSel(1);
        Click(dialog, IDC_ALL_RUNES);
        for (int id = IDC_RUNE_FIRST; id <= IDC_RUNE_LAST; ++id)
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), static_cast<UINT>(BST_CHECKED)) << id;
        Click(dialog, IDC_CLEAR_RUNES);
        for (int id = IDC_RUNE_FIRST; id <= IDC_RUNE_LAST; ++id)
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), static_cast<UINT>(BST_UNCHECKED)) << id;
        EXPECT_EQ(dialog.IsDlgButtonChecked(HELMS), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(WindowText(dialog.GetDlgItem(IDC_MIN_LEVEL)), "7");
        EXPECT_EQ(dialog.m_matchModeCombo.GetCurSel(), 1);
        EXPECT_EQ(CountLabel(dialog), "Item number.");
        EXPECT_EQ(dialog.m_resultList.GetItemCount(), 0);
    });
}

TEST_F(MainDialogTest, SystemCommandsFrom0x10To0x1FOpenTheAboutBox)
{
    RunModal(dialog, [&]() {
        for (WPARAM command : {IDM_SHOW_ABOUT, IDM_SHOW_ABOUT | 0x000F}) {
            bool opened = false;
            AfterIdle([&]() {
                HWND about = FindThreadDialog("About Tolvane");
                opened = about != nullptr;
                if (about)
                    ::PostMessageA(about, WM_COMMAND, IDOK, 0);
            });
            ::SendMessageA(dialog.m_hWnd, WM_SYSCOMMAND, command, 0);
            EXPECT_TRUE(opened) << command;
        }
        // 0x0020 is no About command: the call returns without a box.
        ::SendMessageA(dialog.m_hWnd, WM_SYSCOMMAND, 0x0020, 0);
        EXPECT_EQ(FindThreadDialog("About Tolvane"), nullptr);
    });
}

TEST(MainDialog, ExitEscapeAndEnterEndTheDialog)
{
    ScopedWorkingFolder folder(&CATALOGUE);
    ScopedMessageBoxCapture boxes;
    auto focusThen = [](CTolvaneDlg& dialog, int id, WPARAM key) {
        ::SendMessageA(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.GetDlgItem(id)), TRUE);
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, key, 0);
    };
    struct Case { const char* how; std::function<void(CTolvaneDlg&)> act; INT_PTR result; } cases[] = {
        {"Exit", [](CTolvaneDlg& d) { Click(d, IDC_EXIT); }, 0},
        {"Escape", [&](CTolvaneDlg& d) { focusThen(d, TAL, VK_ESCAPE); }, IDCANCEL},
        {"Enter on a check box", [&](CTolvaneDlg& d) { focusThen(d, TAL, VK_RETURN); }, IDOK},
        {"Enter on the list", [&](CTolvaneDlg& d) { focusThen(d, IDC_RESULT_LIST, VK_RETURN); }, IDOK},
        {"close box", [](CTolvaneDlg& d) { ::PostMessageA(d.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        CTolvaneDlg dialog;
        EXPECT_EQ(RunModal(dialog, [&]() { c.act(dialog); }), c.result) << c.how;
    }
}

TEST_F(MainDialogTest, EnterOnSearchSearchesAndStaysOpen)
{
    const INT_PTR result = RunModal(dialog, [&]() {
        Tick(dialog, {TAL, ETH, HELMS});
        ::SendMessageA(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.GetDlgItem(IDC_SEARCH)), TRUE);
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
        AfterIdle([&]() {
            EXPECT_EQ(CountLabel(dialog), "One item found.");
            EXPECT_NE(dialog.m_hWnd, nullptr);
        });
    });
    EXPECT_EQ(result, -99) << "the dialog stayed open until the test ended it";
}

TEST_F(MainDialogTest, WritesNoFile)
{
    RunModal(dialog, [&]() {
        Click(dialog, IDC_ALL_RUNES);
        Click(dialog, HELMS);
        Click(dialog, IDC_SEARCH);
        SetSelected(dialog, 0, true);
    });
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder.Path() + "\\*").c_str(), &found);
    do {
        if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..")
            names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    EXPECT_EQ(names, (std::vector<std::string>{"d2items.dat"}));
}

#include "HostileFiles.h"

TEST(MainDialog, OpensWhateverTheCatalogueFileHolds)
{
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        ScopedWorkingFolder folder(hostile.kind == HostileFile::FILE_CONTENT ? &hostile.content : nullptr);
        HANDLE locked = INVALID_HANDLE_VALUE;
        if (hostile.kind == HostileFile::DIRECTORY) {
            ::CreateDirectoryA("d2items.dat", nullptr);
        } else if (hostile.kind == HostileFile::UNREADABLE) {
            // Open with no sharing: nobody else can read it while it is held.
            locked = ::CreateFileA("d2items.dat", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(locked, INVALID_HANDLE_VALUE);
        }
        ScopedMessageBoxCapture boxes;
        CTolvaneDlg dialog;
        bool shown = false;
        RunModal(dialog, [&]() { shown = ::IsWindowVisible(dialog.m_hWnd) != FALSE; });
        EXPECT_TRUE(shown);
        EXPECT_EQ(boxes.Texts(), hostile.messages);
        EXPECT_EQ(dialog.m_catalogue.Count(), hostile.entries);
        if (locked != INVALID_HANDLE_VALUE)
            ::CloseHandle(locked);
        ::RemoveDirectoryA("d2items.dat");
        ::DeleteFileA("d2items.dat");
    }
}

// The dialog's ANSI controls take the catalogue's Windows-1252 bytes as the
// file holds them: a name, the properties and an unknown rune's message with
// such letters reach the screen unchanged (no UTF-8 inside the dialog).
TEST(MainDialog, ShowsTheCataloguesWindows1252BytesAsTheyAre)
{
    const std::string catalogue = "10;2;TAL;\xC9th;1;Zo\xEB\x99;Caf\xE9 \x97 10%\n";
    ScopedWorkingFolder folder(&catalogue);
    ScopedMessageBoxCapture boxes;
    CTolvaneDlg dialog;
    RunModal(dialog, [&]() {
        Tick(dialog, {TAL, HELMS});
        Click(dialog, IDC_SEARCH);
        ASSERT_EQ(ReadList(dialog).rows, std::vector<std::string>{"10|TAL \xC9th |Zo\xEB\x99"});
        SetSelected(dialog, 0, true);
        EXPECT_EQ(Details(dialog), "Helms\r\n\r\nCaf\xE9 \x97 10%");
    });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"ERROR: Unknown rune [\xC9th]"});
}
