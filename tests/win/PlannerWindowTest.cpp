// The planner window under Wine, driven through its real controls: counts
// and filters refresh the results at once, the saves fixtures fill the
// counts, every column sorts both ways, the selected word's details, cube
// plan and bases (the player's own first), hoard files both ways, and a
// layout that follows the window's size.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueReader.h"
#include "catalogue/FileOpen.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindow.h"
#include "plannerview/PlanColumns.h"
#include "TestSupport.h"

namespace {

const std::string SOURCE = TOLVANE_SOURCE_DIR;
const std::wstring SAVES = Wide(std::string(TOLVANE_FIXTURES_DIR) + "/saves/");

std::vector<std::wstring> g_boxes;

// The runes a cell names ("Tal Thul Ort Amn"), as rune numbers.
std::vector<int> RunesOf(const std::wstring& cell)
{
    std::vector<int> runes;
    std::wistringstream words(cell);
    std::wstring word;
    while (words >> word) {
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            if (Wide(RUNE_TABLE[rune].caption) == word)
                runes.push_back(rune);
        }
    }
    return runes;
}

int ColumnWidth(HWND list, int column)
{
    return static_cast<int>(::SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

std::wstring HeadingText(HWND list, int column)
{
    wchar_t text[64] = L"";
    LVCOLUMNW heading = {};
    heading.mask = LVCF_TEXT;
    heading.pszText = text;
    heading.cchTextMax = 64;
    ::SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading));
    return text;
}

int CaptureBox(HWND, const wchar_t* text, const wchar_t*, UINT)
{
    g_boxes.push_back(text);
    return IDOK;
}

class PlannerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CollectingSink sink;
        ASSERT_TRUE(LoadCatalogueFromFile(OpenFile(SOURCE + "/data/d2items.dat", "rb"), model.catalogue, sink));
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(SOURCE + "/data/d2bases.tsv", &bytes));
        model.bases = ParseBasesFile(bytes);
        ASSERT_TRUE(ReadWholeFile(SOURCE + "/data/d2saves.tsv", &bytes));
        model.facts = ParseSaveFacts(bytes);
        ASSERT_TRUE(ReadWholeFile(SOURCE + "/data/d2cube.tsv", &bytes));
        model.cube = MakeCubeRules(ParseCubeFile(bytes));
        ASSERT_TRUE(ReadWholeFile(SOURCE + "/data/d2rolls.tsv", &bytes));
        model.rolls = ParseRollFacts(bytes);
        g_boxes.clear();
        previousBox = SetPlannerMessageBox(CaptureBox);
        // The window of the test before quit the thread's message loop as it
        // closed; nothing ran that loop since. Left in the queue, that quit
        // would end the next modal loop at once (a shell dialog's, which
        // then gives no choice).
        MSG quit;
        while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ASSERT_NE(window.Create(SW_SHOW), nullptr);
    }
    void TearDown() override { SetPlannerMessageBox(previousBox); }

    HWND Item(int id) const { return ::GetDlgItem(window.Handle(), id); }
    std::wstring Text(int id) const
    {
        std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(Item(id))) + 1, L'\0');
        text.resize(static_cast<size_t>(::GetWindowTextW(Item(id), text.data(), static_cast<int>(text.size()))));
        return text;
    }
    void SetCount(const char* caption, int count)
    {
        for (int rune = 0; rune < RUNE_COUNT; ++rune) {
            if (std::string(RUNE_TABLE[rune].caption) == caption)
                ::SetWindowTextW(Item(IDC_PLAN_RUNE_EDIT + rune), std::to_wstring(count).c_str());
        }
    }
    static std::wstring Cell(HWND list, int row, int column)
    {
        wchar_t text[512] = L"";
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 512;
        ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // The gems' grid's box of a kind and grade (GEM_KINDS, GEM_GRADES).
    static int GemBox(int kind, int grade) { return IDC_PLAN_GEM_EDIT + kind * GEM_GRADE_COUNT + grade; }
    // Typed over a box's text, as the player types or pastes.
    void TypeOver(int id, const wchar_t* text)
    {
        ::SendMessageW(Item(id), EM_SETSEL, 0, -1);
        ::SendMessageW(Item(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
    int RowCount(int id) const { return static_cast<int>(::SendMessageW(Item(id), LVM_GETITEMCOUNT, 0, 0)); }
    // The row of `word` in the results, or -1.
    int RowOf(const std::wstring& word) const
    {
        for (int row = 0; row < RowCount(IDC_PLAN_RESULTS); ++row) {
            if (Cell(Item(IDC_PLAN_RESULTS), row, PLAN_WORD) == word)
                return row;
        }
        return -1;
    }
    std::wstring StatusOf(const std::wstring& word) const
    {
        const int row = RowOf(word);
        return row < 0 ? L"" : Cell(Item(IDC_PLAN_RESULTS), row, PLAN_STATUS);
    }
    void Select(const std::wstring& word)
    {
        LVITEMW state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(Item(IDC_PLAN_RESULTS), LVM_SETITEMSTATE, static_cast<WPARAM>(RowOf(word)),
                       reinterpret_cast<LPARAM>(&state));
    }
    // A click on a heading, as the list tells its parent.
    void ClickHeading(int column)
    {
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = Item(IDC_PLAN_RESULTS);
        click.hdr.idFrom = IDC_PLAN_RESULTS;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        ::SendMessageW(window.Handle(), WM_NOTIFY, IDC_PLAN_RESULTS, reinterpret_cast<LPARAM>(&click));
    }
    int HeadingFormat(int column) const
    {
        HWND header = reinterpret_cast<HWND>(::SendMessageW(Item(IDC_PLAN_RESULTS), LVM_GETHEADER, 0, 0));
        HDITEMW item = {};
        item.mask = HDI_FORMAT;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
        return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
    }
    RECT RectOf(int id) const
    {
        RECT rect = {};
        ::GetWindowRect(Item(id), &rect);
        return rect;
    }

    void ExpectWholeLayoutHere() const;

    PlannerModel model;
    PlannerWindow window{model};
    PlannerMessageBox previousBox = nullptr;
};

}  // namespace

TEST_F(PlannerWindowTest, CountsAndFiltersRefreshTheResultsAtOnce)
{
    EXPECT_EQ(RowCount(IDC_PLAN_RESULTS), 99);
    EXPECT_EQ(Text(IDC_PLAN_COUNT), L"0 ready, 0 with the cube, 99 more");
    EXPECT_EQ(StatusOf(L"Steel"), L"Missing 2");
    SetCount("Tir", 1);
    SetCount("El", 1);
    EXPECT_EQ(StatusOf(L"Steel"), L"Ready");
    EXPECT_EQ(Text(IDC_PLAN_COUNT), L"1 ready, 0 with the cube, 98 more");
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"2 runes owned");

    // Spirit lacks Amn; four Thul make one with the cube.
    for (const char* rune : {"Tal", "Ort"})
        SetCount(rune, 1);
    SetCount("Thul", 4);
    EXPECT_EQ(StatusOf(L"Spirit"), L"Missing 1");
    ::SendMessageW(Item(IDC_PLAN_CUBE), BM_CLICK, 0, 0);
    EXPECT_EQ(StatusOf(L"Spirit"), L"Cube");
    EXPECT_EQ(Cell(Item(IDC_PLAN_RESULTS), RowOf(L"Spirit"), PLAN_WANTED), L"3 Thul + Chipped Topaz -> Amn");

    // Filters: a category off, a level range, sockets, a text.
    ::SendMessageW(Item(IDC_PLAN_CATEGORY + 13), BM_CLICK, 0, 0);  // Swords off
    EXPECT_EQ(RowOf(L"Ritual"), -1) << "made only in daggers, listed under Swords";
    EXPECT_NE(RowOf(L"Steel"), -1) << "also made in axes and maces, which are ticked";
    ::SetWindowTextW(Item(IDC_PLAN_MAX_LEVEL), L"20");
    EXPECT_EQ(RowOf(L"Spirit"), -1);
    ::SetWindowTextW(Item(IDC_PLAN_MAX_LEVEL), L"99");
    ::SendMessageW(Item(IDC_PLAN_SOCKETS), CB_SETCURSEL, 3, 0);  // 4
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDC_PLAN_SOCKETS, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(Item(IDC_PLAN_SOCKETS)));
    for (int row = 0; row < RowCount(IDC_PLAN_RESULTS); ++row)
        EXPECT_EQ(Cell(Item(IDC_PLAN_RESULTS), row, PLAN_SOCKETS), L"4");
    ::SetWindowTextW(Item(IDC_PLAN_TEXT), L"faster cast");
    EXPECT_GT(RowCount(IDC_PLAN_RESULTS), 0);
    EXPECT_NE(RowOf(L"Spirit"), -1);
    EXPECT_EQ(RowOf(L"Oath"), -1);
}

