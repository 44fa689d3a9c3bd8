#include "framework/Wnd.h"

#include <commctrl.h>

#include <string>

#include "framework/WinApp.h"

namespace {
constexpr UINT_PTR SUBCLASS_ID = 1;

std::string ReadWindowText(HWND hwnd)
{
    const int length = ::GetWindowTextLengthA(hwnd);
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    const int got = ::GetWindowTextA(hwnd, &buffer[0], length + 1);
    buffer.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return buffer;
}
}  // namespace

CWnd::~CWnd()
{
    if (m_subclassed && m_hWnd && ::IsWindow(m_hWnd))
        ::RemoveWindowSubclass(m_hWnd, SubclassProc, SUBCLASS_ID);
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (m_hWnd)
        return TRUE;
    HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    if (!control)
        return FALSE;
    m_hWnd = control;
    PreSubclassWindow();
    // A wrapper that handles no message is only attached: routing every
    // message of the control through a subclass would buy nothing and costs
    // (a list view filled through one takes well over twice as long).
    if (!HasMessageHandlers())
        return TRUE;
    m_subclassed = ::SetWindowSubclass(control, SubclassProc, SUBCLASS_ID, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    return m_subclassed;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData)
{
    CWnd* wnd = reinterpret_cast<CWnd*>(refData);
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hwnd, SubclassProc, SUBCLASS_ID);
        wnd->m_subclassed = false;
        const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
        wnd->m_hWnd = nullptr;
        return result;
    }
    return AfxCallbackBarrier([&]() -> LRESULT {
        const CurrentMessage saved = wnd->m_current;
        wnd->m_current = {message, wParam, lParam};
        LRESULT result = 0;
        if (!wnd->OnWndMsg(message, wParam, lParam, &result))
            result = ::DefSubclassProc(hwnd, message, wParam, lParam);
        wnd->m_current = saved;
        return result;
    });
}

LRESULT CWnd::Default()
{
    if (m_subclassed)
        return ::DefSubclassProc(m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
    return ::DefWindowProcA(m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::CallHandler(const AFX_MSGMAP_ENTRY* entry, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (entry->sig) {
    case AfxSig_v_v:
        (this->*entry->pfn)();
        return 0;
    case AfxSig_v_u_l:
        (this->*reinterpret_cast<void (CCmdTarget::*)(UINT, LPARAM)>(entry->pfn))(static_cast<UINT>(wParam), lParam);
        return 0;
    case AfxSig_h_v:
        return reinterpret_cast<LRESULT>((this->*reinterpret_cast<HCURSOR (CCmdTarget::*)()>(entry->pfn))());
    case AfxSig_v_nmhdr_pl: {
        LRESULT result = 0;
        (this->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry->pfn))(
            reinterpret_cast<NMHDR*>(lParam), &result);
        return result;
    }
    case AfxSig_hbr_dc_u: {
        CDC dc(reinterpret_cast<HDC>(wParam));
        const UINT kind = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC ? message - WM_CTLCOLORMSGBOX : 0;
        return reinterpret_cast<LRESULT>(
            (this->*reinterpret_cast<HBRUSH (CCmdTarget::*)(CDC*, UINT)>(entry->pfn))(&dc, kind));
    }
    case AfxSig_b_wnd_u_u: {
        CWnd under;
        under.m_hWnd = reinterpret_cast<HWND>(wParam);
        const BOOL set = (this->*reinterpret_cast<BOOL (CCmdTarget::*)(CWnd*, UINT, UINT)>(entry->pfn))(
            &under, LOWORD(lParam), HIWORD(lParam));
        under.m_hWnd = nullptr;
        return set;
    }
    case AfxSig_v_u_pt:
        (this->*reinterpret_cast<void (CCmdTarget::*)(UINT, CPoint)>(entry->pfn))(
            static_cast<UINT>(wParam), CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        return 0;
    case AfxSig_v_up:
        (this->*reinterpret_cast<void (CCmdTarget::*)(UINT_PTR)>(entry->pfn))(static_cast<UINT_PTR>(wParam));
        return 0;
    case AfxSig_b_dc: {
        CDC dc(reinterpret_cast<HDC>(wParam));
        return (this->*reinterpret_cast<BOOL (CCmdTarget::*)(CDC*)>(entry->pfn))(&dc);
    }
    case AfxSig_end:
        break;
    }
    return 0;
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    if (message == WM_COMMAND) {
        entry = FindEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
        if (!entry) {
            // Commands no window handles go to the application (ID_HELP).
            CWinApp* app = AfxGetApp();
            if (lParam == 0 && app && app->OnCmdMsg(LOWORD(wParam), HIWORD(wParam))) {
                *result = 0;
                return true;
            }
        }
    } else if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        entry = FindEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    } else {
        entry = FindEntry(message, 0, 0);
    }
    if (!entry)
        return false;
    *result = CallHandler(entry, message, wParam, lParam);
    return true;
}

bool CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    if (message == WM_COMMAND)
        entry = FindEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
    else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        entry = FindEntry(WM_REFLECT_BASE + WM_CTLCOLOR_ANY, 0, 0);
    if (!entry)
        return false;
    const CurrentMessage saved = m_current;
    m_current = {message, wParam, lParam};
    *result = CallHandler(entry, message, wParam, lParam);
    m_current = saved;
    // A colour handler that gives no brush leaves the query to the parent.
    return message == WM_COMMAND || *result != 0;
}

void CWnd::GetWindowText(CString& text) const
{
    text = ReadWindowText(m_hWnd);
}

CString CWnd::GetDlgItemText(int id) const
{
    return CString(ReadWindowText(::GetDlgItem(m_hWnd, id)));
}

void CWnd::ClientToScreen(RECT* rect) const
{
    ::MapWindowPoints(m_hWnd, HWND_DESKTOP, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ScreenToClient(RECT* rect) const
{
    ::MapWindowPoints(HWND_DESKTOP, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
