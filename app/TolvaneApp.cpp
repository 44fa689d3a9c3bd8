#include "app/TolvaneApp.h"

#include "app/TolvaneDlg.h"

BEGIN_MESSAGE_MAP(CTolvaneApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CTolvaneApp::CTolvaneApp() : CWinApp(nullptr) {}

BOOL CTolvaneApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);

    CWinApp::InitInstance();

    // The dialog holds the catalogue (over 400 KB) and lives on this stack.
    CTolvaneDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