// The results' headings and a row's cells are the plan's column list's,
// the one list the companion prints too.
TEST_F(PlannerWindowTest, TheResultsAreThePlansColumnList)
{
    const wchar_t* const headings[PLAN_COLUMN_COUNT] = {L"Status", L"Word", L"Level", L"Runes", L"Sockets",
                                                        L"Missing, or the cube's steps"};
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column) {
        EXPECT_EQ(HeadingText(Item(IDC_PLAN_RESULTS), column), headings[column]);
        EXPECT_EQ(HeadingText(Item(IDC_PLAN_RESULTS), column),
                  Wide(WindowColumn(static_cast<PlanColumn>(column)).window.heading));
    }
    for (const char* rune : {"Tal", "Ort"})
        SetCount(rune, 1);
    SetCount("Thul", 4);
    ::SendMessageW(Item(IDC_PLAN_CUBE), BM_CLICK, 0, 0);
    const std::vector<PlanRow> plan = model.Plan();
    const auto spirit = std::find_if(plan.begin(), plan.end(), [&](const PlanRow& row) {
        return std::string(model.catalogue.Entry(row.entryIndex).name) == "Spirit";
    });
    ASSERT_NE(spirit, plan.end());
    const PlanRowView view = ViewOfRow(model, *spirit);
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column) {
        EXPECT_EQ(Cell(Item(IDC_PLAN_RESULTS), RowOf(L"Spirit"), column),
                  Wide(WindowColumn(static_cast<PlanColumn>(column)).window.cell(view)))
            << headings[column];
    }
}

TEST_F(PlannerWindowTest, TheSavesFolderFillsTheCounts)
{
    window.OpenPaths({SAVES + L"rotw-105"});
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"6 characters and 2 shared stashes: 341 runes, 858 gems, 10 empty bases. Counted: Reign of the "
                                        L"Warlock, softcore: 6 characters, 341 runes");
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"341 runes owned");
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 1), L"5");  // Eld: the rune tab's first stack
    // A damaged save is named; the rest is still read.
    const std::wstring cut = Wide(UniqueTempPath("tolvane_cut")) + L".d2s";
    {
        std::ifstream whole(std::string(TOLVANE_FIXTURES_DIR) + "/saves/rotw-105/shinki.d2s", std::ios::binary);
        std::ostringstream bytes;
        bytes << whole.rdbuf();
        std::ofstream(std::filesystem::path(cut), std::ios::binary) << bytes.str().substr(0, 2000);
    }
    window.ReadSaves({SAVES + L"rotw-105/ModernSharedStashSoftCoreV2.d2i", cut});
    const std::wstring status = Text(IDC_PLAN_STATUS);
    EXPECT_EQ(status.rfind(L"the shared stash: 341 runes, 858 gems, 5 empty bases. Not read: tolvane_cut", 0), 0u)
        << status;

    // A read that yields no file keeps what the player typed, and says why.
    ::SendMessageW(Item(IDC_PLAN_CLEAR), BM_CLICK, 0, 0);
    SetCount("Ber", 120);
    window.ReadSaves({cut});
    EXPECT_EQ(Text(IDC_PLAN_STATUS).rfind(L"No save read. Not read: tolvane_cut", 0), 0u) << Text(IDC_PLAN_STATUS);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 29), L"120");
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"120 runes owned");
    std::filesystem::remove(std::filesystem::path(cut));
}

// The read's message shows whole, wrapped to the window's width with the
// room it needs: every file not read named, with why; a scroll bar only
// when the window has no more room.
TEST_F(PlannerWindowTest, TheReadsMessageShowsWhole)
{
    const auto barShown = [&] { return (::GetWindowLongW(Item(IDC_PLAN_STATUS), GWL_STYLE) & WS_VSCROLL) != 0; };
    const auto linesShown = [&] {
        HWND status = Item(IDC_PLAN_STATUS);
        RECT lines = {};
        ::SendMessageW(status, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&lines));
        HDC dc = ::GetDC(status);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(status, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics = {};
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, old);
        ::ReleaseDC(status, dc);
        return static_cast<int>((lines.bottom - lines.top) / metrics.tmHeight);
    };
    const auto lineCount = [&] { return static_cast<int>(::SendMessageW(Item(IDC_PLAN_STATUS), EM_GETLINECOUNT, 0, 0)); };
    window.OpenPaths({SAVES + L"rotw-105"});
    EXPECT_FALSE(barShown());
    EXPECT_EQ(lineCount(), 1);
    // Five damaged saves beside a good one, then a dozen: each named with why.
    for (int many : {5, 12}) {
        std::vector<std::wstring> paths = {SAVES + L"rotw-105/ModernSharedStashSoftCoreV2.d2i"};
        std::vector<std::filesystem::path> damaged;
        for (int i = 0; i < many; ++i) {
            damaged.push_back(std::filesystem::path(UniqueTempPath("tolvane_damaged") + ".d2s"));
            std::ofstream(damaged.back(), std::ios::binary) << "not a save";
            paths.push_back(damaged.back().wstring());
        }
        window.ReadSaves(paths);
        const std::wstring text = Text(IDC_PLAN_STATUS);
        for (const std::filesystem::path& path : damaged)
            EXPECT_NE(text.find(path.filename().wstring()), std::wstring::npos) << many << " " << Utf8(text);
        EXPECT_GT(lineCount(), 1) << many;
        EXPECT_GE(linesShown(), lineCount()) << many << " damaged: the message is cut";
        EXPECT_FALSE(barShown()) << many;
        ExpectWholeLayoutHere();
        for (const std::filesystem::path& path : damaged)
            std::filesystem::remove(path);
    }
    window.OpenPaths({SAVES + L"rotw-105"});
    EXPECT_EQ(lineCount(), 1) << "the room goes back to the answer";
    // A laptop's short screen at 150%: the message still whole, the answer
    // giving up rows for it.
    if (window.Dpi() == 144) {
        window.UseWorkArea({0, 0, 1366, 768 - 60});
        const std::filesystem::path damaged(UniqueTempPath("tolvane_damaged_laptop") + ".d2s");
        std::ofstream(damaged, std::ios::binary) << std::string(2000, 'x');
        window.ReadSaves({SAVES + L"rotw-105", damaged.wstring()});
        EXPECT_GT(lineCount(), 1);
        EXPECT_GE(linesShown(), lineCount()) << "the message is cut at 1366x768: " << Utf8(Text(IDC_PLAN_STATUS));
        ExpectWholeLayoutHere();
        std::filesystem::remove(damaged);
    }
}

// Where the player plays, from the cube file's realm facts: Mosaic is made
// only off the ladder, Bulwark only on it; Spirit anywhere.
TEST_F(PlannerWindowTest, WhereYouPlayLeavesOutTheWordsNotMadeThere)
{
    EXPECT_EQ(::SendMessageW(Item(IDC_PLAN_REALM), CB_GETCURSEL, 0, 0), 0) << "Any by default";
    wchar_t label[64] = L"";
    ::GetWindowTextW(Item(IDC_PLAN_REALM_LABEL), label, 64);
    EXPECT_EQ(std::wstring(label), L"Where you &play");
    const struct {
        int choice;
        const wchar_t* text;
        bool mosaic, bulwark;
    } cases[] = {{1, L"Ladder", false, true}, {2, L"Non-ladder or offline", true, false}, {0, L"Any", true, true}};
    for (const auto& one : cases) {
        wchar_t text[64] = L"";
        ::SendMessageW(Item(IDC_PLAN_REALM), CB_GETLBTEXT, static_cast<WPARAM>(one.choice),
                       reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::wstring(text), one.text);
        ::SendMessageW(Item(IDC_PLAN_REALM), CB_SETCURSEL, static_cast<WPARAM>(one.choice), 0);
        ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDC_PLAN_REALM, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Item(IDC_PLAN_REALM)));
        EXPECT_EQ(RowOf(L"Mosaic") >= 0, one.mosaic) << one.choice;
        EXPECT_EQ(RowOf(L"Bulwark") >= 0, one.bulwark) << one.choice;
        EXPECT_NE(RowOf(L"Spirit"), -1) << one.choice;
    }
    EXPECT_EQ(RowCount(IDC_PLAN_RESULTS), 99);
}

