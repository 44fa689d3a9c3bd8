#include "planwin/PlannerWindowParts.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>

#include "catalogue/FileOpen.h"
#include "savefiles/SavePathReading.h"
#include "wincontrols/ListView.h"

int64_t Number(HWND edit, int64_t fallback)
{
    wchar_t text[32] = L"";
    ::GetWindowTextW(edit, text, 32);
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text, &end, 10);
    return end == text ? fallback : value;
}

bool IsSavePath(const std::wstring& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(path), error))
        return true;
    return IsSaveFileName(Utf8FromPath(std::filesystem::path(path)));
}

void AddColumns(HWND list, const wchar_t* const* names, const int* widths, int count, int unit)
{
    for (int i = 0; i < count; ++i)
        ListView(list).InsertColumn(i, names[i]);
    SetColumnWidths(list, widths, count, unit);
}

// The width a column needs for its heading whole: the text in the list's
// font, the header's margins either side and the sort arrow (three units).
static int HeadingWidth(HWND list, int column, int unit)
{
    const std::wstring heading = ListView(list).HeadingText(column);
    return heading.empty() ? 0 : ListView(list).StringWidth(heading) + 3 * unit;
}

int FittedColumnWidth(HWND list, int column, int units, int unit)
{
    return std::max(units * unit, HeadingWidth(list, column, unit));
}

void SetColumnWidths(HWND list, const int* widths, int count, int unit)
{
    if (!list)
        return;
    for (int i = 0; i < count; ++i)
        ListView(list).SetColumnWidth(i, FittedColumnWidth(list, i, widths[i], unit));
}

// The scale of the monitor `window` is on: GetDpiForWindow where Windows
// has it (10 and later), else the system's.
int WindowDpi(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) {
        if (const UINT dpi = dpiForWindow(window))
            return static_cast<int>(dpi);
    }
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

void SetTextIfChanged(HWND control, const std::wstring& text)
{
    wchar_t now[256] = L"";
    ::GetWindowTextW(control, now, 256);
    if (text != now)
        ::SetWindowTextW(control, text.c_str());
}

std::wstring Hex(HRESULT value)
{
    wchar_t text[16] = L"";
    swprintf(text, 16, L"%08lX", static_cast<unsigned long>(value));
    return text;
}
