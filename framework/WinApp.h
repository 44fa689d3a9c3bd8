#pragma once
// The application object, the program's entry point and the message box that
// every part of the program uses to talk to the player.

#include <windows.h>

#include "framework/CmdTarget.h"

#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    // A null name makes the executable's file name, without its extension,
    // the application's name.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The framework's help handler: asks the system's help viewer for the help
    // file named after the executable.
    void OnHelp();

    const char* m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;

private:
    char m_appNameBuffer[MAX_PATH] = "";
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The application's name; without an application object, the executable's
// file name without its extension.
const char* AfxGetAppName();

// The framework's entry point: initialises the application object and runs
// InitApplication and InitInstance; the process ends when they return.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

// A modal message box captioned with the application's name and owned by the
// program's active window. MB_OK and MB_OKCANCEL without an icon get the
// exclamation icon.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// The one place where message boxes are shown. Tests replace it with a
// capturing handler; the returned handler is the previous one.
using AfxMessageBoxHandler = int (*)(HWND owner, const char* text, const char* caption, UINT type);
AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);
