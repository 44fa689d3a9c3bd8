#include "WinTestSupport.h"

#include <deque>
#include <fstream>
#include <sstream>


namespace {

std::deque<std::function<void()>> g_steps;
UINT_PTR g_stepTimer = 0;
CDialog* g_runningDialog = nullptr;  // the dialog of the outermost RunModal

void EndRunningDialog()
{
    if (g_runningDialog && g_runningDialog->m_hWnd)
        g_runningDialog->EndDialog(-99);
}
std::vector<CapturedBox> g_boxes;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_steps.empty())
        return;
    std::function<void()> step = std::move(g_steps.front());
    g_steps.pop_front();
    if (g_steps.empty() && g_stepTimer) {
        ::KillTimer(nullptr, g_stepTimer);
        g_stepTimer = 0;
    }
    step();
    // With no step left, nothing would ever close the dialog: end it.
    if (g_steps.empty() && g_runningDialog)
        AfterIdle(EndRunningDialog);
}

int CaptureBox(HWND owner, const char* text, const char* caption, UINT type)
{
    g_boxes.push_back({owner, owner && ::IsWindowVisible(owner) != FALSE, text, caption, type});
    return IDOK;
}

struct ThreadDialogSearch {
    const char* caption;
    HWND found;
};

BOOL CALLBACK MatchThreadDialog(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ThreadDialogSearch*>(lParam);
    char className[64] = "";
    ::GetClassNameA(hwnd, className, sizeof className);
    if (std::string(className) == "#32770" && ::IsWindowVisible(hwnd) && WindowText(hwnd) == search->caption) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void AfterIdle(std::function<void()> step)
{
    g_steps.push_back(std::move(step));
    if (!g_stepTimer)
        g_stepTimer = ::SetTimer(nullptr, 0, 20, RunNextStep);
}

INT_PTR RunModal(CDialog& dialog, std::function<void()> step)
{
    g_runningDialog = &dialog;
    AfterIdle([&dialog, step]() {
        PumpUntil([&]() { return dialog.m_hWnd && ::IsWindowVisible(dialog.m_hWnd); });
        step();
    });
    CWinApp* app = AfxGetApp();
    const bool becomesMain = app && !app->m_pMainWnd;
    if (becomesMain)
        app->m_pMainWnd = &dialog;
    const INT_PTR result = dialog.DoModal();
    if (becomesMain)
        app->m_pMainWnd = nullptr;
    g_steps.clear();
    g_runningDialog = nullptr;
    if (g_stepTimer) {
        ::KillTimer(nullptr, g_stepTimer);
        g_stepTimer = 0;
    }
    return result;
}

void PumpMessages(int ms)
{
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(ms);
    MSG msg;
    while (static_cast<int>(end - ::GetTickCount()) > 0) {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    }
}

bool PumpUntil(const std::function<bool()>& done, int ms)
{
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(ms);
    MSG msg;
    while (!done() && static_cast<int>(end - ::GetTickCount()) > 0) {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_TIMER && msg.hwnd == nullptr)
                continue;  // the script's own steps wait for the outer loop
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    }
    return done();
}

ScopedMessageBoxCapture::ScopedMessageBoxCapture() : m_previous(AfxSetMessageBoxHandler(CaptureBox))
{
    g_boxes.clear();
}

ScopedMessageBoxCapture::~ScopedMessageBoxCapture()
{
    AfxSetMessageBoxHandler(m_previous);
}

const std::vector<CapturedBox>& ScopedMessageBoxCapture::Boxes() const
{
    return g_boxes;
}

std::vector<std::string> ScopedMessageBoxCapture::Texts() const
{
    std::vector<std::string> texts;
    for (const CapturedBox& box : g_boxes)
        texts.push_back(box.text);
    return texts;
}

HWND FindThreadDialog(const char* caption)
{
    ThreadDialogSearch search = {caption, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchThreadDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ReadAndCloseNextMessageBox(RealMessageBox* box)
{
    AfterIdle([box]() {
        HWND window = nullptr;
        PumpUntil([&]() { return (window = FindThreadDialog("Tolvane")) != nullptr; });
        if (!window)
            return;
        box->seen = true;
        box->owner = ::GetWindow(window, GW_OWNER);
        box->caption = WindowText(window);
        box->text = MessageBoxText(window);
        ::PostMessageA(window, WM_COMMAND, IDOK, 0);
    });
}

std::string MessageBoxText(HWND box)
{
    return WindowText(::GetDlgItem(box, 0xFFFF));
}

std::string WindowText(HWND hwnd)
{
    char text[4096] = "";
    ::GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

RECT WindowRectInParent(HWND control)
{
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

COLORREF QueryTextColour(HWND dialog, HWND control)
{
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    ::SetTextColor(dc, RGB(1, 2, 3));
    ::SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    const COLORREF colour = ::GetTextColor(dc);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

std::string ShippedCatalogueBytes()
{
    std::ifstream file(std::string(TOLVANE_SOURCE_DIR) + "/data/d2items.dat", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

ScopedWorkingFolder::ScopedWorkingFolder(const std::string* catalogue)
{
    char current[MAX_PATH] = "";
    ::GetCurrentDirectoryA(sizeof current, current);
    m_previous = current;
    static int serial = 0;
    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof temp, temp);
    m_path = std::string(temp) + "tolvane_ui_" + std::to_string(::GetCurrentProcessId()) + "_" +
             std::to_string(serial++);
    ::CreateDirectoryA(m_path.c_str(), nullptr);
    if (catalogue) {
        HANDLE file = ::CreateFileA((m_path + "\\d2items.dat").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        ::WriteFile(file, catalogue->data(), static_cast<DWORD>(catalogue->size()), &written, nullptr);
        ::CloseHandle(file);
    }
    ::SetCurrentDirectoryA(m_path.c_str());
}

ScopedWorkingFolder::~ScopedWorkingFolder()
{
    ::SetCurrentDirectoryA(m_previous.c_str());
    ::DeleteFileA((m_path + "\\d2items.dat").c_str());
    ::RemoveDirectoryA(m_path.c_str());
}

namespace {
void SendPointerInput(DWORD flags, int x, int y)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof input);
}
}  // namespace

void MovePointer(int x, int y)
{
    // The X server echoes positions back, sometimes an older one after the
    // new: move again until the pointer has stayed at the target a while.
    int steadyChecks = 0;
    const DWORD end = ::GetTickCount() + 3000;
    while (steadyChecks < 4 && static_cast<int>(end - ::GetTickCount()) > 0) {
        POINT now;
        ::GetCursorPos(&now);
        if (now.x == x && now.y == y) {
            ++steadyChecks;
        } else {
            steadyChecks = 0;
            SendPointerInput(MOUSEEVENTF_MOVE, x, y);
            ::SetCursorPos(x, y);
        }
        PumpMessages(40);
    }
}

POINT CentreOnScreen(HWND hwnd)
{
    RECT rect;
    ::GetWindowRect(hwnd, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ClickPointer()
{
    POINT at;
    ::GetCursorPos(&at);
    SendPointerInput(MOUSEEVENTF_LEFTDOWN, at.x, at.y);
    SendPointerInput(MOUSEEVENTF_LEFTUP, at.x, at.y);
}
