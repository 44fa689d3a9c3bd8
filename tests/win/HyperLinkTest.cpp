// The link control on real static controls: attachment, fitting, tool tip,
// colours by state, hover timer, pointer and click.

#include <gtest/gtest.h>

#include "TestResources.h"
#include "WinTestSupport.h"
#include "hyperlink/HyperLink.h"
#include "linklogic/LinkAppearance.h"

namespace {

// OnInitDialog walks ids from LEFT_ID to EMPTY_ID and stores each at id - LEFT_ID in a five-entry
// array, so these ids must be consecutive and in this order.
constexpr int LEFT_ID = IDC_LINK_LEFT, CENTRE_ID = IDC_LINK_CENTRE, RIGHT_ID = IDC_LINK_RIGHT, IMAGE_ID = IDC_LINK_IMAGE,
              EMPTY_ID = IDC_LINK_EMPTY;

// Binds five CHyperLink objects to the statics of IDD_LINK_TEST and keeps their template
// rectangles, so tests can compare positions before and after fitting.
class LinkTestDialog : public CDialog {
public:
    LinkTestDialog() : CDialog(IDD_LINK_TEST) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, LEFT_ID, left);
        DDX_Control(pDX, CENTRE_ID, centre);
        DDX_Control(pDX, RIGHT_ID, right);
        DDX_Control(pDX, IMAGE_ID, image);
        DDX_Control(pDX, EMPTY_ID, empty);
    }
    // The rectangles are read before the base OnInitDialog runs, so they hold the template's
    // positions that the fitting test compares against.
    BOOL OnInitDialog() override
    {
        // Where the controls stood in the template, before they fit themselves.
        for (int id = LEFT_ID; id <= EMPTY_ID; ++id)
            before[id - LEFT_ID] = WindowRectInParent(GetDlgItem(id));
        return CDialog::OnInitDialog();
    }
    CHyperLink left, centre, right, image, empty;
    RECT before[5];
};

// Measures the control's own text in the font the control reports, which is the size a fitted link
// is expected to take. The previous font is put back before the DC is released.
SIZE TextExtent(HWND control)
{
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(control, WM_GETFONT, 0, 0)));
    const std::string text = WindowText(control);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return size;
}