// "Your rune words": the tab shows the items of the saves read in place of
// the words, sorted by a heading both ways, with the selected one's rolls;
// the words come back with their count line.
TEST_F(PlannerWindowTest, YourRuneWordsWithTheirRolls)
{
    window.OpenPaths({SAVES + L"examples-96-99"});
    auto showTab = [this](int tab) {
        ::SendMessageW(Item(IDC_PLAN_VIEW_TABS), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
        NMHDR change = {Item(IDC_PLAN_VIEW_TABS), IDC_PLAN_VIEW_TABS, TCN_SELCHANGE};
        ::SendMessageW(window.Handle(), WM_NOTIFY, IDC_PLAN_VIEW_TABS, reinterpret_cast<LPARAM>(&change));
    };
    showTab(1);
    HWND items = Item(IDC_PLAN_WORD_ITEMS);
    EXPECT_TRUE(::IsWindowVisible(items));
    EXPECT_FALSE(::IsWindowVisible(Item(IDC_PLAN_RESULTS)));
    ASSERT_EQ(RowCount(IDC_PLAN_WORD_ITEMS), static_cast<int>(model.wordItems.size()));
    ASSERT_GT(RowCount(IDC_PLAN_WORD_ITEMS), 3);
    EXPECT_NE(Text(IDC_PLAN_COUNT).find(L" rune word items"), std::wstring::npos) << Text(IDC_PLAN_COUNT);
    const RECT list = RectOf(IDC_PLAN_WORD_ITEMS);
    EXPECT_GT(list.right - list.left, 0);
    ExpectWholeLayoutHere();

    // By quality, both ways.
    for (bool firstClick : {true, false}) {
        NMLISTVIEW click = {};
        click.hdr = {items, IDC_PLAN_WORD_ITEMS, LVN_COLUMNCLICK};
        click.iItem = -1;
        click.iSubItem = ITEM_QUALITY;
        ::SendMessageW(window.Handle(), WM_NOTIFY, IDC_PLAN_WORD_ITEMS, reinterpret_cast<LPARAM>(&click));
        auto percent = [&](int row) {
            const std::wstring cell = Cell(items, row, ITEM_QUALITY);
            return cell == L"no rolls" ? -1 : std::stoi(cell);
        };
        for (int row = 1; row < RowCount(IDC_PLAN_WORD_ITEMS); ++row)
            EXPECT_TRUE(firstClick ? percent(row - 1) <= percent(row) : percent(row - 1) >= percent(row)) << row;
    }
    // The 96 character's Spirit: its rolls beside the list.
    int spirit = -1;
    for (int row = 0; row < RowCount(IDC_PLAN_WORD_ITEMS); ++row) {
        if (Cell(items, row, ITEM_WORD) == L"Spirit" && Cell(items, row, ITEM_PLACE) == L"equipped, 96-complex.d2s")
            spirit = row;
    }
    ASSERT_GE(spirit, 0);
    LVITEMW state = {};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(items, LVM_SETITEMSTATE, static_cast<WPARAM>(spirit), reinterpret_cast<LPARAM>(&state));
    EXPECT_NE(Text(IDC_PLAN_DETAILS).find(L"\r\n+25-35% Faster Cast Rate: 35 (25-35) perfect"), std::wstring::npos)
        << Text(IDC_PLAN_DETAILS);
    EXPECT_EQ(RowCount(IDC_PLAN_BASES), 0);

    showTab(0);
    EXPECT_TRUE(::IsWindowVisible(Item(IDC_PLAN_RESULTS)));
    EXPECT_FALSE(::IsWindowVisible(items));
    // The saves' world plays offline in Lord of Destruction games: the 99
    // words but the 8 made only on the ladder and the 5 of Reign of the Warlock.
    EXPECT_EQ(RowCount(IDC_PLAN_RESULTS), 86);
    EXPECT_NE(Text(IDC_PLAN_COUNT).find(L" ready, "), std::wstring::npos) << Text(IDC_PLAN_COUNT);
}

// After a read, the World chooser lists each world with its characters and
// runes; the counts, the words and "Where you play" are the chosen world's,
// and a ready word's details say where its runes lie.
TEST_F(PlannerWindowTest, TheWorldChooserCountsOneWorld)
{
    HWND chooser = Item(IDC_PLAN_WORLD);
    EXPECT_FALSE(::IsWindowEnabled(chooser)) << "no saves read yet";
    window.ReadSaves({SAVES + L"rotw-105", SAVES + L"examples-96-99"});
    ASSERT_TRUE(::IsWindowEnabled(chooser));
    ASSERT_EQ(::SendMessageW(chooser, CB_GETCOUNT, 0, 0), 3);
    auto choice = [&](int index) {
        wchar_t text[128] = L"";
        ::SendMessageW(chooser, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return std::wstring(text);
    };
    EXPECT_EQ(choice(0), L"Reign of the Warlock, softcore: 6 characters, 341 runes");
    EXPECT_EQ(choice(1), L"Lord of Destruction, softcore: 21 characters, 84 runes");
    EXPECT_EQ(choice(2), L"Lord of Destruction, hardcore: 1 character, 2 runes");
    auto choose = [&](int index) {
        ::SendMessageW(chooser, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDC_PLAN_WORLD, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(chooser));
    };
    const struct {
        int world;
        const wchar_t* owned;
        int game;
        bool authority;  // a word of Reign of the Warlock's tables alone
    } cases[] = {{2, L"2 runes owned", 1, false}, {0, L"341 runes owned", 2, true}, {1, L"84 runes owned", 1, false}};
    for (const auto& c : cases) {
        choose(c.world);
        EXPECT_EQ(Text(IDC_PLAN_OWNED), c.owned) << c.world;
        EXPECT_EQ(::SendMessageW(Item(IDC_PLAN_GAME), CB_GETCURSEL, 0, 0), c.game) << c.world;
        EXPECT_EQ(::SendMessageW(Item(IDC_PLAN_REALM), CB_GETCURSEL, 0, 0), 2) << "saves are offline characters";
        EXPECT_EQ(RowOf(L"Authority") >= 0, c.authority) << c.world;
        // What was read stays in the message; the world counted follows.
        EXPECT_EQ(Text(IDC_PLAN_STATUS).rfind(L"28 characters and 4 shared stashes: 427 runes, 932 gems, 17 empty bases. Counted: ", 0), 0u) << Text(IDC_PLAN_STATUS);
        EXPECT_NE(Text(IDC_PLAN_STATUS).find(L". Counted: " + choice(c.world)), std::wstring::npos)
            << Text(IDC_PLAN_STATUS);
    }
    // Where you play, changed by hand: the words follow.
    ::SendMessageW(Item(IDC_PLAN_GAME), CB_SETCURSEL, 2, 0);
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDC_PLAN_GAME, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(Item(IDC_PLAN_GAME)));
    EXPECT_GE(RowOf(L"Authority"), 0);

    choose(0);
    Select(L"Spirit");
    EXPECT_NE(Text(IDC_PLAN_DETAILS).find(L"\r\n\r\nWhere your runes lie:\r\nTal: 1 in shared tab 6 of "
                                          L"ModernSharedStashSoftCoreV2.d2i\r\nThul: 1 in shared tab 6 of "),
              std::wstring::npos)
        << Text(IDC_PLAN_DETAILS);
    ExpectWholeLayoutHere();
}

// One limit for a count: the boxes take 999999 whole, and a larger count
// is refused with a message, never cut.
TEST_F(PlannerWindowTest, CountsUpToTheOneLimitAndNoFurther)
{
    SetCount("Zod", 999999);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"999999");
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"999999 runes owned");
    SetCount("Zod", 1000000);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"999999");
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"999999 runes owned");
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"A count is at most 999999: 1000000 was not taken.");
    // A seventh digit typed is refused and told.
    ::SendMessageW(Item(IDC_PLAN_RUNE_EDIT + 32), EM_SETSEL, 6, 6);
    ::SendMessageW(Item(IDC_PLAN_RUNE_EDIT + 32), WM_CHAR, L'9', 0);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"999999");
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"A count is at most 999999: 9999999 was not taken.");
}

TEST_F(PlannerWindowTest, EveryHeadingSortsBothWays)
{
    window.OpenPaths({SAVES + L"rotw-105"});
    for (int column = 0; column < PLAN_COLUMN_COUNT; ++column) {
        for (bool firstClick : {true, false}) {
            ClickHeading(column);
            // The status starts sorted up: its first click turns it down.
            const bool ascending = column == PLAN_STATUS ? !firstClick : firstClick;
            EXPECT_EQ(HeadingFormat(column), ascending ? HDF_SORTUP : HDF_SORTDOWN) << column;
            for (int other = 0; other < PLAN_COLUMN_COUNT; ++other) {
                if (other != column) {
                    EXPECT_EQ(HeadingFormat(other), 0) << other;
                }
            }
            HWND list = Item(IDC_PLAN_RESULTS);
            for (int row = 1; row < RowCount(IDC_PLAN_RESULTS); ++row) {
                std::wstring a = Cell(list, row - 1, column), b = Cell(list, row, column);
                if (column == PLAN_LEVEL || column == PLAN_SOCKETS) {
                    const int x = std::stoi(a), y = std::stoi(b);
                    EXPECT_TRUE(ascending ? x <= y : x >= y) << column << ": " << x << " " << y;
                } else if (column == PLAN_RUNES || column == PLAN_WANTED) {
                    // El to Zod, not by their letters.
                    const std::vector<int> x = RunesOf(a), y = RunesOf(b);
                    EXPECT_TRUE(ascending ? !(y < x) : !(x < y)) << column << ": " << row;
                } else if (column != PLAN_STATUS) {
                    std::transform(a.begin(), a.end(), a.begin(), ::towlower);
                    std::transform(b.begin(), b.end(), b.begin(), ::towlower);
                    EXPECT_TRUE(ascending ? a <= b : a >= b) << column << ": " << row;
                }
            }
            const std::wstring first = Cell(list, 0, PLAN_STATUS);
            if (column == PLAN_STATUS) {
                EXPECT_EQ(first.rfind(ascending ? L"Ready" : L"Missing", 0), 0u) << first;
            }
        }
    }
}

