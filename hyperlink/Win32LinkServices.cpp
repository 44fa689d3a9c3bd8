#include "hyperlink/Win32LinkServices.h"

#include <windows.h>
#include <shellapi.h>

#include "framework/WinApp.h"

uintptr_t Win32LinkServices::ShellOpen(const char* address)
{
    // The shell library is loaded on the first click, not at start-up: it
    // is large and most runs never open the link.
    using ShellExecuteFunction = decltype(&::ShellExecuteA);
    static HMODULE shell = ::LoadLibraryA("shell32.dll");
    static auto shellExecute =
        shell ? reinterpret_cast<ShellExecuteFunction>(::GetProcAddress(shell, "ShellExecuteA")) : nullptr;
    if (!shellExecute)
        return SE_ERR_DLLNOTFOUND;
    return reinterpret_cast<uintptr_t>(shellExecute(nullptr, "open", address, nullptr, nullptr, SW_SHOW));
}

bool Win32LinkServices::OpenClassesRootKey(const char* subKey, void** key)
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, subKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;
    *key = opened;
    return true;
}

bool Win32LinkServices::QueryDefaultValue(void* key, char* value, long valueSize)
{
    LONG size = valueSize;
    return ::RegQueryValueA(static_cast<HKEY>(key), nullptr, value, &size) == ERROR_SUCCESS;
}

void Win32LinkServices::CloseKey(void* key)
{
    ::RegCloseKey(static_cast<HKEY>(key));
}

int Win32LinkServices::StartProgram(const char* commandLine)
{
    return static_cast<int>(::WinExec(commandLine, SW_SHOW));
}

void Win32LinkServices::ShowWarning(const char* text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION, 0);
}

namespace {
Win32LinkServices g_win32Services;
LinkServices* g_activeServices = &g_win32Services;
}  // namespace

LinkServices& ActiveLinkServices()
{
    return *g_activeServices;
}

LinkServices* SetActiveLinkServices(LinkServices* services)
{
    LinkServices* previous = g_activeServices;
    g_activeServices = services ? services : &g_win32Services;
    return previous;
}

int OpenTarget(const char* address)
{
    return OpenTarget(address, ActiveLinkServices());
}

void ReportOpenError(int status)
{
    ReportOpenError(status, ActiveLinkServices());
}