// Hover switches the link's font, so the underline flag of the current font shows which state is
// drawn.
bool FontIsUnderlined(HWND control)
{
    LOGFONTA font = {};
    ::GetObjectA(reinterpret_cast<HGDIOBJ>(::SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfUnderline != 0;
}

}  // namespace

// The empty control gets its target before RunModal, that is, before attachment. The left control
// instead takes its caption as both address and tip. SS_NOTIFY must be set so that clicks reach
// the parent as STN_CLICKED.
TEST(HyperLink, AttachmentTakesTheCaptionAsAddressAndTip)
{
    LinkTestDialog dialog;
    dialog.empty.SetTarget("http://preset.example/");
    RunModal(dialog, [&]() {
        EXPECT_STREQ(dialog.left.Target(), "http://left.example/");
        EXPECT_STREQ(dialog.left.ToolTip().GetText(&dialog.left, 1), "http://left.example/");
        EXPECT_TRUE(dialog.left.GetStyle() & SS_NOTIFY);
        // An empty caption shows the address set before attachment.
        EXPECT_EQ(WindowText(dialog.empty.m_hWnd), "http://preset.example/");

        // A later SetTarget changes the address and the tip but leaves the shown caption alone.
        dialog.left.SetTarget("http://other.example/page");
        EXPECT_STREQ(dialog.left.Target(), "http://other.example/page");
        EXPECT_STREQ(dialog.left.ToolTip().GetText(&dialog.left, 1), "http://other.example/page");
        EXPECT_EQ(WindowText(dialog.left.m_hWnd), "http://left.example/");
    });
}

TEST(HyperLink, FitsToItsTextKeepingTheAlignedEdge)
{
    LinkTestDialog dialog;
    RunModal(dialog, [&]() {
        const RECT* before = dialog.before;
        const RECT left = WindowRectInParent(dialog.left.m_hWnd);
        const RECT centre = WindowRectInParent(dialog.centre.m_hWnd);
        const RECT right = WindowRectInParent(dialog.right.m_hWnd);
        const RECT image = WindowRectInParent(dialog.image.m_hWnd);

        // A left-aligned link keeps its top-left corner and takes exactly its text's width and
        // height. A right-aligned one keeps its right edge.
        EXPECT_EQ(left.left, before[0].left);
        EXPECT_EQ(left.top, before[0].top);
        EXPECT_EQ(left.right - left.left, TextExtent(dialog.left.m_hWnd).cx);
        EXPECT_EQ(left.bottom - left.top, TextExtent(dialog.left.m_hWnd).cy);

        EXPECT_EQ(right.right, before[2].right);
        EXPECT_EQ(right.right - right.left, TextExtent(dialog.right.m_hWnd).cx);

        // The centre stays, within the half pixel that truncation loses.
        EXPECT_NEAR((centre.left + centre.right) / 2.0, (before[1].left + before[1].right) / 2.0, 0.5);
        // The width may be off by one pixel from the text extent, because the spare width is split
        // between the two sides.
        EXPECT_LE(std::abs((centre.right - centre.left) - TextExtent(dialog.centre.m_hWnd).cx), 1);

        // SS_CENTERIMAGE keeps the vertical centre instead of the top edge.
        EXPECT_NEAR((image.top + image.bottom) / 2.0, (before[3].top + before[3].bottom) / 2.0, 0.5);
        // The height must shrink, so this vertical check is not just a control left at its
        // template size.
        EXPECT_LT(image.bottom - image.top, before[3].bottom - before[3].top);
    });
}

TEST(HyperLink, ColoursAndFontFollowHoverAndTheTimer)
{
    LinkTestDialog dialog;
    RunModal(dialog, [&]() {
        HWND link = dialog.left.m_hWnd;
        // The screen point (5, 5) is taken to lie off the link, which gives a known starting
        // state.
        MovePointer(5, 5);
        PumpMessages(250);
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, link), LINK_COLOUR_NORMAL);
        EXPECT_FALSE(FontIsUnderlined(link));

        // The pointer over the link: red and underlined, and it stays so
        // while the timer finds the pointer inside.
        const POINT inside = CentreOnScreen(link);
        MovePointer(inside.x, inside.y);
        // Hover arrives through pumped messages, not at once, so the test waits until the control
        // reports it.
        ASSERT_TRUE(PumpUntil([&]() { return dialog.left.IsHovered() != FALSE; }));
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, link), LINK_COLOUR_HOVER);
        EXPECT_TRUE(FontIsUnderlined(link));
        // Pumping for longer while the pointer stays inside checks that the timer's polling does
        // not drop the hover.
        PumpMessages(350);
        EXPECT_TRUE(dialog.left.IsHovered());

        // Within a timer period of leaving: blue and plain again.
        MovePointer(5, 5);
        // Leaving is noticed only by the timer, so up to a second is allowed for it.
        ASSERT_TRUE(PumpUntil([&]() { return dialog.left.IsHovered() == FALSE; }, 1000));
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, link), LINK_COLOUR_NORMAL);
        EXPECT_FALSE(FontIsUnderlined(link));
    });
}

