#pragma once
// What the planner window's benchmarks set up alike: the common controls
// and the model loaded with the shipped data files, as the program loads
// them.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <filesystem>

#include "catalogue/CatalogueReader.h"
#include "catalogue/FileOpen.h"
#include "plannerview/DataFiles.h"
#include "plannerview/PlannerModel.h"

inline void InitPlannerControls()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS |
                                                      ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
}

// Loads the catalogue, bases, save facts, cube and rolls files of `source`'s
// data folder into `model`; false, told on standard error, when one fails.
inline bool LoadShippedData(const std::filesystem::path& source, PlannerModel& model)
{
    class NoMessages : public MessageSink {
    public:
        void ShowMessage(const char*) override {}
    } sink;
    const std::filesystem::path data = source / "data";
    CubeFile cube;
    if (!LoadCatalogueFromFile(OpenFile((data / "d2items.dat").string(), "rb"), model.catalogue, sink) ||
        !LoadBasesFile(data / "d2bases.tsv", &model.bases).empty() ||
        !LoadSaveFactsFile(data / "d2saves.tsv", &model.facts).empty() ||
        !LoadCubeFile(data / "d2cube.tsv", &cube).empty() || !LoadRollsFile(data / "d2rolls.tsv", &model.rolls).empty()) {
        std::fprintf(stderr, "the shipped data files were not read from %s\n", data.string().c_str());
        return false;
    }
    model.cube = MakeCubeRules(cube);
    return true;
}
