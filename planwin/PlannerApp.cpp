// TolvanePlanner.exe: the planner window for players who never open a
// terminal. It reads the catalogue and the bases file where the companion
// does (the current folder, else beside the program) and runs the window.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <filesystem>

#include "catalogue/CatalogueReader.h"
#include "catalogue/FileOpen.h"
#include "framework/WinApp.h"
#include "planwin/PlannerWindow.h"
#include "plannerview/DataFiles.h"

namespace {

const wchar_t* const CAPTION = L"Tolvane Planner";

void ShowError(const std::wstring& text)
{
    ::MessageBoxW(nullptr, text.c_str(), CAPTION, MB_OK | MB_ICONERROR);
}

// The shipped file `name` where the companion finds it (the current folder,
// else beside the program); empty, with a message box that names both
// places, when neither has it.
std::filesystem::path FindDataFile(const char* name)
{
    const std::filesystem::path path = DataFilePath(name);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        return path;
    ShowError(L"Tolvane Planner needs " + Wide(name) + L" and cannot find it.\n\nIt looked in:\n" +
              std::filesystem::current_path(error).wstring() + L"\n" + ProgramFolder().wstring());
    return {};
}

// A damaged data file is refused, each problem with its file and line.
bool Loaded(const std::vector<std::string>& problems)
{
    if (problems.empty())
        return true;
    std::string text = "Tolvane Planner cannot use a damaged data file:\n";
    const size_t shown = std::min<size_t>(problems.size(), 10);
    for (size_t i = 0; i < shown; ++i)
        text += "\n" + problems[i];
    if (problems.size() > shown)
        text += "\n... and " + std::to_string(problems.size() - shown) + " more";
    ShowError(Wide(text));
    return false;
}

// Catalogue messages, each in a box of its own, as the dialog shows them.
class BoxSink : public MessageSink {
public:
    void ShowMessage(const char* text) override
    {
        ::MessageBoxW(nullptr, Wide(text).c_str(), CAPTION, MB_OK | MB_ICONWARNING);
    }
};

// The data files, through the loader the companion uses; false, told, when
// one is missing or damaged. Without the save facts the rest still works.
bool LoadDataFiles(PlannerModel& model)
{
    const std::filesystem::path catalogue = FindDataFile(CATALOGUE_FILE_NAME);
    if (catalogue.empty())
        return false;
    BoxSink sink;
    if (!LoadCatalogueFromFile(OpenFile(catalogue, "rb"), model.catalogue, sink))
        return false;
    const std::filesystem::path bases = FindDataFile(BASES_FILE_NAME);
    if (bases.empty() || !Loaded(LoadBasesFile(bases, &model.bases)))
        return false;
    const std::filesystem::path cube = FindDataFile(CUBE_FILE_NAME);
    CubeFile cubeFile;
    if (cube.empty() || !Loaded(LoadCubeFile(cube, &cubeFile)))
        return false;
    model.cube = MakeCubeRules(cubeFile);
    // Reading saves needs the save facts; the bases Larzuk could make, the
    // rolls file too. Without either the rest works; a damaged one is refused.
    const std::filesystem::path facts = DataFilePath(SAVE_FACTS_FILE_NAME);
    std::error_code error;
    if (std::filesystem::is_regular_file(facts, error) && !Loaded(LoadSaveFactsFile(facts, &model.facts)))
        return false;
    const std::filesystem::path rolls = DataFilePath(ROLLS_FILE_NAME);
    return !std::filesystem::is_regular_file(rolls, error) || Loaded(LoadRollsFile(rolls, &model.rolls));
}

class CPlannerApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS |
                                                              ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
        ::InitCommonControlsEx(&controls);
        // The shell's dialogs (the folder chooser) need COM, in this thread's
        // apartment.
        const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        if (FAILED(com)) {
            ShowError(L"Tolvane Planner cannot start Windows' COM, which its dialogs need.");
            return FALSE;
        }
        const int status = Run();
        ::CoUninitialize();
        return status;
    }

private:
    BOOL Run()
    {
        PlannerModel model;
        if (!LoadDataFiles(model))
            return FALSE;
        PlannerWindow window(model);
        if (!window.Create(SW_SHOWDEFAULT)) {
            ShowError(L"Windows refused to make the planner's window (error " + std::to_wstring(::GetLastError()) +
                      L").");
            return FALSE;
        }
        // A saves folder, a save or a hoard file, given or dropped on the icon.
        int count = 0;
        if (wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
            std::vector<std::wstring> paths(arguments + std::min(count, 1), arguments + count);
            ::LocalFree(arguments);
            window.OpenPaths(paths);
        }
        MSG msg;
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (window.PreTranslate(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        return FALSE;
    }
};

CPlannerApp theApp;

}  // namespace
