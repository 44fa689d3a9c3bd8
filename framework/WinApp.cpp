/*
 * Holds the single application object and the global helpers that reach it. The CWinApp
 * constructor records itself as the app, and AfxWinMain then runs InitApplication, InitInstance, a
 * message loop and ExitInstance. The application name comes from the app, or else from the
 * executable's file name. Message boxes go through a replaceable handler that can be swapped out,
 * for example in tests.
 */
#include "framework/WinApp.h"

#include <cstring>

#include "framework/Wnd.h"

// Empty: an application enters ID_HELP in its own map when it wants help.
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Set by the CWinApp constructor; the destructor clears it only while it still points at that
// object.
CWinApp* g_app = nullptr;

int ShowRealMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    return ::MessageBoxA(owner, text, caption, type);
}

AfxMessageBoxHandler g_messageBoxHandler = ShowRealMessageBox;

// The executable's file name without folder and extension.
void ModuleBaseName(char* name, size_t size)
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    const char* base = path;
    for (const char* c = path; *c; ++c) {
        if (*c == '\\' || *c == '/')
            base = c + 1;
    }
    // For example, a path ending in \Apps\Tool.exe is copied as Tool.exe and then cut at the last
    // dot to Tool.
    std::strncpy(name, base, size - 1);
    name[size - 1] = '\0';
    if (char* dot = std::strrchr(name, '.'))
        *dot = '\0';
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName)
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::OnHelp()
{
    char path[MAX_PATH] = "";
    // Four characters are kept free so that .HLP always fits after the dot; app.exe becomes
    // app.HLP.
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path - 4);
    char* dot = std::strrchr(path, '.');
    if (length == 0 || !dot)
        return;
    std::strcpy(dot, ".HLP");
    HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ::WinHelpA(main, path, HELP_FINDER, 0);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    return ::GetModuleHandleA(nullptr);
}

const char* AfxGetAppName()
{
    if (g_app && g_app->m_pszAppName)
        return g_app->m_pszAppName;
    // Worked out once and kept, since the executable's name does not change.
    static char name[MAX_PATH] = "";
    if (!name[0])
        ModuleBaseName(name, sizeof name);
    return name;
}

int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // From here on the app's name is never null.
    app->m_pszAppName = AfxGetAppName();
    if (!app->InitApplication() || !app->InitInstance())
        return app->ExitInstance();
    // An InitInstance that returns TRUE would run the application's own
    // message loop here; a dialog-based program never does.
    MSG msg;
    // GetMessage returns 0 for WM_QUIT and -1 on error, and either one ends the loop.
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return app->ExitInstance();
}

int AfxMessageBox(const char* text, UINT type, UINT)
{
    // Only OK and OK/Cancel boxes with no icon given get the exclamation icon; the third argument
    // is ignored.
    if ((type & MB_ICONMASK) == 0 && ((type & MB_TYPEMASK) == MB_OK || (type & MB_TYPEMASK) == MB_OKCANCEL))
        type |= MB_ICONEXCLAMATION;
    HWND owner = nullptr;
    if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd)
        owner = ::GetLastActivePopup(main->m_hWnd);
    else
        owner = ::GetActiveWindow();
    return g_messageBoxHandler(owner, text, AfxGetAppName(), type);
}

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    AfxMessageBoxHandler previous = g_messageBoxHandler;
    // Passing null restores the real message box.
    g_messageBoxHandler = handler ? handler : ShowRealMessageBox;
    return previous;
}
