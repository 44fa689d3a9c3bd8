// The About box as the player meets it: focus, texts, link, ways to close.

#include <gtest/gtest.h>

#include "WinTestSupport.h"
#include "app/AboutDlg.h"
#include "app/HomePage.h"
#include "linklogic/LinkAppearance.h"
#include "res/resource.h"

// The caption is compared with a fixed address while Target and the tool tip's text for tool 1 are
// compared with HOME_PAGE_URL, so this test passes only while HOME_PAGE_URL holds that same
// address.
TEST(AboutDlg, OpensWithItsTextsTheLinkAndTheFocusOnExit)
{
    CAboutDlg about;
    RunModal(about, [&]() {
        EXPECT_EQ(WindowText(about.m_hWnd), "About Tolvane");
        EXPECT_EQ(::GetFocus(), about.GetDlgItem(IDOK));
        EXPECT_EQ(WindowText(about.GetDlgItem(IDOK)), "Exit");
        EXPECT_EQ(WindowText(about.m_homeLink.m_hWnd), "http://tolvane.example/");
        EXPECT_STREQ(about.m_homeLink.Target(), HOME_PAGE_URL);
        EXPECT_STREQ(about.m_homeLink.ToolTip().GetText(&about.m_homeLink, 1), HOME_PAGE_URL);
        bool versionShown = false;
        // The version text is found by walking every child window rather than by id; one matching
        // child is enough.
        for (HWND child = ::GetWindow(about.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            versionShown |= WindowText(child) == "Tolvane Version 1.0";
        EXPECT_TRUE(versionShown);
    });
}

TEST(AboutDlg, ClosesWithExitEnterAndEscape)
{
    // Each case closes a fresh box in its own way. Exit and Enter must end it with IDOK, and
    // Escape and the close box with IDCANCEL. Enter and Escape are posted to whatever holds focus,
    // which the first test shows is the Exit button.
    struct Case { const char* how; std::function<void(HWND)> close; INT_PTR result; } cases[] = {
        {"Exit", [](HWND box) { ::SendMessageA(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }, IDOK},
        {"Enter", [](HWND) { ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0); }, IDOK},
        {"Escape", [](HWND) { ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
        {"close box", [](HWND box) { ::PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        CAboutDlg about;
        const INT_PTR result = RunModal(about, [&]() {
            c.close(about.m_hWnd);
            // The posted cases only wait in the queue, so the queue is pumped here to let them
            // reach the box before the callback returns.
            PumpMessages(0);
        });
        EXPECT_EQ(result, c.result) << c.how;
    }
}

TEST(AboutDlg, EachOpeningStartsTheLinkUnvisited)
{
    // The scripted services record each address the link asks to open in openedAddresses, which is
    // checked once both openings are done.
    ScriptedLinkServices services;
    ScopedLinkServices useServices(&services);
    // Two separate dialog objects: the second must start with LINK_COLOUR_NORMAL although the
    // first was clicked, so the opened state must not outlive its box.
    for (int opening = 0; opening < 2; ++opening) {
        CAboutDlg about;
        RunModal(about, [&]() {
            HWND link = about.m_homeLink.m_hWnd;
            EXPECT_EQ(QueryTextColour(about.m_hWnd, link), LINK_COLOUR_NORMAL) << opening;
            ::SendMessageA(about.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_HOMEPAGE_LINK, STN_CLICKED),
                           reinterpret_cast<LPARAM>(link));
            EXPECT_EQ(QueryTextColour(about.m_hWnd, link), LINK_COLOUR_OPENED);
        });
    }
    EXPECT_EQ(services.openedAddresses, (std::vector<std::string>{HOME_PAGE_URL, HOME_PAGE_URL}));
}

// EndDialog is called from inside the callback, so the box closes while the test still holds the
// tool tip's handle to check afterwards.
TEST(AboutDlg, AClosedBoxKeepsNoHandleOfItsToolTip)
{
    CAboutDlg about;
    HWND tip = nullptr;
    RunModal(about, [&]() {
        tip = about.m_homeLink.ToolTip().m_hWnd;
        EXPECT_TRUE(::IsWindow(tip));
        about.EndDialog(IDOK);
    });
    // Windows destroyed the tool tip with the box; its object forgot the
    // handle, which a later window may get.
    EXPECT_FALSE(::IsWindow(tip));
    EXPECT_EQ(about.m_homeLink.ToolTip().m_hWnd, nullptr);
}