TEST_F(PlannerWindowTest, TheSelectedWordsDetailsCubePlanAndBasesTheirOwnFirst)
{
    window.OpenPaths({SAVES + L"rotw-105"});
    Select(L"Spirit");
    const std::wstring details = Text(IDC_PLAN_DETAILS);
    EXPECT_NE(details.find(L"Swords"), std::wstring::npos) << details;
    EXPECT_NE(details.find(L"+2 to All Skills"), std::wstring::npos) << details;
    HWND bases = Item(IDC_PLAN_BASES);
    ASSERT_GT(RowCount(IDC_PLAN_BASES), 10);
    // Named with their file, as the details name them, with their own level.
    EXPECT_EQ(HeadingText(bases, 3), L"Item level for the sockets");
    EXPECT_EQ(Cell(bases, 0, 0), L"\u2605 Monarch: shared tab 3 of ModernSharedStashSoftCoreV2");
    EXPECT_NE(Cell(bases, 0, 3).find(L" (yours: "), std::wstring::npos) << Cell(bases, 0, 3);
    // Then the plain Monarchs Larzuk could socket, then every base.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(Cell(bases, row, 0).rfind(L"\u2606 Monarch: shared tab ", 0), 0u) << Cell(bases, row, 0);
        EXPECT_NE(Cell(bases, row, 0).find(L" of ModernSharedStashSoftCoreV2"), std::wstring::npos);
        EXPECT_EQ(Cell(bases, row, 1), L"Shields");
    }
    EXPECT_EQ(Cell(bases, 4, 0), L"\u2606 Phase Blade: stash of shiniki");
    EXPECT_EQ(Cell(bases, 4, 3), L"26 (yours: 80)") << "the level for its sockets, and its own";
    // Named whole in the details, where the lines wrap.
    EXPECT_NE(details.find(L"\r\n\r\nYour bases (\u2605 with its sockets, \u2606 to be socketed):\r\n"
                           L"\u2605 Monarch (yours, item level "),
              std::wstring::npos)
        << details;
    EXPECT_NE(details.find(L": shared tab 3, ModernSharedStashSoftCoreV2.d2i)\r\n\u2606 Monarch (yours, item level "),
              std::wstring::npos)
        << details;
    EXPECT_NE(details.find(L", ModernSharedStashSoftCoreV2.d2i) after Larzuk: 4 sockets, or the cube: 1-4 at random"),
              std::wstring::npos)
        << details;
    EXPECT_NE(details.find(L"\r\n\u2606 Phase Blade (yours, item level 80: stash, shiniki.d2s) after the cube: 1-6 at "
                           L"random"),
              std::wstring::npos)
        << details;
    EXPECT_EQ(Cell(bases, 5, 0).find(L"\u2605"), std::wstring::npos);
    EXPECT_EQ(Cell(bases, 5, 0).find(L"\u2606"), std::wstring::npos);
    for (int row = 0; row < RowCount(IDC_PLAN_BASES); ++row) {
        if (Cell(bases, row, 0) == L"Crystal Sword") {
            EXPECT_EQ(Cell(bases, row, 3), L"26") << "the item level for four sockets";
            EXPECT_EQ(Cell(bases, row, 4), L"-") << "no level needed";
        }
    }

    // The selection stays when the word is still listed after a change.
    SetCount("Jah", 5);
    EXPECT_EQ(window.SelectedEntry() >= 0 ? Cell(Item(IDC_PLAN_RESULTS), static_cast<int>(::SendMessageW(
                                                   Item(IDC_PLAN_RESULTS), LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                   LVNI_SELECTED)), PLAN_WORD)
                                            : L"",
              L"Spirit");

    // A word the cube completes shows its steps.
    ::SendMessageW(Item(IDC_PLAN_CLEAR), BM_CLICK, 0, 0);
    for (const char* rune : {"Tal", "Ort"})
        SetCount(rune, 1);
    SetCount("Thul", 4);
    ::SendMessageW(Item(IDC_PLAN_CUBE), BM_CLICK, 0, 0);
    Select(L"Spirit");
    // Clear forgot the saves' gems too: said once, above the steps.
    EXPECT_NE(Text(IDC_PLAN_DETAILS).find(L"With the Horadric Cube (gems not counted: each step takes its gem as "
                                          L"owned):\r\n3 Thul + Chipped Topaz -> Amn"),
              std::wstring::npos)
        << Text(IDC_PLAN_DETAILS);
}

// The gems the saves hold, in the grid of kind by grade; typed gems count
// in the cube's steps; a count past the limit is refused and told; Clear
// clears: all empty, the gems are not counted.
TEST_F(PlannerWindowTest, TheGemsReadShownTypedAndCleared)
{
    const int chippedTopaz = GemBox(1, 0), chippedAmethyst = GemBox(0, 0);
    EXPECT_EQ(Text(chippedTopaz), L"");
    window.OpenPaths({SAVES + L"rotw-105"});
    // Every cell the count of its gem, skulls included.
    const struct { int kind, grade; const char* code; } cells[] = {
        {1, 0, "gcy"}, {0, 4, "gpv"}, {3, 2, "gsg"}, {5, 3, "glw"}, {6, 0, "skc"}, {6, 4, "skz"}, {6, 2, "sku"}};
    for (const auto& cell : cells) {
        const auto count = model.have.gems.find(cell.code);
        EXPECT_EQ(Text(GemBox(cell.kind, cell.grade)), std::to_wstring(count == model.have.gems.end() ? 0 : count->second))
            << cell.code;
    }
    EXPECT_EQ(Text(IDC_PLAN_GEM_KIND + 6), L"Skull");
    EXPECT_EQ(Text(IDC_PLAN_GEM_GRADE + 4), L"Perfect");

    ::SendMessageW(Item(IDC_PLAN_CLEAR), BM_CLICK, 0, 0);
    EXPECT_EQ(Text(chippedTopaz), L"");
    EXPECT_FALSE(model.have.gemsKnown);
    for (const char* rune : {"Tal", "Ort"})
        SetCount(rune, 1);
    SetCount("Thul", 4);
    ::SendMessageW(Item(IDC_PLAN_CUBE), BM_CLICK, 0, 0);
    Select(L"Spirit");
    TypeOver(chippedAmethyst, L"2");
    EXPECT_TRUE(model.have.gemsKnown);
    EXPECT_EQ(StatusOf(L"Spirit"), L"Gems short");
    EXPECT_NE(Text(IDC_PLAN_DETAILS).find(L"With the Horadric Cube:\r\nGems still needed: Chipped Topaz"),
              std::wstring::npos)
        << Text(IDC_PLAN_DETAILS);
    TypeOver(chippedTopaz, L"1");
    EXPECT_EQ(StatusOf(L"Spirit"), L"Cube");
    EXPECT_EQ(model.GemsText(), "2 Chipped Amethyst, 1 Chipped Topaz");
    // Past the limit: refused whole, the count as it was.
    TypeOver(chippedTopaz, L"1000000");
    EXPECT_EQ(Text(chippedTopaz), L"1");
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"A count is at most 999999: 1000000 was not taken.");
    EXPECT_EQ(StatusOf(L"Spirit"), L"Cube");
    TypeOver(chippedTopaz, L"");
    TypeOver(chippedAmethyst, L"");
    EXPECT_FALSE(model.have.gemsKnown);
    EXPECT_NE(Text(IDC_PLAN_DETAILS).find(L"gems not counted"), std::wstring::npos) << Text(IDC_PLAN_DETAILS);
}

