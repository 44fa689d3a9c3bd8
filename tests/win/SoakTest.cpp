// Long use without leaks: thousands of searches, About boxes, hover cycles
// and selection changes on the real dialog, with the process's GDI and USER
// object counts and private bytes measured after a warm-up and at the end.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/FilterBoxes.h"
#include "WinTestSupport.h"

#include <psapi.h>
#include "app/TolvaneDlg.h"
#include "res/resource.h"

namespace {

struct Usage {
    DWORD gdiObjects;   // GetGuiResources; 0 where the platform does not count (Wine)
    DWORD userObjects;
    DWORD gdiHighWater;   // highest slot a new GDI object takes in the handle table
    DWORD userHighWater;  // the same for USER objects
    SIZE_T privateBytes;
};

// Wine keeps no per-process object counts, but hands out handle-table slots
// lowest-free-first: a leak pushes the slots new objects get ever higher.
DWORD GdiHighWater()
{
    HBRUSH brushes[64];
    DWORD highest = 0;
    for (HBRUSH& brush : brushes) {
        brush = ::CreateSolidBrush(RGB(1, 2, 3));
        highest = std::max<DWORD>(highest, LOWORD(reinterpret_cast<ULONG_PTR>(brush)));
    }
    for (HBRUSH brush : brushes)
        ::DeleteObject(brush);
    return highest;
}

DWORD UserHighWater()
{
    HMENU menus[64];
    DWORD highest = 0;
    for (HMENU& menu : menus) {
        menu = ::CreateMenu();
        highest = std::max<DWORD>(highest, LOWORD(reinterpret_cast<ULONG_PTR>(menu)));
    }
    for (HMENU menu : menus)
        ::DestroyMenu(menu);
    return highest;
}

Usage Measure()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof memory);
    return {::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS),
            ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS), GdiHighWater(), UserHighWater(),
            memory.PagefileUsage};
}

void Print(const char* when, const Usage& usage)
{
    std::printf("%s: GDI objects %lu (handle slots up to %lu), USER objects %lu (slots up to %lu), private bytes %lu\n",
                when, static_cast<unsigned long>(usage.gdiObjects), static_cast<unsigned long>(usage.gdiHighWater),
                static_cast<unsigned long>(usage.userObjects), static_cast<unsigned long>(usage.userHighWater),
                static_cast<unsigned long>(usage.privateBytes));
}

// Closes every About box as soon as it is activated, so that an opening costs
// no wait for a timer.
HHOOK g_closeHook = nullptr;
LRESULT CALLBACK CloseAboutOnActivate(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && WindowText(reinterpret_cast<HWND>(wParam)) == "About Tolvane")
        ::PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
    return ::CallNextHookEx(g_closeHook, code, wParam, lParam);
}

class Session {
public:
    explicit Session(CTolvaneDlg& dialog) : m_dialog(dialog) {}

    void Searches(int count)
    {
        for (int i = 0; i < count; ++i) {
            const unsigned pattern = static_cast<unsigned>(i) * 2654435761u;
            for (int rune = 0; rune < RUNE_COUNT; ++rune)
                m_dialog.CheckDlgButton(1000 + rune, (pattern >> (rune % 29)) & 1);
            for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
                m_dialog.CheckDlgButton(CategoryBoxId(type), (pattern >> (CategoryBoxId(type) % 17)) & 1);
            m_dialog.SetDlgItemInt(IDC_MIN_LEVEL, 1 + i % 40, TRUE);
            m_dialog.SetDlgItemInt(IDC_MAX_LEVEL, 50 + i % 50, TRUE);
            m_dialog.m_matchModeCombo.SetCurSel(i % 2);
            ::SendMessageA(m_dialog.GetDlgItem(IDC_SEARCH), BM_CLICK, 0, 0);
        }
    }

    void AboutBoxes(int count)
    {
        g_closeHook = ::SetWindowsHookExA(WH_CBT, CloseAboutOnActivate, nullptr, ::GetCurrentThreadId());
        for (int i = 0; i < count; ++i)
            ::SendMessageA(m_dialog.m_hWnd, WM_SYSCOMMAND, 0x0010, 0);
        ::UnhookWindowsHookEx(g_closeHook);
    }

