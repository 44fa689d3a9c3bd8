#pragma once
// The real services behind opening a link: the shell, the registry under
// HKEY_CLASSES_ROOT (read only), WinExec and the framework's message box.

#include "linklogic/OpenLink.h"

class Win32LinkServices : public LinkServices {
public:
    uintptr_t ShellOpen(const char* address) override;
    bool OpenClassesRootKey(const char* subKey, void** key) override;
    bool QueryDefaultValue(void* key, char* value, long valueSize) override;
    void CloseKey(void* key) override;
    int StartProgram(const char* commandLine) override;
    void ShowWarning(const char* text) override;
};

// The services the link controls use: the Win32 ones unless a test has put
// others in place (it must restore the previous ones).
LinkServices& ActiveLinkServices();
LinkServices* SetActiveLinkServices(LinkServices* services);

// OpenTarget and ReportOpenError with the active services.
int OpenTarget(const char* address);
void ReportOpenError(int status);