TEST_F(PlannerWindowTest, AHoardFileBothWays)
{
    SetCount("El", 3);
    SetCount("Ber", 1);
    SetCount("Zod", 999);
    TypeOver(GemBox(1, 0), L"7");
    const std::wstring path = Wide(UniqueTempPath("tolvane_hoard")) + L".txt";
    ASSERT_TRUE(window.SaveHoard(path));
    std::string written;
    ASSERT_TRUE(ReadWholeFile(std::filesystem::path(path), &written));
    EXPECT_NE(written.find("\r\nel:3,ber:1,zod:999,chipped-topaz:7\r\n"), std::string::npos) << written;
    ::SendMessageW(Item(IDC_PLAN_CLEAR), BM_CLICK, 0, 0);
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"0 runes owned");
    EXPECT_EQ(Text(GemBox(1, 0)), L"");
    ASSERT_TRUE(window.OpenHoard(path));
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"1003 runes owned");
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"999");
    EXPECT_EQ(Text(GemBox(1, 0)), L"7");
    EXPECT_EQ(Text(GemBox(1, 1)), L"0");

    // A bad line is named, and the counts stay as they were.
    std::ofstream(std::filesystem::path(path), std::ios::binary) << "el:1\r\nber:x\r\n";
    EXPECT_FALSE(window.OpenHoard(path));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_NE(g_boxes[0].find(L"line 2: bad count in 'ber:x'"), std::wstring::npos) << g_boxes[0];
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"1003 runes owned");
    std::filesystem::remove(std::filesystem::path(path));
}

