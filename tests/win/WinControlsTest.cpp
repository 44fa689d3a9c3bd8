// The control wrappers on real common controls: each call does what its
// name says to the control it holds, and a wrapper never destroys it.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "wincontrols/Combo.h"
#include "wincontrols/Edit.h"
#include "wincontrols/ListView.h"
#include "wincontrols/Tab.h"
#include "wincontrols/UpDown.h"

namespace {

class WinControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = ::CreateWindowExW(0, WC_STATICW, L"", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override { ::DestroyWindow(parent); }
    HWND Make(const wchar_t* className, DWORD style)
    {
        return ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 400, 200, parent, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
    }

    HWND parent = nullptr;
};

int SelectedCount(HWND list) { return static_cast<int>(::SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0)); }

}  // namespace

// A row selected and focused; -1 leaves no row selected, whatever was.
TEST_F(WinControlsTest, AListSelectsOneRowAndClearsEvery)
{
    const ListView list(Make(WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS));
    list.InsertColumn(0, L"Word");
    list.InsertColumn(1, L"Runes");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list.InsertItem(row, L"word " + std::to_wstring(row), row), row);
    list.SetItemText(2, 1, L"Tal Thul Ort Amn");
    wchar_t cell[64] = L"";
    ListView_GetItemText(list.Handle(), 2, 1, cell, 64);
    EXPECT_EQ(std::wstring(cell), L"Tal Thul Ort Amn");
    EXPECT_EQ(list.HeadingText(1), L"Runes");
    EXPECT_EQ(list.ItemCount(), 4);
    EXPECT_EQ(list.Selection(), -1);
    list.Select(1);
    list.Select(3);
    EXPECT_EQ(SelectedCount(list.Handle()), 2) << "multiple selection: both kept";
    list.Select(-1);
    EXPECT_EQ(SelectedCount(list.Handle()), 0);
    EXPECT_EQ(list.Selection(), -1);
    list.Select(2);
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(::SendMessageW(list.Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);
    list.SetColumnWidth(1, 123);
    EXPECT_EQ(list.ColumnWidth(1), 123);
    list.DeleteAllItems();
    EXPECT_EQ(list.ItemCount(), 0);
}

// A choice's text whole however long; none past the last.
TEST_F(WinControlsTest, AComboGivesItsChoicesWhole)
{
    const Combo combo(Make(WC_COMBOBOXW, CBS_DROPDOWNLIST));
    const std::wstring longChoice(300, L'\u00e9');
    combo.AddString(L"Any");
    combo.AddString(longChoice);
    EXPECT_EQ(combo.Count(), 2);
    EXPECT_EQ(combo.ItemText(1), longChoice);
    EXPECT_EQ(combo.ItemText(2), L"");
    EXPECT_EQ(combo.Selection(), CB_ERR);
    combo.Select(1);
    EXPECT_EQ(combo.Selection(), 1);
    combo.ResetContent();
    EXPECT_EQ(combo.Count(), 0);
}

// Tabs added at the end with -1, at their place else; the one selected.
TEST_F(WinControlsTest, TabsGoWhereTheyAreInserted)
{
    const Tab tabs(Make(WC_TABCONTROLW, 0));
    tabs.InsertItem(-1, L"Runes");
    tabs.InsertItem(-1, L"Gems");
    tabs.InsertItem(0, L"Results");
    ASSERT_EQ(tabs.Count(), 3);
    const wchar_t* const expected[] = {L"Results", L"Runes", L"Gems"};
    for (int index = 0; index < 3; ++index) {
        wchar_t text[32] = L"";
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 32;
        ::SendMessageW(tabs.Handle(), TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(std::wstring(text), expected[index]);
    }
    tabs.Select(2);
    EXPECT_EQ(tabs.Selection(), 2);
    RECT first = {}, page = {0, 0, 400, 200};
    EXPECT_TRUE(tabs.ItemRect(0, &first));
    tabs.AdjustRect(false, &page);
    EXPECT_GE(page.top, first.bottom - 2) << "the page below the strip";
    tabs.DeleteItem(0);
    EXPECT_EQ(tabs.Count(), 2);
}

// A box takes as many characters as its limit; its buddy follows the arrows
// within their range; a wrapper dropped leaves its control alive.
TEST_F(WinControlsTest, AnEditKeepsItsLimitAndTheWrapperOwnsNothing)
{
    HWND box = Make(WC_EDITW, ES_AUTOHSCROLL);
    {
        const Edit edit(box);
        edit.Limit(3);
        ::SetFocus(box);
        for (wchar_t digit : std::wstring(L"12345"))
            ::SendMessageW(box, WM_CHAR, digit, 1);
        edit.SetSelection(1, 1);
    }
    EXPECT_TRUE(::IsWindow(box));
    wchar_t text[16] = L"";
    ::GetWindowTextW(box, text, 16);
    EXPECT_EQ(std::wstring(text), L"123");
    DWORD start = 0, end = 0;
    ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);
    EXPECT_EQ(Edit(box).LineCount(), 1);

    const UpDown spin(Make(UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS));
    spin.SetBuddy(box);
    spin.SetRange(5, 40);
    EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(spin.Handle(), UDM_GETBUDDY, 0, 0)), box);
    int lowest = 0, highest = 0;
    ::SendMessageW(spin.Handle(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
    EXPECT_EQ(lowest, 5);
    EXPECT_EQ(highest, 40);
}
