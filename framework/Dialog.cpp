#include "framework/Dialog.h"

#include <cstring>

#include "framework/WinApp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    {WM_HELP, 0, 0, AfxSig_v_v, AFX_HANDLER(void (CCmdTarget::*)(), &ThisClass::OnHelpInfo)},
END_MESSAGE_MAP()

namespace {

// Most dialog-procedure results go through DWLP_MSGRESULT with TRUE returned;
// these messages return theirs directly (a brush put in DWLP_MSGRESULT is ignored).
bool ReturnsResultDirectly(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
           message == WM_QUERYDRAGICON || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM;
}

// What the dialog procedure returns for a handled message.
INT_PTR HandledResult(HWND dialog, UINT message, LRESULT result)
{
    if (ReturnsResultDirectly(message))
        return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    if (control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd))
        pDX->m_pDlgWnd->AddBoundControl(&control);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

void CDialog::AddBoundControl(CWnd* control)
{
    m_boundControls.push_back(control);
}

CWnd* CDialog::FindBoundControl(HWND hwnd) const
{
    for (CWnd* control : m_boundControls) {
        if (control->m_hWnd == hwnd)
            return control;
    }
    return nullptr;
}

INT_PTR CDialog::DoModal()
{
    // Without a parent the dialog is owned by the main window, unless it is
    // the main window itself.
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner) {
        CWnd* main = AfxGetMainWnd();
        if (main && main != this && main->m_hWnd)
            owner = ::GetLastActivePopup(main->m_hWnd);
    }
    m_endRequested = false;
    m_nModalResult = -1;
    m_boundControls.clear();

    HWND hwnd = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), owner, DialogProc,
                                     reinterpret_cast<LPARAM>(this));
    if (!hwnd)
        return -1;

    const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled)
        ::EnableWindow(owner, FALSE);
    if (!m_endRequested && !(::GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE))
        ::ShowWindow(hwnd, SW_SHOWNORMAL);

    RunModalLoop();

    // Enable the owner before the dialog goes, so that it takes the activation.
    if (ownerWasEnabled)
        ::EnableWindow(owner, TRUE);
    if (owner && ::GetActiveWindow() == hwnd)
        ::SetActiveWindow(owner);
    ::DestroyWindow(hwnd);
    m_hWnd = nullptr;
    // Controls that were only attached are gone with their dialog.
    for (CWnd* control : m_boundControls) {
        if (!control->m_subclassed)
            control->m_hWnd = nullptr;
    }
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    MSG msg;
    while (!m_endRequested) {
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));  // leave WM_QUIT to the outer loop
            break;
        }
        if (got < 0)
            break;
        // The window of the message and its ancestors up to the dialog see it
        // first; the dialog's own step is the dialog manager.
        bool translated = false;
        for (HWND hwnd = msg.hwnd; hwnd && !translated; hwnd = ::GetParent(hwnd)) {
            if (hwnd == m_hWnd) {
                translated = PreTranslateMessage(&msg) != FALSE;
                break;
            }
            if (CWnd* control = FindBoundControl(hwnd))
                translated = control->PreTranslateMessage(&msg) != FALSE;
        }
        if (!translated && !::IsDialogMessageA(m_hWnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_endRequested = true;
    if (m_hWnd)
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wakes the modal loop
}

BOOL CDialog::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL /*saveAndValidate: no values are exchanged*/)
{
    CDataExchange exchange(this);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnHelpInfo()
{
    // F1: the help command goes to the main window, which hands it on to the
    // application's command map.
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd)
        ::SendMessageA(main->m_hWnd, WM_COMMAND, ID_HELP, 0);
}

LRESULT CDialog::Default()
{
    m_defaultRequested = true;  // the dialog procedure then returns FALSE
    return 0;
}

bool CDialog::TemplateIsUnplaced() const
{
    HRSRC found = ::FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), MAKEINTRESOURCEA(5));
    HGLOBAL loaded = found ? ::LoadResource(AfxGetResourceHandle(), found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data)
        return false;
    WORD header[2];
    std::memcpy(header, data, sizeof header);
    // DLGTEMPLATEEX (version 1, signature 0xFFFF) or the plain DLGTEMPLATE.
    const bool extended = header[0] == 1 && header[1] == 0xFFFF;
    DWORD style;
    short position[2];
    std::memcpy(&style, data + (extended ? 12 : 0), sizeof style);
    std::memcpy(position, data + (extended ? 18 : 10), sizeof position);
    return position[0] == 0 && position[1] == 0 && !(style & DS_CENTER);
}

void CDialog::CenterWindow()
{
    RECT dialog;
    ::GetWindowRect(m_hWnd, &dialog);
    const int width = dialog.right - dialog.left;
    const int height = dialog.bottom - dialog.top;

    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT area = monitor.rcWork;
    RECT centre = area;
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &centre);

    int left = (centre.left + centre.right) / 2 - width / 2;
    int top = (centre.top + centre.bottom) / 2 - height / 2;
    // Keep the whole dialog on the work area.
    if (left + width > area.right)
        left = area.right - width;
    if (left < area.left)
        left = area.left;
    if (top + height > area.bottom)
        top = area.bottom - height;
    if (top < area.top)
        top = area.top;
    ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDialog* dialog;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        dialog->m_hWnd = hwnd;
    } else {
        dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    // WM_SETFONT and the list view's WM_NOTIFYFORMAT come before WM_INITDIALOG.
    if (!dialog)
        return FALSE;
    return static_cast<INT_PTR>(
        AfxCallbackBarrier([&]() -> LRESULT { return dialog->HandleDialogMessage(message, wParam, lParam); }));
}

INT_PTR CDialog::HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        RECT before;
        ::GetWindowRect(m_hWnd, &before);
        const BOOL result = OnInitDialog();
        RECT after;
        ::GetWindowRect(m_hWnd, &after);
        // A template left at 0, 0 without DS_CENTER is centred, unless
        // OnInitDialog placed the dialog itself.
        const bool unmoved = before.left == after.left && before.top == after.top;
        if (unmoved && TemplateIsUnplaced())
            CenterWindow();
        return result;
    }

    // Reflection: a bound control's colour query and command notifications
    // go back to the control's own object first.
    LRESULT result = 0;
    const bool fromChild = message == WM_COMMAND || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
    if (CWnd* control = fromChild && lParam ? FindBoundControl(reinterpret_cast<HWND>(lParam)) : nullptr) {
        if (control->OnChildNotify(message, wParam, lParam, &result))
            return HandledResult(m_hWnd, message, result);
    }

    const CurrentMessage saved = m_current;
    const bool savedDefault = m_defaultRequested;
    m_current = {message, wParam, lParam};
    m_defaultRequested = false;
    const bool handled = OnWndMsg(message, wParam, lParam, &result);
    const bool useDefault = m_defaultRequested;
    m_current = saved;
    m_defaultRequested = savedDefault;

    if (message == WM_NCDESTROY)
        m_hWnd = nullptr;
    if (!handled || useDefault)
        return FALSE;
    return HandledResult(m_hWnd, message, result);
}
