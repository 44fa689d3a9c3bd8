// The planner window beside the game: from a save replaced in a folder the
// window read (written beside it, then moved over, as the game does) until
// the window shows the new counts, against the two seconds a player waits
// at most. Prints the median, the slowest and the ratio to the limit.
//
//     planner_follow_benchmark.exe SOURCE_DIR [RUNS]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "PlannerBenchSetup.h"
#include "framework/WinApp.h"
#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindow.h"

namespace {

CWinApp theApp;

constexpr double LIMIT_MS = 2000;
constexpr double GIVE_UP_MS = 10000;

std::wstring TextOf(HWND control)
{
    wchar_t text[256] = L"";
    ::GetWindowTextW(control, text, 256);
    return text;
}

// Runs the window's messages until `control` no longer shows `was`; the
// milliseconds taken, or a negative number past the giving-up time.
double PumpUntilChanged(HWND control, const std::wstring& was, double start)
{
    while (TextOf(control) == was) {
        if (Now() - start > GIVE_UP_MS)
            return -1;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        ::Sleep(5);
    }
    return Now() - start;
}

// Replaces the save `runs` times, each time with the other of `turns`, and
// times how long the window takes to show the new counts in `owned`.
int Follow(HWND owned, const std::filesystem::path (&turns)[2], const std::filesystem::path& hero, int runs,
           std::vector<double>* follow)
{
    const std::filesystem::path written = hero.parent_path() / "Hero.d2s.tmp";
    for (int run = 0; run < runs; ++run) {
        const std::wstring was = TextOf(owned);
        std::filesystem::copy_file(turns[(run + 1) % 2], written, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(written, hero);
        const double taken = PumpUntilChanged(owned, was, Now());
        if (taken < 0) {
            std::fprintf(stderr, "the window did not follow the write within %.0f ms: %ls\n", GIVE_UP_MS,
                         TextOf(::GetDlgItem(::GetParent(owned), IDC_PLAN_STATUS)).c_str());
            return 1;
        }
        follow->push_back(taken);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: planner_follow_benchmark SOURCE_DIR [RUNS]\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    InitPlannerControls();
    PlannerModel model;
    if (!LoadShippedData(source, model))
        return 1;

    // Two saves of different counts, taking turns as the one the game writes.
    const std::filesystem::path saves = source / "tests" / "fixtures" / "saves" / "examples-96-99";
    const std::filesystem::path turns[] = {saves / "99-Assassin.d2s", saves / "99-Barbarian.d2s"};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tolvane_follow_" + std::to_string(::GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path hero = folder / "Hero.d2s";
    std::filesystem::copy_file(turns[0], hero, std::filesystem::copy_options::overwrite_existing);

    std::vector<double> follow;
    int status = 0;
    {
        PlannerWindow window(model);
        if (!window.Create(SW_SHOW))
            return 1;
        window.ReadSaves({folder.wstring()});
        status = Follow(::GetDlgItem(window.Handle(), IDC_PLAN_OWNED), turns, hero, runs, &follow);
    }  // the window closed: the folder is no longer watched

    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (follow.empty())
        return 1;
    const double median = Median(follow), slowest = *std::max_element(follow.begin(), follow.end());
    std::printf("planner follows a save written: median %.0f ms, slowest %.0f ms, limit %.0f ms, ratio %.2f "
                "(slowest %.2f), %d runs\n",
                median, slowest, LIMIT_MS, median / LIMIT_MS, slowest / LIMIT_MS, static_cast<int>(follow.size()));
    return status;
}