TEST_F(PlannerWindowTest, TheResultsAndDetailsGrowWithTheWindow)
{
    RECT frame = {}, small = {}, large = {};
    ::GetWindowRect(window.Handle(), &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // Narrower and lower than it opened (it opens as large as the screen
    // lets it), then 100 pixels wider and taller.
    ::SetWindowPos(window.Handle(), nullptr, 0, 0, width - 200, height - 100, SWP_NOZORDER);
    ::GetWindowRect(window.Handle(), &small);
    RECT before = RectOf(IDC_PLAN_RESULTS), detailsBefore = RectOf(IDC_PLAN_BASES);
    ::SetWindowPos(window.Handle(), nullptr, 0, 0, width - 100, height, SWP_NOZORDER);
    ::GetWindowRect(window.Handle(), &large);
    ASSERT_GT(large.bottom - large.top, small.bottom - small.top);
    const RECT after = RectOf(IDC_PLAN_RESULTS), detailsAfter = RectOf(IDC_PLAN_BASES);
    EXPECT_GT(after.right - after.left, before.right - before.left);
    // The results reach the window's foot at either size (the runes above
    // them may flow into another row when the width changes).
    EXPECT_EQ(after.bottom - before.bottom, large.bottom - small.bottom);
    EXPECT_GT(detailsAfter.right, detailsBefore.right);
    EXPECT_GT(detailsAfter.bottom, detailsBefore.bottom);
    // The count boxes keep their size.
    const RECT runes = RectOf(IDC_PLAN_RUNE_EDIT);
    EXPECT_EQ(runes.right - runes.left, RectOf(IDC_PLAN_RUNE_EDIT + 1).right - RectOf(IDC_PLAN_RUNE_EDIT + 1).left);
}

namespace {

// A control's text is wider than the control leaves it room for.
bool TextClipped(HWND control)
{
    wchar_t className[32] = L"";
    ::GetClassNameW(control, className, 32);
    const std::wstring kind = className;
    const LONG style = ::GetWindowLongW(control, GWL_STYLE);
    if (kind != L"Static" && kind != L"Button")
        return false;
    const LONG buttonType = style & BS_TYPEMASK;
    if (kind == L"Button" && buttonType == BS_GROUPBOX)
        return false;
    wchar_t text[256] = L"";
    const int length = ::GetWindowTextW(control, text, 256);
    if (length == 0)
        return false;
    std::wstring shown;
    for (int i = 0; i < length; ++i) {
        if (text[i] != L'&')
            shown += text[i];
    }
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    RECT client = {};
    ::GetClientRect(control, &client);
    // A tick box's box and gap, a push button's frame.
    const int room = client.right - (buttonType == BS_AUTOCHECKBOX ? ::GetSystemMetrics(SM_CXMENUCHECK) + 6 : 0) -
                     (kind == L"Button" && buttonType == BS_PUSHBUTTON ? 6 : 0);
    const bool multiline = kind == L"Static" && client.bottom >= 2 * size.cy;
    return !multiline && size.cx > room;
}

// The boxes of long texts wrap them rather than scroll sideways: the
// details and the read's message wrap, and the bases list names each base
// whole in a column no wider than the list.
void ExpectWholeTexts(HWND window, int dpi)
{
    for (int id : {IDC_PLAN_STATUS, IDC_PLAN_DETAILS}) {
        const LONG style = ::GetWindowLongW(::GetDlgItem(window, id), GWL_STYLE);
        EXPECT_TRUE((style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL)))
            << "control " << id << " does not wrap at " << dpi << " dpi";
    }
    HWND bases = ::GetDlgItem(window, IDC_PLAN_BASES);
    RECT client = {};
    ::GetClientRect(bases, &client);
    const int nameWidth = static_cast<int>(::SendMessageW(bases, LVM_GETCOLUMNWIDTH, 0, 0));
    EXPECT_LE(nameWidth, client.right) << "the bases' names scroll sideways at " << dpi << " dpi";
    const int rows = static_cast<int>(::SendMessageW(bases, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        wchar_t text[512] = L"";
        LVITEMW item = {};
        item.pszText = text;
        item.cchTextMax = 512;
        ::SendMessageW(bases, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        EXPECT_GE(nameWidth, static_cast<int>(::SendMessageW(bases, LVM_GETSTRINGWIDTHW, 0,
                                                             reinterpret_cast<LPARAM>(text))))
            << Utf8(text) << " is cut at " << dpi << " dpi";
    }
}

// Group boxes hold other controls; the rest overlap none.
bool HoldsOthers(HWND control)
{
    wchar_t className[32] = L"";
    ::GetClassNameW(control, className, 32);
    return std::wstring(className) == L"Button" && (::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The controls shown are inside the window, none cuts its text or overlaps
// another (but for those that hold others), every list's headings whole,
// and the count boxes show the largest count whole.
void ExpectWholeLayout(HWND window, int dpi)
{
    RECT client = {};
    ::GetClientRect(window, &client);
    std::vector<std::pair<HWND, RECT>> controls;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child))
            continue;
        RECT rect = {};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        const int id = ::GetDlgCtrlID(child);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.right && rect.bottom <= client.bottom)
            << "control " << id << " leaves the window at " << dpi << " dpi";
        EXPECT_FALSE(TextClipped(child)) << "control " << id << " cuts its text at " << dpi << " dpi";
        if (!HoldsOthers(child))
            controls.push_back({child, rect});
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            RECT overlap = {};
            EXPECT_FALSE(::IntersectRect(&overlap, &controls[i].second, &controls[j].second))
                << "controls " << ::GetDlgCtrlID(controls[i].first) << " and " << ::GetDlgCtrlID(controls[j].first)
                << " overlap at " << dpi << " dpi";
        }
    }
    ExpectWholeTexts(window, dpi);
    // Every list's headings whole, with the header's margins and, where a
    // click sorts the list, room for the sort arrow beside the text.
    for (const auto& [control, rect] : controls) {
        wchar_t className[32] = L"";
        ::GetClassNameW(control, className, 32);
        if (std::wstring(className) != WC_LISTVIEWW)
            continue;
        HWND header = reinterpret_cast<HWND>(::SendMessageW(control, LVM_GETHEADER, 0, 0));
        const int columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        for (int column = 0; column < columns; ++column) {
            const std::wstring text = HeadingText(control, column);
            const int textWidth = static_cast<int>(
                ::SendMessageW(control, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
            const bool sorts = (::GetWindowLongW(control, GWL_STYLE) & LVS_NOSORTHEADER) == 0;
            EXPECT_GE(ColumnWidth(control, column), textWidth + ::MulDiv(sorts ? 32 : 12, dpi, 96))
                << "list " << ::GetDlgCtrlID(control) << " cuts its heading \"" << text << "\" at " << dpi;
        }
    }
    HWND count = ::GetDlgItem(window, IDC_PLAN_RUNE_EDIT);
    HDC dc = ::GetDC(count);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(count, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, L"999999", 6, &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(count, dc);
    const DWORD margins = static_cast<DWORD>(::SendMessageW(count, EM_GETMARGINS, 0, 0));
    RECT inside = {};
    ::GetClientRect(count, &inside);
    EXPECT_LE(size.cx + LOWORD(margins) + HIWORD(margins), inside.right) << "the largest count is cut at " << dpi;
}

int FontHeight(HWND control)
{
    LOGFONTW font = {};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

}  // namespace

void PlannerWindowTest::ExpectWholeLayoutHere() const
{
    // Each of the runes, gems and filters, when the window shows them one
    // at a time, and the answer when it is a page of their tabs (the first);
    // then the page shown before.
    HWND tabs = Item(IDC_PLAN_INPUT_TABS);
    const bool underTabs = ::IsWindowVisible(tabs) != FALSE;
    const int pages = underTabs ? static_cast<int>(::SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)) : 1;
    const int shown = static_cast<int>(::SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    auto show = [&](int page) {
        ::SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
        NMHDR change = {tabs, IDC_PLAN_INPUT_TABS, TCN_SELCHANGE};
        ::SendMessageW(window.Handle(), WM_NOTIFY, IDC_PLAN_INPUT_TABS, reinterpret_cast<LPARAM>(&change));
    };
    for (int page = 0; page < pages; ++page) {
        if (underTabs) {
            show(page);
            const int pane = page - (pages - 3);
            EXPECT_TRUE(::IsWindowVisible(Item(pane < 0    ? IDC_PLAN_VIEW_TABS
                                               : pane == 0 ? IDC_PLAN_RUNE_EDIT
                                               : pane == 1 ? IDC_PLAN_GEM_EDIT
                                                           : IDC_PLAN_CUBE)));
            EXPECT_EQ(::IsWindowVisible(Item(IDC_PLAN_DETAILS)) != FALSE, pane < 0 || pages == 3)
                << "the answer beside a pane only where it keeps its room";
        }
        ExpectWholeLayout(window.Handle(), window.Dpi());
    }
    if (underTabs)
        show(shown);
}

// At the screen's scale (96 or 144 pixels to the inch, as the test's prefix
// sets it), every control and text is whole.
TEST_F(PlannerWindowTest, NoControlClippedOrOverlapping)
{
    const char* expected = std::getenv("TOLVANE_EXPECT_DPI");
    const int dpi = window.Dpi();
    if (expected) {
        EXPECT_EQ(dpi, std::atoi(expected));
    }
    window.OpenPaths({SAVES + L"rotw-105"});
    Select(L"Spirit");  // with the player's own bases and those Larzuk could socket
    ASSERT_GT(RowCount(IDC_PLAN_BASES), 5);
    ExpectWholeLayoutHere();
    // The window fits the screen's work area.
    RECT work = {}, frame = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::GetWindowRect(window.Handle(), &frame);
    EXPECT_LE(frame.right - frame.left, work.right - work.left);
    EXPECT_LE(frame.bottom - frame.top, work.bottom - work.top);
}

// Moved to a monitor of another scale: the fonts, the column widths and the
// layout follow, and everything stays whole; then back.
TEST_F(PlannerWindowTest, ADpiChangeScalesFontsColumnsAndLayout)
{
    window.OpenPaths({SAVES + L"rotw-105"});
    Select(L"Spirit");
    const int first = window.Dpi();
    for (int dpi : {first * 2, first * 5 / 4, first}) {
        RECT frame = {};
        ::GetWindowRect(window.Handle(), &frame);
        const double scale = static_cast<double>(dpi) / window.Dpi();
        RECT suggested = {frame.left, frame.top, frame.left + static_cast<LONG>((frame.right - frame.left) * scale),
                          frame.top + static_cast<LONG>((frame.bottom - frame.top) * scale)};
        ::SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        EXPECT_EQ(window.Dpi(), dpi);
        // Each column as wide as its widest cell in the new font.
        HWND results = Item(IDC_PLAN_RESULTS);
        for (int column : {PLAN_STATUS, PLAN_WORD, PLAN_RUNES}) {
            for (int row = 0; row < RowCount(IDC_PLAN_RESULTS); ++row) {
                const std::wstring cell = Cell(results, row, column);
                ASSERT_GE(ColumnWidth(results, column), static_cast<int>(::SendMessageW(
                                                            results, LVM_GETSTRINGWIDTHW, 0,
                                                            reinterpret_cast<LPARAM>(cell.c_str()))))
                    << Utf8(cell) << " at " << dpi;
            }
        }
        EXPECT_EQ(FontHeight(Item(IDC_PLAN_RUNE_EDIT)), -::MulDiv(8, dpi, 72)) << dpi;
        EXPECT_EQ(FontHeight(Item(IDC_PLAN_RESULTS)), -::MulDiv(8, dpi, 72)) << dpi;
        // The player's own base, whole in its column.
        HWND bases = Item(IDC_PLAN_BASES);
        const std::wstring own = Cell(bases, 0, 0);
        EXPECT_GE(ColumnWidth(bases, 0), static_cast<int>(::SendMessageW(bases, LVM_GETSTRINGWIDTHW, 0,
                                                                         reinterpret_cast<LPARAM>(own.c_str()))))
            << dpi;
        ExpectWholeLayoutHere();
    }
}

// The answer has the room on the screens players have: opened on the work
// area (the screen less a taskbar) at the screen's scale, the window stays
// inside it, every control whole, with at least ten result rows and twelve
// detail lines; on a wide screen the cube's steps whole.
TEST_F(PlannerWindowTest, TheAnswerHasTheRoomOnEveryScreen)
{
    const struct { int width, height, dpi; } screens[] = {
        {1366, 768, 144}, {1920, 1080, 96}, {1920, 1080, 144}, {2560, 1440, 192},
        {1280, 720, 96},  {1280, 720, 144}, {1280, 720, 192}};
    window.OpenPaths({SAVES + L"rotw-105"});
    ::SendMessageW(Item(IDC_PLAN_CUBE), BM_CLICK, 0, 0);
    Select(L"Spirit");
    int tried = 0;
    for (const auto& screen : screens) {
        if (screen.dpi != window.Dpi())
            continue;
        ++tried;
        const RECT work = {0, 0, screen.width, screen.height - ::MulDiv(40, screen.dpi, 96)};
        window.UseWorkArea(work);
        const std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
                               std::to_string(screen.dpi) + " dpi";
        RECT frame = {};
        ::GetWindowRect(window.Handle(), &frame);
        EXPECT_TRUE(frame.left >= work.left && frame.top >= work.top && frame.right <= work.right &&
                    frame.bottom <= work.bottom)
            << "the window leaves the work area at " << at;
        EXPECT_GE(frame.right - frame.left, (work.right - work.left) * 9 / 10) << "the room unused at " << at;
        ExpectWholeLayoutHere();
        // The answer's page, where it is one of the tabs: opened on it.
        for (int id : {IDC_PLAN_RESULTS, IDC_PLAN_DETAILS, IDC_PLAN_BASES, IDC_PLAN_COUNT})
            EXPECT_TRUE(::IsWindowVisible(Item(id))) << "control " << id << " hidden at " << at;
        const int rows = static_cast<int>(::SendMessageW(Item(IDC_PLAN_RESULTS), LVM_GETCOUNTPERPAGE, 0, 0));
        HWND details = Item(IDC_PLAN_DETAILS);
        RECT lines = {};
        ::SendMessageW(details, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&lines));
        HDC dc = ::GetDC(details);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(details, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics = {};
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, old);
        ::ReleaseDC(details, dc);
        const int detailLines = static_cast<int>((lines.bottom - lines.top) / metrics.tmHeight);
        const bool underTabs = ::IsWindowVisible(Item(IDC_PLAN_INPUT_TABS)) != FALSE;
        const bool answerTabbed = ::SendMessageW(Item(IDC_PLAN_INPUT_TABS), TCM_GETITEMCOUNT, 0, 0) > 3;
        std::printf("%s: %d result rows, %d detail lines, inputs %s\n", at.c_str(), rows, detailLines,
                    !underTabs ? "side by side" : answerTabbed ? "under tabs with the answer" : "under tabs");
        EXPECT_GE(rows, 10) << at;
        EXPECT_GE(detailLines, 12) << at;
        // The cube's steps whole, or cut only where the list has no more room.
        HWND results = Item(IDC_PLAN_RESULTS);
        RECT inside = {};
        ::GetClientRect(results, &inside);
        int columns = 0;
        for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
            columns += ColumnWidth(results, column);
        for (int row = 0; row < RowCount(IDC_PLAN_RESULTS); ++row) {
            const std::wstring steps = Cell(results, row, PLAN_WANTED);
            if (ColumnWidth(results, PLAN_WANTED) <
                static_cast<int>(::SendMessageW(results, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(steps.c_str())))) {
                EXPECT_GE(columns, inside.right - ::GetSystemMetrics(SM_CXVSCROLL) - 2)
                    << Utf8(steps) << " is cut beside empty room at " << at;
            }
        }
    }
    if (tried == 0)
        GTEST_SKIP() << "no screen of the list at " << window.Dpi() << " dpi";
}

// A count typed past the limit, digit by digit or pasted whole, is refused
// whole with the window's message; the count stays, and the label of the
// most runes there can be is whole.
TEST_F(PlannerWindowTest, ACountPastTheLimitIsRefusedWithItsMessage)
{
    HWND zod = Item(IDC_PLAN_RUNE_EDIT + 32);
    ::SetFocus(zod);
    ::SendMessageW(zod, EM_SETSEL, 0, -1);
    for (wchar_t digit : std::wstring(L"1000000"))
        ::SendMessageW(zod, WM_CHAR, digit, 1);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"100000");
    EXPECT_EQ(model.have.runes[32], 100000);
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"A count is at most 999999: 1000000 was not taken.");
    // Typed on: the caret after the count kept.
    ::SendMessageW(zod, WM_CHAR, L'\b', 1);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"10000");

    SetCount("Zod", 5);
    TypeOver(IDC_PLAN_RUNE_EDIT + 32, L"1000000");
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 32), L"5");
    EXPECT_EQ(model.have.runes[32], 5);
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"A count is at most 999999: 1000000 was not taken.");

    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        ::SetWindowTextW(Item(IDC_PLAN_RUNE_EDIT + rune), L"999999");
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"32999967 runes owned");
    ExpectWholeLayoutHere();
}

