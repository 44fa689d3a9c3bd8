#include "hyperlink/HyperLink.h"

#include "linklogic/LinkAppearance.h"
#include "hyperlink/Win32LinkServices.h"

namespace {
constexpr UINT_PTR TOOL_ID = 1;
constexpr UINT HOVER_PERIOD_MS = 100;
constexpr WORD OLD_HAND_CURSOR_ID = 106;  // the hand pointer in winhlp32.exe

LinkRect ToLinkRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}
}  // namespace

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_CONTROL_REFLECT(STN_CLICKED, OnLinkClicked)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CHyperLink::CHyperLink()
    : m_clrNormal(LINK_COLOUR_NORMAL),
      m_clrOpened(LINK_COLOUR_OPENED),
      m_clrHover(LINK_COLOUR_HOVER),
      m_bHovered(FALSE),
      m_bOpened(FALSE),
      m_nUnderlineMode(-1),
      m_bFitToText(TRUE),
      m_hHandCursor(nullptr),
      m_nHoverTimerId(100)
{
}

CHyperLink::~CHyperLink()
{
    m_fontUnderlined.DeleteObject();
    // The control owns its copy of the pointer.
    if (m_hHandCursor)
        ::DestroyCursor(m_hHandCursor);
}

void CHyperLink::SetTarget(CString target)
{
    m_strTarget = target;
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        FitToText();
        m_wndTip.UpdateTipText(m_strTarget, this, TOOL_ID);
    }
}

void CHyperLink::PreSubclassWindow()
{
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(GetStyle() | SS_NOTIFY));

    if (m_strTarget.IsEmpty())
        GetWindowText(m_strTarget);
    CString caption;
    GetWindowText(caption);
    if (caption.IsEmpty())
        SetWindowText(m_strTarget);

    HGDIOBJ base = GetFont();
    if (!base)
        base = ::GetStockObject(DEFAULT_GUI_FONT);
    if (!base)
        base = ::GetStockObject(ANSI_VAR_FONT);
    LOGFONTA description = {};
    if (base && ::GetObjectA(base, sizeof description, &description)) {
        m_fontPlain.CreateFontIndirect(&description);
        description.lfUnderline = TRUE;
        m_fontUnderlined.CreateFontIndirect(&description);
    }

    FitToText();
    LoadHandCursor();

    RECT client;
    GetClientRect(&client);
    m_wndTip.Create(this, 0);
    m_wndTip.AddTool(this, m_strTarget, &client, TOOL_ID);

    CStatic::PreSubclassWindow();
}

BOOL CHyperLink::DestroyWindow()
{
    KillTimer(m_nHoverTimerId);
    return CWnd::DestroyWindow();
}

BOOL CHyperLink::PreTranslateMessage(MSG* msg)
{
    m_wndTip.RelayEvent(msg);
    return CStatic::PreTranslateMessage(msg);
}

HBRUSH CHyperLink::CtlColor(CDC* dc, UINT)
{
    dc->SetTextColor(LinkTextColour(m_bHovered, m_bOpened, m_clrNormal, m_clrOpened, m_clrHover));
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CHyperLink::OnEraseBkgnd(CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

BOOL CHyperLink::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_hHandCursor)
        return FALSE;
    ::SetCursor(m_hHandCursor);
    return TRUE;
}

void CHyperLink::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_bHovered) {
        m_bHovered = TRUE;
        if (UnderlineOnEnter(m_nUnderlineMode))
            SetFont(m_fontUnderlined, TRUE);
        Invalidate(TRUE);
        SetTimer(m_nHoverTimerId, HOVER_PERIOD_MS);
    }
    CStatic::OnMouseMove(flags, point);
}

void CHyperLink::OnTimer(UINT_PTR id)
{
    const DWORD position = ::GetMessagePos();
    POINT pointer = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ScreenToClient(&pointer);
    RECT client;
    GetClientRect(&client);
    if (!::PtInRect(&client, pointer)) {
        m_bHovered = FALSE;
        KillTimer(m_nHoverTimerId);
        if (PlainFontOnLeave(m_nUnderlineMode))
            SetFont(m_fontPlain, TRUE);
        // The control and the strip 10 pixels below it: a control cannot
        // repaint beyond itself, so the strip is its parent's to redraw.
        client.bottom += 10;
        InvalidateRect(&client, TRUE);
        if (HWND parent = GetParent()) {
            ::MapWindowPoints(m_hWnd, parent, reinterpret_cast<POINT*>(&client), 2);
            ::InvalidateRect(parent, &client, TRUE);
        }
    }
    CStatic::OnTimer(id);
}

void CHyperLink::OnLinkClicked()
{
    m_bHovered = FALSE;
    const int status = OpenTarget(m_strTarget);
    m_bOpened = IsOpenSuccess(status);
    if (!m_bOpened) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ReportOpenError(status);
        return;
    }
    if (m_hWnd && ::IsWindow(m_hWnd))
        Invalidate(TRUE);
}

void CHyperLink::FitToText()
{
    if (!m_hWnd || !::IsWindow(m_hWnd) || !m_bFitToText)
        return;

    RECT window;
    RECT client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    if (HWND parent = GetParent()) {
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&window), 2);
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&client), 2);
    }

    CString caption;
    GetWindowText(caption);
    CDC dc(::GetDC(m_hWnd));
    HGDIOBJ previous = dc.SelectObject(m_fontUnderlined.GetSafeHandle());
    const SIZE text = dc.GetTextExtent(caption, caption.GetLength());
    dc.SelectObject(previous);
    ::ReleaseDC(m_hWnd, dc.m_hDC);

    const LinkRect fitted = FitLinkRect(ToLinkRect(window), ToLinkRect(client), text.cx, text.cy, GetStyle());
    SetWindowPos(nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(), SWP_NOZORDER);
}

void CHyperLink::LoadHandCursor()
{
    if (m_hHandCursor)
        return;
    // The old hand pointer is read as a resource only: the module is loaded
    // as a data file and none of its code runs.
    char path[MAX_PATH + 16] = "";
    const UINT length = ::GetWindowsDirectoryA(path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        lstrcatA(path, "\\winhlp32.exe");
        if (HMODULE module = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
            if (HCURSOR old = ::LoadCursorA(module, MAKEINTRESOURCEA(OLD_HAND_CURSOR_ID)))
                m_hHandCursor = ::CopyIcon(old);
            ::FreeLibrary(module);
        }
    }
    // Where the old pointer is missing (current systems, Wine), the system's own.
    if (!m_hHandCursor) {
        if (HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND))
            m_hHandCursor = ::CopyIcon(hand);
    }
}