    void HoverCycles(int count)
    {
        HWND link = m_dialog.m_homeLink.m_hWnd;
        for (int i = 0; i < count; ++i) {
            ::SendMessageA(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
            // The timer reads the position of the latest message: the pointer
            // rests outside, so a fresh message carries an outside position.
            MSG msg;
            ::PostMessageA(m_dialog.m_hWnd, WM_NULL, 0, 0);
            ::PeekMessageA(&msg, m_dialog.m_hWnd, WM_NULL, WM_NULL, PM_REMOVE);
            ::SendMessageA(link, WM_TIMER, 100, 0);
        }
    }

    void SelectionChanges(int count)
    {
        ::SendMessageA(m_dialog.GetDlgItem(1033), BM_CLICK, 0, 0);
        for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
            m_dialog.CheckDlgButton(CategoryBoxId(type), BST_CHECKED);
        m_dialog.SetDlgItemText(IDC_MIN_LEVEL, "1");
        m_dialog.SetDlgItemText(IDC_MAX_LEVEL, "99");
        ::SendMessageA(m_dialog.GetDlgItem(IDC_SEARCH), BM_CLICK, 0, 0);
        const int rows = m_dialog.m_resultList.GetItemCount();
        for (int i = 0; i < count && rows > 0; ++i) {
            SetSelection(-1, false);  // every row
            SetSelection(i % rows, true);
        }
    }

    void All(int searches, int abouts, int hovers, int selections)
    {
        Searches(searches);
        AboutBoxes(abouts);
        HoverCycles(hovers);
        SelectionChanges(selections);
        PumpMessages(100);
    }

private:
    void SetSelection(int row, bool selected)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED;
        item.state = selected ? LVIS_SELECTED : 0;
        ::SendMessageA(m_dialog.m_resultList.m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&item));
    }

    CTolvaneDlg& m_dialog;
};

}  // namespace

// Rounds of the same mix of actions until every measure has stayed at or
// below its value of kFlatRounds rounds before, at most kMaxRounds (10,000
// searches, 1,000 About boxes, hovers and selections). A leak keeps a
// measure climbing, so a leaking build runs the whole length and meets the
// same limits; a sound one stops as soon as it has shown itself flat.
constexpr int kMaxRounds = 20;
constexpr int kFlatRounds = 5;

bool NoHigher(const Usage& now, const Usage& before)
{
    return now.gdiObjects <= before.gdiObjects && now.userObjects <= before.userObjects &&
           now.gdiHighWater <= before.gdiHighWater && now.userHighWater <= before.userHighWater &&
           now.privateBytes <= before.privateBytes;
}

TEST(Soak, LongUseLeavesObjectCountsAndMemoryFlat)
{
    const std::string catalogue = ShippedCatalogueBytes();
    ScopedWorkingFolder folder(&catalogue);
    ScopedMessageBoxCapture boxes;
    CTolvaneDlg dialog;
    Usage warm = {}, end = {};
    int rounds = 0;
    RunModal(dialog, [&]() {
        MovePointer(2, 2);
        Session session(dialog);
        session.All(500, 50, 50, 100);
        warm = Measure();
        Usage streakStart = warm;
        int flat = 0;
        while (rounds < kMaxRounds && flat < kFlatRounds) {
            session.All(500, 50, 50, 50);
            ++rounds;
            end = Measure();
            if (NoHigher(end, streakStart)) {
                ++flat;
            } else {
                flat = 0;
                streakStart = end;
            }
        }
    });
    Print("after the warm-up", warm);
    std::printf("after %d rounds of 500 searches, 50 About boxes, 50 hovers and 50 selections (flat for the last %d "
                "or the whole length)\n",
                rounds, kFlatRounds);
    Print("at the end", end);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_LE(end.gdiObjects, warm.gdiObjects);
    EXPECT_LE(end.userObjects, warm.userObjects);
    // A leak of one object per About box or hover would take hundreds of slots more.
    EXPECT_LE(end.gdiHighWater, warm.gdiHighWater + 2 * 16);
    EXPECT_LE(end.userHighWater, warm.userHighWater + 2 * 16);
    EXPECT_GT(warm.privateBytes, 0u) << "the platform reports private bytes";
    // Heaps grow in steps; a leak of one small block per action would add far more.
    EXPECT_LE(end.privateBytes, warm.privateBytes + 512 * 1024);
}
