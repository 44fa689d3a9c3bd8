// Search on screen: from pressing Search until the list shows every matching
// row (the shipped catalogue, everything ticked), against inserting the same
// rows into a bare list view of the same size (the limit). Prints medians and
// the ratio, measured side by side in one run.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchTiming.h"
#include "app/FilterBoxes.h"
#include "WinTestSupport.h"
#include "app/TolvaneDlg.h"
#include "res/resource.h"

namespace {

struct Row {
    std::string level, runes, name;
};

std::vector<Row> ReadRows(CListCtrl& list)
{
    std::vector<Row> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.push_back({std::string(list.GetItemText(i, 0)), std::string(list.GetItemText(i, 1)),
                        std::string(list.GetItemText(i, 2))});
    return rows;
}

// A plain report list view of the result list's size and font, in a window
// of its own.
HWND CreateBareList(HWND like)
{
    RECT rect;
    ::GetWindowRect(like, &rect);
    HWND frame = ::CreateWindowExA(0, "STATIC", "bare", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
    HWND list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 0, 0,
                                  rect.right - rect.left, rect.bottom - rect.top, frame, nullptr, nullptr, nullptr);
    ::SendMessageA(list, WM_SETFONT, ::SendMessageA(like, WM_GETFONT, 0, 0), FALSE);
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const char* headings[] = {"Clvl", "Rune word", "Item name"};
    const int widths[] = {60, 150, 150};
    for (int column = 0; column < 3; ++column) {
        LVCOLUMNA info = {};
        info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        info.pszText = const_cast<char*>(headings[column]);
        info.cx = widths[column];
        ::SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
    }
    return list;
}

// The fastest plain way: redrawing off while the rows go in, one repaint after.
void FillBareList(HWND list, const std::vector<Row>& rows)
{
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t k = 0; k < rows.size(); ++k) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(k);
        item.pszText = const_cast<char*>(rows[k].level.c_str());
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(rows[k].runes.c_str());
        ::SendMessageA(list, LVM_SETITEMTEXTA, k, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 2;
        item.pszText = const_cast<char*>(rows[k].name.c_str());
        ::SendMessageA(list, LVM_SETITEMTEXTA, k, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
}

}  // namespace

static CWinApp benchmarkApp;

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    const std::string catalogue = ShippedCatalogueBytes();
    ScopedWorkingFolder folder(&catalogue);

    CTolvaneDlg dialog;
    std::vector<double> searchTimes, bareTimes;
    size_t rowCount = 0;
    RunModal(dialog, [&]() {
        ::SendMessageA(dialog.GetDlgItem(IDC_ALL_RUNES), BM_CLICK, 0, 0);
        for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
            dialog.CheckDlgButton(CategoryBoxId(type), BST_CHECKED);
        dialog.m_matchModeCombo.SetCurSel(MATCH_PARTIAL);
        ::SendMessageA(dialog.GetDlgItem(IDC_SEARCH), BM_CLICK, 0, 0);
        const std::vector<Row> rows = ReadRows(dialog.m_resultList);
        rowCount = rows.size();
        HWND bare = CreateBareList(dialog.m_resultList.m_hWnd);
        for (int i = 0; i < runs; ++i) {
            const double start = Now();
            ::SendMessageA(dialog.GetDlgItem(IDC_SEARCH), BM_CLICK, 0, 0);
            ::UpdateWindow(dialog.m_resultList.m_hWnd);
            searchTimes.push_back(Now() - start);

            const double bareStart = Now();
            FillBareList(bare, rows);
            bareTimes.push_back(Now() - bareStart);
        }
        ::DestroyWindow(::GetParent(bare));
    });
    const double search = Median(searchTimes), limit = Median(bareTimes);
    std::printf("search on screen (%zu rows), median of %d: Search %.2f ms, bare list view %.2f ms, ratio %.3f (goal 1.10)\n",
                rowCount, runs, search, limit, search / limit);
    return 0;
}
