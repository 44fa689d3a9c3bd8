#pragma once
// Finding another process's visible top-level window, for the session driver
// and the start-up benchmark, which start the real program and wait for it.

#include <windows.h>

#include <cstring>

struct ProcessWindowSearch {
    DWORD processId;
    const char* caption;  // null: any caption
    HWND found;
};

inline BOOL CALLBACK MatchProcessWindow(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ProcessWindowSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->processId || !::IsWindowVisible(hwnd))
        return TRUE;
    char caption[128] = "";
    ::GetWindowTextA(hwnd, caption, sizeof caption);
    if (search->caption && std::strcmp(caption, search->caption) != 0)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

// The process's visible top-level window with `caption` (any when null), or
// null when it has none now.
inline HWND FindProcessWindow(DWORD processId, const char* caption)
{
    ProcessWindowSearch search = {processId, caption, nullptr};
    ::EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The same, waiting up to `ms` milliseconds for it, looking every
// `pollMs` milliseconds.
inline HWND WaitForProcessWindow(DWORD processId, const char* caption, int ms, int pollMs)
{
    for (int waited = 0;; waited += pollMs) {
        if (HWND found = FindProcessWindow(processId, caption))
            return found;
        if (waited >= ms)
            return nullptr;
        ::Sleep(static_cast<DWORD>(pollMs));
    }
}
