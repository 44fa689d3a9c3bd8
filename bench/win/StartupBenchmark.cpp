// Start-up and memory: starts a program many times, alternating Tolvane.exe
// and the bare dialog program, and measures from process start until its
// dialog is shown and idle (WaitForInputIdle), and its peak working set then.
// Prints the medians and the ratios against the bare program.
//
//     startup_benchmark.exe FOLDER RUNS
// FOLDER holds Tolvane.exe, bare_dialog.exe and d2items.dat.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ProcessWindows.h"

namespace {

struct Sample {
    double milliseconds;
    SIZE_T peakWorkingSet;
};

bool RunOnce(const std::string& folder, const char* program, Sample* sample)
{
    std::string commandLine = folder + "\\" + program;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER frequency, begin, end;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&begin);
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                          &process))
        return false;
    ::WaitForInputIdle(process.hProcess, 30000);
    HWND shown = WaitForProcessWindow(process.dwProcessId, nullptr, 30000, 1);
    ::QueryPerformanceCounter(&end);
    sample->milliseconds = 1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);

    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    ::GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    sample->peakWorkingSet = memory.PeakWorkingSetSize;

    ::PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
    if (::WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_benchmark FOLDER RUNS\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = std::atoi(argv[2]);
    std::vector<double> tolvaneTimes, bareTimes;
    std::vector<SIZE_T> tolvaneMemory, bareMemory;
    Sample sample;
    // A first start of each warms the file cache; it is not counted.
    RunOnce(folder, "Tolvane.exe", &sample);
    RunOnce(folder, "bare_dialog.exe", &sample);
    for (int i = 0; i < runs; ++i) {
        if (!RunOnce(folder, "Tolvane.exe", &sample))
            return 1;
        tolvaneTimes.push_back(sample.milliseconds);
        tolvaneMemory.push_back(sample.peakWorkingSet);
        if (!RunOnce(folder, "bare_dialog.exe", &sample))
            return 1;
        bareTimes.push_back(sample.milliseconds);
        bareMemory.push_back(sample.peakWorkingSet);
    }
    const double tolvane = Median(tolvaneTimes), bare = Median(bareTimes);
    const double tolvanePeak = static_cast<double>(Median(tolvaneMemory)), barePeak = static_cast<double>(Median(bareMemory));
    std::printf("start-up until shown and idle, median of %d: Tolvane %.1f ms, bare dialog %.1f ms, ratio %.3f (goal 1.05)\n",
                runs, tolvane, bare, tolvane / bare);
    std::printf("peak working set after start-up, median: Tolvane %.0f KB, bare dialog %.0f KB, ratio %.3f (goal 1.10)\n",
                tolvanePeak / 1024, barePeak / 1024, barePeak > 0 ? tolvanePeak / barePeak : 0.0);
    return 0;
}