// Long use: 5,000 refreshes leave the GDI and USER objects as they were.
TEST_F(PlannerWindowTest, SoakFlatGdiAndUserObjects)
{
    window.OpenPaths({SAVES + L"rotw-105"});
    Select(L"Spirit");
    const HANDLE process = ::GetCurrentProcess();
    SetCount("El", 1);
    const DWORD gdi = ::GetGuiResources(process, GR_GDIOBJECTS), user = ::GetGuiResources(process, GR_USEROBJECTS);
    for (int i = 0; i < 5000; ++i)
        SetCount("El", i % 3);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    std::printf("GDI objects %lu -> %lu, USER objects %lu -> %lu after 5,000 refreshes\n", gdi,
                ::GetGuiResources(process, GR_GDIOBJECTS), user, ::GetGuiResources(process, GR_USEROBJECTS));
    EXPECT_LE(::GetGuiResources(process, GR_GDIOBJECTS), gdi + 2);
    EXPECT_LE(::GetGuiResources(process, GR_USEROBJECTS), user + 2);
    EXPECT_EQ(StatusOf(L"Spirit").empty(), false);
}

// Tab goes through the controls in order, mnemonics reach their buttons,
// and Escape closes the window.
TEST_F(PlannerWindowTest, KeyboardTabMnemonicsAndEscape)
{
    auto key = [this](UINT message, WPARAM code, LPARAM data = 0) {
        MSG msg = {::GetFocus(), message, code, data, 0, {}};
        if (!window.PreTranslate(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    };
    ::SetFocus(Item(IDC_PLAN_RUNE_EDIT));
    key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_PLAN_RUNE_EDIT + 1) << "the up-down between takes no tab stop";
    // Alt+U: "Use the Horadric C&ube".
    EXPECT_EQ(::SendMessageW(Item(IDC_PLAN_CUBE), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    key(WM_SYSCHAR, L'u', 1 << 29);
    EXPECT_EQ(::SendMessageW(Item(IDC_PLAN_CUBE), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Alt+C: "&Clear".
    SetCount("Jah", 4);
    key(WM_SYSCHAR, L'c', 1 << 29);
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"0 runes owned");
    // Escape closes.
    key(WM_KEYDOWN, VK_ESCAPE);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    EXPECT_EQ(window.Handle(), nullptr);
}

// An empty argument, as a shortcut may give, opens nothing and tells nothing.
TEST_F(PlannerWindowTest, AnEmptyArgumentOpensNothing)
{
    window.OpenPaths({L""});
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"");
}

namespace {

// Runs the window's messages until `done` holds or `seconds` pass.
template <typename Done>
bool PumpUntil(Done done, double seconds)
{
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    while (!done()) {
        if (::GetTickCount64() > end)
            return false;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        ::Sleep(20);
    }
    return true;
}

void CopySave(const std::string& name, const std::filesystem::path& to)
{
    std::filesystem::copy_file(std::filesystem::path(TOLVANE_FIXTURES_DIR) / "saves" / "examples-96-99" / name, to,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// Beside the game: a save written in a folder the window read is read again
// once the writes settle, keeping the selection and the filters; counts typed
// since the last read stay, and the window offers to read the saves.
TEST_F(PlannerWindowTest, FollowsTheGamesWritesButKeepsTypedCounts)
{
    const std::filesystem::path folder = Wide(UniqueTempPath("tolvane_live"));
    std::filesystem::create_directories(folder);
    CopySave("99-Assassin.d2s", folder / "Hero.d2s");
    window.ReadSaves({folder.wstring()});
    const std::wstring firstOwned = Text(IDC_PLAN_OWNED);
    ::SendMessageW(Item(IDC_PLAN_CATEGORY + 13), BM_CLICK, 0, 0);  // Swords off: a filter that must stay
    Select(L"Spirit");

    // The game replaces the save, as it does: written beside it, then moved over.
    CopySave("99-Barbarian.d2s", folder / "Hero.d2s.tmp");
    std::filesystem::rename(folder / "Hero.d2s.tmp", folder / "Hero.d2s");
    // How soon is measured by planner_follow_benchmark; here only that it comes.
    ASSERT_TRUE(PumpUntil([&] { return Text(IDC_PLAN_OWNED) != firstOwned; }, 6)) << Text(IDC_PLAN_STATUS);
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"Read again after the game wrote: 1 character: 7 runes, 6 gems, 1 empty base")
        << Text(IDC_PLAN_STATUS);
    EXPECT_EQ(::SendMessageW(Item(IDC_PLAN_CATEGORY + 13), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(RowOf(L"Spirit") >= 0 ? Cell(Item(IDC_PLAN_RESULTS), RowOf(L"Spirit"), PLAN_WORD) : L"", L"Spirit");
    EXPECT_EQ(window.SelectedEntry() >= 0, true) << "the selection stays on its word";

    // A half-written save is read again, not reported.
    const std::wstring secondOwned = Text(IDC_PLAN_OWNED);
    {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(std::filesystem::path(TOLVANE_FIXTURES_DIR) / "saves" / "examples-96-99" /
                                      "99-Barbarian.d2s", &bytes));
        std::ofstream(folder / "Hero.d2s", std::ios::binary | std::ios::trunc) << bytes.substr(0, 300);
    }
    PumpUntil([] { return false; }, 1.5);
    EXPECT_EQ(Text(IDC_PLAN_OWNED), secondOwned);
    EXPECT_EQ(Text(IDC_PLAN_STATUS).find(L"Not read"), std::wstring::npos) << Text(IDC_PLAN_STATUS);
    CopySave("99-Assassin.d2s", folder / "Hero.d2s");
    ASSERT_TRUE(PumpUntil([&] { return Text(IDC_PLAN_OWNED) == firstOwned; }, 6)) << Text(IDC_PLAN_STATUS);
    EXPECT_EQ(firstOwned, L"3 runes owned");
    EXPECT_EQ(secondOwned, L"7 runes owned");

    // Counts typed since: they stay, and the window offers to read.
    SetCount("Ber", 7);
    const std::wstring typed = Text(IDC_PLAN_OWNED);
    CopySave("99-Barbarian.d2s", folder / "Hero.d2s");
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(Item(IDC_PLAN_READ_AGAIN)) != FALSE; }, 6));
    EXPECT_EQ(Text(IDC_PLAN_STATUS).rfind(L"Your saves changed", 0), 0u) << Text(IDC_PLAN_STATUS);
    EXPECT_EQ(Text(IDC_PLAN_OWNED), typed);
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 29), L"7");
    ::SendMessageW(Item(IDC_PLAN_READ_AGAIN), BM_CLICK, 0, 0);
    EXPECT_EQ(Text(IDC_PLAN_OWNED), secondOwned);
    EXPECT_FALSE(::IsWindowVisible(Item(IDC_PLAN_READ_AGAIN)));
    std::filesystem::remove_all(folder);
}

// "Read them" is a button a real mouse click reaches: at its centre it is
// the window there, and a click makes the counts follow the saves.
TEST_F(PlannerWindowTest, ReadThemTakesARealMouseClick)
{
    const std::filesystem::path folder = Wide(UniqueTempPath("tolvane_click"));
    std::filesystem::create_directories(folder);
    CopySave("99-Assassin.d2s", folder / "Hero.d2s");
    window.ReadSaves({folder.wstring()});
    SetCount("Ber", 7);
    CopySave("99-Barbarian.d2s", folder / "Hero.d2s");
    HWND button = Item(IDC_PLAN_READ_AGAIN);
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(button) != FALSE; }, 6));
    ExpectWholeLayoutHere();
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"10 runes owned") << "the typed counts stay until asked";

    const RECT rect = RectOf(IDC_PLAN_READ_AGAIN);
    const POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::SetForegroundWindow(window.Handle());
    EXPECT_EQ(::WindowFromPoint(centre), button) << "something lies over the button";
    // Moved there, pressed and let go, as the mouse does; each event at the
    // centre, so that a pointer event of the display between them moves
    // nothing.
    INPUT click[3] = {};
    const DWORD flags[] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        click[i].type = INPUT_MOUSE;
        click[i].mi.dx = ::MulDiv(centre.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        click[i].mi.dy = ::MulDiv(centre.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
        click[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    ASSERT_EQ(::SendInput(1, &click[0], sizeof(INPUT)), 1u);
    PumpUntil([&] {
        POINT at = {};
        return ::GetCursorPos(&at) && at.x == centre.x && at.y == centre.y;
    }, 2);
    ASSERT_EQ(::SendInput(2, &click[1], sizeof(INPUT)), 2u);
    EXPECT_TRUE(PumpUntil([&] { return Text(IDC_PLAN_OWNED) == L"7 runes owned"; }, 5)) << Text(IDC_PLAN_OWNED);
    EXPECT_FALSE(::IsWindowVisible(button));
    EXPECT_EQ(Text(IDC_PLAN_RUNE_EDIT + 29), L"0") << "Ber as the save has it";
    std::filesystem::remove_all(folder);
}

// A damaged save beside the one the game writes does not hold the read
// again back: it never reads, and unchanged it is told at once, not waited
// for as if half written (the rule itself: PlannerModelTest; how soon the
// window follows: planner_follow_benchmark).
TEST_F(PlannerWindowTest, ADamagedSaveBesideDoesNotSlowTheReadAgain)
{
    const std::filesystem::path folder = Wide(UniqueTempPath("tolvane_live_damaged"));
    std::filesystem::create_directories(folder);
    {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(std::filesystem::path(TOLVANE_FIXTURES_DIR) / "saves" / "rotw-105" / "shinki.d2s",
                                  &bytes));
        std::ofstream(folder / "Broken.d2s", std::ios::binary) << bytes.substr(0, 2000);
    }
    CopySave("99-Assassin.d2s", folder / "Hero.d2s");
    window.ReadSaves({folder.wstring()});
    const std::wstring firstOwned = Text(IDC_PLAN_OWNED);
    EXPECT_EQ(firstOwned, L"3 runes owned");

    CopySave("99-Barbarian.d2s", folder / "Hero.d2s.tmp");
    std::filesystem::rename(folder / "Hero.d2s.tmp", folder / "Hero.d2s");
    ASSERT_TRUE(PumpUntil([&] { return Text(IDC_PLAN_OWNED) != firstOwned; }, 8)) << Text(IDC_PLAN_STATUS);
    EXPECT_EQ(Text(IDC_PLAN_OWNED), L"7 runes owned");
    EXPECT_EQ(Text(IDC_PLAN_STATUS).rfind(L"Read again after the game wrote: 1 character: 7 runes, 6 gems, 1 empty "
                                          L"base. Not read: Broken.d2s (", 0),
              0u)
        << Text(IDC_PLAN_STATUS);
    std::filesystem::remove_all(folder);
}

namespace {

struct FolderDialogDriver {
    HWND owner;
    std::wstring folder;
    std::wstring title;
    std::wstring refused;  // the text of a box the dialog showed over itself
    std::atomic<bool> done{false};
};

BOOL CALLBACK FindNameBox(HWND child, LPARAM data)
{
    wchar_t className[32] = L"";
    ::GetClassNameW(child, className, 32);
    if (std::wstring(className) == L"Edit" && ::IsWindowVisible(child)) {
        *reinterpret_cast<HWND*>(data) = child;
        return FALSE;
    }
    return TRUE;
}

// The visible dialog window owned by `owner`, or null.
HWND OwnedDialog(HWND owner)
{
    HWND dialog = nullptr;
    while ((dialog = ::FindWindowExW(nullptr, dialog, L"#32770", nullptr)) != nullptr) {
        if (::GetWindow(dialog, GW_OWNER) == owner && ::IsWindowVisible(dialog))
            return dialog;
    }
    return nullptr;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = L"";
    ::GetWindowTextW(window, text, 1024);
    return text;
}

// From another thread, as a player would: waits until the folder dialog the
// window shows is up with its name box and an enabled Open button, types
// the folder's whole path into the name box, checks that it holds it, and
// presses the Open button by its id.
void DriveFolderDialog(FolderDialogDriver* driver)
{
    bool pressed = false;
    for (int tries = 0; tries < 300 && !driver->done; ++tries) {
        ::Sleep(100);
        HWND dialog = OwnedDialog(driver->owner);
        if (!dialog)
            continue;
        driver->title = TextOf(dialog);
        // A box over the dialog (a name refused) is read and closed: the
        // test then fails rather than hangs.
        if (HWND box = OwnedDialog(dialog)) {
            HWND text = ::GetDlgItem(box, 0xFFFF);
            driver->refused = text ? TextOf(text) : TextOf(box);
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            continue;
        }
        if (tries > 250) {
            // Never left open: a test that fails must not hang.
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            continue;
        }
        HWND name = nullptr;
        ::EnumChildWindows(dialog, FindNameBox, reinterpret_cast<LPARAM>(&name));
        HWND open = ::GetDlgItem(dialog, IDOK);
        if (pressed || !name || !open || !::IsWindowVisible(open) || !::IsWindowEnabled(open))
            continue;
        ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(driver->folder.c_str()));
        if (TextOf(name) != driver->folder)
            continue;
        ::PostMessageW(open, BM_CLICK, 0, 0);
        pressed = true;
    }
}

}  // namespace