TEST(HyperLink, ShowsTheHandPointer)
{
    LinkTestDialog dialog;
    RunModal(dialog, [&]() {
        ASSERT_NE(dialog.left.HandCursor(), nullptr);
        // With HTCLIENT, a TRUE result means the link set the cursor itself, and GetCursor must
        // then be its own hand cursor.
        const LRESULT set = ::SendMessageA(dialog.left.m_hWnd, WM_SETCURSOR,
                                           reinterpret_cast<WPARAM>(dialog.left.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(set, TRUE);
        EXPECT_EQ(::GetCursor(), dialog.left.HandCursor());
    });
}

TEST(HyperLink, ClickStatusesSetTheOpenedColour)
{
    ScriptedLinkServices services;
    ScopedLinkServices useServices(&services);
    ScopedMessageBoxCapture boxes;
    LinkTestDialog dialog;
    RunModal(dialog, [&]() {
        HWND link = dialog.left.m_hWnd;
        // The pointer is moved off first so that hover colouring cannot mask the opened colour.
        MovePointer(5, 5);
        const WPARAM clicked = MAKEWPARAM(LEFT_ID, STN_CLICKED);

        // Status 42 is treated as success: the link is marked opened and no box is shown. Status 2
        // is treated as failure.
        services.shellStatus = 42;
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(link));
        EXPECT_TRUE(dialog.left.IsOpened());
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, link), LINK_COLOUR_OPENED);
        EXPECT_TRUE(boxes.Boxes().empty());

        // A failed click clears the opened state and reports the shell's status.
        services.shellStatus = 2;
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(link));
        EXPECT_FALSE(dialog.left.IsOpened());
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, link), LINK_COLOUR_NORMAL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, OpenErrorMessage(2));
        // Only the icon bits are compared; the box's other flags are left free.
        EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        // Both clicks reached the services, so a failing status does not stop the attempt from
        // being recorded.
        EXPECT_EQ(services.openedAddresses, (std::vector<std::string>{"http://left.example/", "http://left.example/"}));
    });
}

TEST(HyperLink, ARealClickOnTheControlOpensItsAddress)
{
    ScriptedLinkServices services;
    ScopedLinkServices useServices(&services);
    LinkTestDialog dialog;
    RunModal(dialog, [&]() {
        dialog.centre.SetTarget("http://target.example/x");
        const POINT at = CentreOnScreen(dialog.centre.m_hWnd);
        MovePointer(at.x, at.y);
        // A real mouse click goes through input and the control's own notification rather than a
        // sent WM_COMMAND, so the test waits until the address arrives.
        ClickPointer();
        ASSERT_TRUE(PumpUntil([&]() { return !services.openedAddresses.empty(); }));
        EXPECT_EQ(services.openedAddresses[0], "http://target.example/x");
        // The click clears the hover state: purple at once while the pointer stays.
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, dialog.centre.m_hWnd), LINK_COLOUR_OPENED);
        // The pointer is left off the link at the end.
        MovePointer(5, 5);
    });
}

TEST(HyperLink, AFailedOpenShowsTheRealWarningBox)
{
    ScriptedLinkServices services;
    services.shellStatus = 31;
    ScopedLinkServices useServices(&services);
    LinkTestDialog dialog;
    RealMessageBox box;
    RunModal(dialog, [&]() {
        // The box is modal and blocks the sent click until it closes, so the reader is armed
        // before the click is sent.
        ReadAndCloseNextMessageBox(&box);
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(LEFT_ID, STN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.left.m_hWnd));
    });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "Tolvane");
    EXPECT_EQ(box.text, OpenErrorMessage(31));
}

TEST(HyperLink, LeavingRedrawsTheStripBelowTheControl)
{
    LinkTestDialog dialog;
    RunModal(dialog, [&]() {
        const RECT link = WindowRectInParent(dialog.left.m_hWnd);
        // OnMouseMove and OnTimer are called directly, so hover and leave happen without relying
        // on real input timing.
        dialog.left.OnMouseMove(0, CPoint(1, 1));
        ASSERT_TRUE(dialog.left.IsHovered());
        ::UpdateWindow(dialog.m_hWnd);
        ::ValidateRect(dialog.m_hWnd, nullptr);
        // The pointer of the latest message is far from the link.
        MovePointer(0, 0);
        MSG msg;
        ::PostMessageA(dialog.m_hWnd, WM_NULL, 0, 0);
        ::GetMessageA(&msg, nullptr, 0, 0);
        dialog.left.OnTimer(100);
        EXPECT_FALSE(dialog.left.IsHovered());
        // UpdateWindow and ValidateRect cleared every pending repaint, so any update region now
        // comes from leaving. It must reach at least 10 pixels below the link's bottom.
        RECT update = {};
        ASSERT_TRUE(::GetUpdateRect(dialog.m_hWnd, &update, FALSE));
        EXPECT_LE(update.top, link.top);
        EXPECT_GE(update.bottom, link.bottom + 10);
    });
}
