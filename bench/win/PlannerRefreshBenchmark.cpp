// The planner window's refresh: from a changed rune count until the results
// list has painted again, against filling a bare report list view of the
// same size, font and columns with the same rows the fastest plain way
// (redrawing off, rows in, one repaint). Prints medians and the ratio,
// measured side by side in one run.
//
//     planner_benchmark.exe SOURCE_DIR [RUNS]

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "PlannerBenchSetup.h"
#include "framework/WinApp.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindow.h"

namespace {

CWinApp theApp;

std::wstring CellText(HWND list, int row, int column)
{
    wchar_t text[512] = L"";
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 512;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// A plain report list view with the results list's size, font and columns.
HWND CreateBareList(HWND like)
{
    RECT rect;
    ::GetWindowRect(like, &rect);
    HWND frame = ::CreateWindowExW(0, L"STATIC", L"bare", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
    HWND list = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0,
                                  rect.right - rect.left, rect.bottom - rect.top, frame, nullptr, nullptr, nullptr);
    ::SendMessageW(list, WM_SETFONT, ::SendMessageW(like, WM_GETFONT, 0, 0), FALSE);
    HWND header = reinterpret_cast<HWND>(::SendMessageW(like, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < columns; ++i) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(L"column");
        column.cx = static_cast<int>(::SendMessageW(like, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i), 0));
        ::SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    return list;
}

void FillBare(HWND list, const std::vector<std::vector<std::wstring>>& rows)
{
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<wchar_t*>(rows[i][0].c_str());
        const int at = static_cast<int>(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        for (size_t column = 1; column < rows[i].size(); ++column) {
            LVITEMW cell = {};
            cell.iSubItem = static_cast<int>(column);
            cell.pszText = const_cast<wchar_t*>(rows[i][column].c_str());
            ::SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&cell));
        }
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
}

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: planner_benchmark SOURCE_DIR [RUNS]\n");
        return 2;
    }
    const std::string source = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    InitPlannerControls();
    PlannerModel model;
    if (!LoadShippedData(source, model))
        return 1;
    PlannerWindow window(model);
    if (!window.Create(SW_SHOW))
        return 1;
    Pump();
    HWND list = ::GetDlgItem(window.Handle(), IDC_PLAN_RESULTS);
    HWND tal = ::GetDlgItem(window.Handle(), IDC_PLAN_RUNE_EDIT + 6);

    // Every row of the window, for the bare list to show the same texts.
    std::vector<std::vector<std::wstring>> rows;
    const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        rows.emplace_back();
        for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
            rows.back().push_back(CellText(list, row, column));
    }
    HWND bare = CreateBareList(list);
    Pump();

    std::vector<double> refresh, fill;
    for (int run = 0; run < runs; ++run) {
        double start = Now();
        ::SetWindowTextW(tal, run % 2 ? L"1" : L"0");
        ::UpdateWindow(list);
        refresh.push_back(Now() - start);
        start = Now();
        FillBare(bare, rows);
        fill.push_back(Now() - start);
        Pump();
    }
    const double a = Median(refresh), b = Median(fill);
    std::printf("planner refresh (%d rows): %.2f ms, bare list view fill: %.2f ms, ratio %.3f (goal 1.10), %d runs\n",
                count, a, b, a / b, runs);
    return 0;
}