// "Read a folder..." opens the common item dialog picking folders (COM
// started as the program starts it), and reads the folder chosen there.
TEST_F(PlannerWindowTest, TheFolderDialogPicksAFolderToRead)
{
    FolderDialogDriver driver;
    driver.owner = window.Handle();
    // A folder of its own each run: the dialog opens where it was last, and
    // Wine takes the name of that very folder typed again as no choice.
    const std::filesystem::path saves = Wide(UniqueTempPath("tolvane_chosen"));
    std::filesystem::remove_all(saves);  // Wine gives process numbers again: a run stopped midway left it
    std::filesystem::create_directories(saves);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SAVES + L"rotw-105")))
        std::filesystem::copy_file(entry.path(), saves / entry.path().filename());
    // Whole, as Windows names it (the temporary folder is on C: already).
    driver.folder = std::filesystem::absolute(saves).wstring();
    std::replace(driver.folder.begin(), driver.folder.end(), L'/', L'\\');
    std::thread player(DriveFolderDialog, &driver);
    ::SendMessageW(Item(IDC_PLAN_READ_FOLDER), BM_CLICK, 0, 0);
    driver.done = true;
    player.join();
    EXPECT_EQ(driver.title, L"The folder of your saves");
    EXPECT_EQ(driver.refused, L"");
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : Utf8(g_boxes[0]));
    EXPECT_EQ(Text(IDC_PLAN_STATUS), L"6 characters and 2 shared stashes: 341 runes, 858 gems, 10 empty bases. Counted: Reign of the "
                                        L"Warlock, softcore: 6 characters, 341 runes");
    std::filesystem::remove_all(saves);
}

// A catalogue whose word has Windows-1252 letters ("Zoë’s™ Ward", the
// properties "Café — 10%" and "Second"): the window shows them as they are,
// and a text typed with such letters finds the word.
TEST_F(PlannerWindowTest, AWordsWindows1252LettersShowRight)
{
    const TempFile catalogue("13;2;NEF;TIR;12;Zo\xEB\x92s\x99 Ward;Caf\xE9 \x97 10%;Second\n");
    CollectingSink sink;
    ASSERT_TRUE(LoadCatalogueFromFile(OpenFile(catalogue.Path(), "rb"), model.catalogue, sink));
    SetCount("Nef", 1);  // a refresh of the results
    const std::wstring name = L"Zo\u00EB\u2019s\u2122 Ward";
    ASSERT_EQ(RowCount(IDC_PLAN_RESULTS), 1);
    EXPECT_EQ(Cell(Item(IDC_PLAN_RESULTS), 0, PLAN_WORD), name);
    Select(name);
    EXPECT_NE(Text(IDC_PLAN_DETAILS).find(L"Caf\u00E9 \u2014 10%\r\nSecond"), std::wstring::npos)
        << Text(IDC_PLAN_DETAILS);
    ::SetWindowTextW(Item(IDC_PLAN_TEXT), L"caf\u00E9 zo\u00EB\u2019s\u2122");
    EXPECT_EQ(RowOf(name), 0);
}
