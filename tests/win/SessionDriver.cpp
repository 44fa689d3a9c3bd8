// Drives the real Tolvane.exe from outside through a full session: ticks and
// Search, a selected row, the About box and a click on its link, then Exit.
// Used by scripts/check-nothing-written.sh, which compares the files and the
// registry before and after.
//
//     session_driver.exe FOLDER [SAVES]
//
// FOLDER holds Tolvane.exe and d2items.dat. With SAVES, a folder of save
// files, TolvanePlanner.exe (also in FOLDER) then runs a session of its own:
// the saves read as its argument, counts typed, the cube ticked, Clear, and
// its window closed.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ProcessWindows.h"
#include "planwin/PlannerIds.h"
#include "res/resource.h"

namespace {

HWND WaitForWindow(DWORD processId, const char* caption, int ms = 10000)
{
    return WaitForProcessWindow(processId, caption, ms, 20);
}

std::string TextOf(HWND hwnd)
{
    char text[2048] = "";
    ::SendMessageA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// Starts `commandLine` in `folder`.
bool Start(std::string commandLine, const std::string& folder, PROCESS_INFORMATION* process)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return ::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                            process) != FALSE;
}

int Fail(const char* step)
{
    std::fprintf(stderr, "session failed: %s\n", step);
    return 1;
}

int RunPlannerSession(const std::string& folder, const std::string& saves)
{
    std::string commandLine = "\"" + folder + "\\TolvanePlanner.exe\" \"" + saves + "\"";
    PROCESS_INFORMATION process = {};
    if (!Start(commandLine, folder, &process))
        return Fail("start TolvanePlanner.exe");
    ::WaitForInputIdle(process.hProcess, 30000);
    HWND main = WaitForWindow(process.dwProcessId, "Tolvane Planner");
    if (!main)
        return Fail("planner window");
    std::printf("planner: %s; %s\n", TextOf(::GetDlgItem(main, IDC_PLAN_STATUS)).c_str(),
                TextOf(::GetDlgItem(main, IDC_PLAN_COUNT)).c_str());
    ::SendMessageA(::GetDlgItem(main, IDC_PLAN_RUNE_EDIT + 30), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("3"));
    ::SendMessageA(::GetDlgItem(main, IDC_PLAN_CUBE), BM_CLICK, 0, 0);
    ::SendMessageA(::GetDlgItem(main, IDC_PLAN_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("skills"));
    std::printf("planner: %s\n", TextOf(::GetDlgItem(main, IDC_PLAN_COUNT)).c_str());
    ::SendMessageA(::GetDlgItem(main, IDC_PLAN_CLEAR), BM_CLICK, 0, 0);
    ::PostMessageA(main, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("planner exit");
    }
    std::printf("planner session ended\n");
    return 0;
}

}  // namespace

// TolvanePlanner.exe started where it finds no catalogue: its message box
// names the file and both places it looked, and it ends.
// TolvanePlanner.exe started in `folder` shows a message box holding each
// of `wanted`, and ends when it is closed.
int RunPlannerToMessage(const std::string& folder, const std::vector<std::string>& wanted)
{
    std::string commandLine = "\"" + folder + "\\TolvanePlanner.exe\"";
    PROCESS_INFORMATION process = {};
    if (!Start(commandLine, folder, &process))
        return Fail("start TolvanePlanner.exe");
    HWND box = WaitForWindow(process.dwProcessId, "Tolvane Planner");
    if (!box)
        return Fail("message box");
    const std::string text = TextOf(::GetDlgItem(box, 0xFFFF));
    std::printf("message: %s\n", text.c_str());
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("exit after the message");
    }
    for (const std::string& part : wanted) {
        if (text.find(part) == std::string::npos)
            return Fail(("the message names " + part).c_str());
    }
    return 0;
}

int main(int argc, char** argv)
{
    // The planner where it finds no catalogue: the file and where it looked.
    if (argc == 3 && std::string(argv[1]) == "--no-catalogue")
        return RunPlannerToMessage(argv[2], {"d2items.dat", argv[2]});
    // The planner with a damaged data file: the words given (file, line).
    if (argc >= 4 && std::string(argv[1]) == "--planner-message")
        return RunPlannerToMessage(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    if (argc < 2)
        return Fail("usage: session_driver FOLDER");
    const std::string folder = argv[1];
    std::string commandLine = "\"" + folder + "\\Tolvane.exe\"";
    PROCESS_INFORMATION process = {};
    if (!Start(commandLine, folder, &process))
        return Fail("start Tolvane.exe");
    ::WaitForInputIdle(process.hProcess, 30000);
    HWND main = WaitForWindow(process.dwProcessId, "Diablo 2 - Rune words");
    if (!main)
        return Fail("main dialog");

    // Search with every rune and a few categories, then select the first row.
    ::SendMessageA(::GetDlgItem(main, IDC_ALL_RUNES), BM_CLICK, 0, 0);
    for (int id : {IDC_HELMS, IDC_BODY_ARMOR, IDC_SHIELDS, IDC_SWORDS})
        ::SendMessageA(::GetDlgItem(main, id), BM_CLICK, 0, 0);
    ::SendMessageA(::GetDlgItem(main, IDC_SEARCH), BM_CLICK, 0, 0);
    const std::string count = TextOf(::GetDlgItem(main, IDC_ITEM_COUNT));
    std::printf("search: %s\n", count.c_str());
    if (count.find("items found.") == std::string::npos)
        return Fail("search results");
    ::SendMessageA(::GetDlgItem(main, IDC_RESULT_LIST), WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessageA(::GetDlgItem(main, IDC_RESULT_LIST), WM_KEYUP, VK_DOWN, 0);
    const std::string details = TextOf(::GetDlgItem(main, IDC_DETAILS));
    std::printf("details: %zu characters\n", details.size());

    // The About box and a click on its link.
    ::PostMessageA(main, WM_SYSCOMMAND, 0x0010, 0);
    HWND about = WaitForWindow(process.dwProcessId, "About Tolvane");
    if (!about)
        return Fail("About box");
    HWND link = ::GetDlgItem(about, IDC_HOMEPAGE_LINK);
    ::PostMessageA(about, WM_COMMAND, MAKEWPARAM(IDC_HOMEPAGE_LINK, STN_CLICKED), reinterpret_cast<LPARAM>(link));
    ::Sleep(1500);
    if (HWND report = WaitForWindow(process.dwProcessId, "Tolvane", 300)) {
        std::printf("link report: %s\n", TextOf(::GetDlgItem(report, 0xFFFF)).c_str());
        ::PostMessageA(report, WM_COMMAND, IDOK, 0);
    }
    ::PostMessageA(about, WM_COMMAND, IDOK, 0);
    ::Sleep(200);

    ::PostMessageA(main, WM_COMMAND, IDC_EXIT, 0);
    if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("exit");
    }
    std::printf("session ended\n");
    return argc >= 3 ? RunPlannerSession(folder, argv[2]) : 0;
}
