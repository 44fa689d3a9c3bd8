/*
 * Gives the dialogs' list view, combo box and tool tip objects calls that fill a control record on
 * the stack, send it as one message and return the control's own answer. Reading calls copy text
 * into a fixed local buffer and return it as a CString, so longer text comes back cut short. The
 * tool tip is created here rather than bound. Create makes the popup and hooks a subclass
 * procedure that clears the object's handle when Windows destroys the window, and the destructor
 * and RelayEvent check that handle.
 */
#include "framework/Controls.h"

#include "framework/WinApp.h"

BEGIN_MESSAGE_MAP(CStatic, CWnd)
END_MESSAGE_MAP()

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width)
{
    LVCOLUMNA lvc = {};
    lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    lvc.fmt = format;
    lvc.cx = width;
    lvc.pszText = const_cast<char*>(heading);
    // The column index goes both in wParam, as the insert position, and in iSubItem, so the column
    // keeps its own subitem number.
    lvc.iSubItem = column;
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc)));
}

int CListCtrl::InsertItem(UINT mask, int item, const char* text, UINT state, UINT stateMask, int image, LPARAM data)
{
    LVITEMA lvi = {};
    // The mask decides which of the fields below the control reads; the others stay zero.
    lvi.mask = mask;
    lvi.iItem = item;
    lvi.pszText = const_cast<char*>(text);
    lvi.state = state;
    lvi.stateMask = stateMask;
    lvi.iImage = image;
    lvi.lParam = data;
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&lvi)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text)
{
    LVITEMA lvi = {};
    // Sub-item 0 is the item's label itself; wParam names the row.
    lvi.iSubItem = subItem;
    lvi.pszText = const_cast<char*>(text);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)));
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    char buffer[1024] = "";
    LVITEMA lvi = {};
    lvi.iSubItem = subItem;
    lvi.pszText = buffer;
    // Text longer than the buffer is cut to fit, with its terminator kept.
    lvi.cchTextMax = sizeof buffer;
    SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi));
    return CString(buffer);
}

namespace {

// The size of the tool record that the classic common controls accept.
TOOLINFOA MakeToolInfo(HWND owner, UINT_PTR toolId)
{
    TOOLINFOA info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = owner;
    // The owner window together with uId names the tool, so adding, updating and reading text must
    // pass the same pair to find the same tool.
    info.uId = toolId;
    return info;
}

}  // namespace

CToolTipCtrl::~CToolTipCtrl()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    // The popup is owned by the parent's window, so Windows destroys it when the parent goes.
    m_hWnd = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, parent->m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
    if (m_hWnd)
        ::SetWindowSubclass(m_hWnd, WatchProc, 0, reinterpret_cast<DWORD_PTR>(this));
    return m_hWnd != nullptr;
}

LRESULT CALLBACK CToolTipCtrl::WatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR refData)
{
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hwnd, WatchProc, 0);
        // Clearing the handle stops the destructor from destroying a handle that Windows may have
        // given to another window.
        reinterpret_cast<CToolTipCtrl*>(refData)->m_hWnd = nullptr;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const char* text, const RECT* rect, UINT_PTR toolId)
{
    TOOLINFOA info = MakeToolInfo(wnd->m_hWnd, toolId);
    // With no flags the tool is found by uId within the owner window, and its area is the
    // rectangle, left empty when none is given.
    info.uFlags = 0;
    if (rect)
        info.rect = *rect;
    info.hinst = AfxGetInstanceHandle();
    info.lpszText = const_cast<char*>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* wnd, UINT_PTR toolId)
{
    TOOLINFOA info = MakeToolInfo(wnd->m_hWnd, toolId);
    info.hinst = AfxGetInstanceHandle();
    info.lpszText = const_cast<char*>(text);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::RelayEvent(MSG* msg)
{
    // Once Windows has destroyed the popup, relaying is skipped.
    if (m_hWnd)
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}

CString CToolTipCtrl::GetText(CWnd* wnd, UINT_PTR toolId) const
{
    char buffer[1100] = "";
    TOOLINFOA info = MakeToolInfo(wnd->m_hWnd, toolId);
    info.lpszText = buffer;
    // wParam carries the buffer's size, so the tool tip cuts its copy to fit.
    SendMessage(TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&info));
    return CString(buffer);
}
