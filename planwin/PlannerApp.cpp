// TolvanePlanner.exe: the planner window for players who never open a
// terminal. It reads the catalogue and the bases file where the companion
// does (the current folder, else beside the program) and runs the window.

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <filesystem>

#include "catalogue/CatalogueReader.h"
#include "catalogue/FileOpen.h"
#include "framework/WinApp.h"
#include "planwin/PlannerWindow.h"

namespace {

std::filesystem::path ProgramFolder()
{
    wchar_t path[MAX_PATH] = L"";
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::filesystem::path() : std::filesystem::path(path).parent_path();
}

// The file `name` in the current folder, else beside the program; empty,
// with a message box that names both places, when neither has it.
std::filesystem::path FindDataFile(const char* name)
{
    const std::filesystem::path here = std::filesystem::current_path() / name;
    const std::filesystem::path beside = ProgramFolder() / name;
    std::error_code error;
    for (const std::filesystem::path& path : {here, beside}) {
        if (std::filesystem::is_regular_file(path, error))
            return path;
    }
    const std::wstring text = L"Tolvane Planner needs " + Wide(name) + L" and cannot find it.\n\nIt looked in:\n" +
                              here.parent_path().wstring() + L"\n" + beside.parent_path().wstring();
    ::MessageBoxW(nullptr, text.c_str(), L"Tolvane Planner", MB_OK | MB_ICONERROR);
    return {};
}

// Catalogue messages, each in a box of its own, as the dialog shows them.
class BoxSink : public MessageSink {
public:
    void ShowMessage(const char* text) override
    {
        ::MessageBoxW(nullptr, WideFrom1252(text).c_str(), L"Tolvane Planner", MB_OK | MB_ICONWARNING);
    }
};

class CPlannerApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        PlannerModel model;
        const std::filesystem::path catalogue = FindDataFile(CATALOGUE_FILE_NAME);
        const std::filesystem::path bases = catalogue.empty() ? std::filesystem::path() : FindDataFile(BASES_FILE_NAME);
        if (catalogue.empty() || bases.empty())
            return FALSE;
        BoxSink sink;
        LoadCatalogueFromFile(OpenFile(catalogue, "rb"), model.catalogue, sink);
        std::string bytes;
        if (ReadWholeFile(bases, &bytes))
            model.bases = ParseBasesFile(bytes);
        // Reading saves needs the facts; without them the rest still works.
        std::error_code error;
        for (const std::filesystem::path& facts : {std::filesystem::current_path() / SAVE_FACTS_FILE_NAME,
                                                   ProgramFolder() / SAVE_FACTS_FILE_NAME}) {
            if (model.facts.sets.empty() && std::filesystem::is_regular_file(facts, error) &&
                ReadWholeFile(facts, &bytes))
                model.facts = ParseSaveFacts(bytes);
        }
        PlannerWindow window(model);
        if (!window.Create(SW_SHOWDEFAULT))
            return FALSE;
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
