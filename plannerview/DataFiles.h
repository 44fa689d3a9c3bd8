#pragma once
// The shipped data files (d2items.dat, d2bases.tsv, d2saves.tsv, d2cube.tsv, d2rolls.tsv), found and
// loaded one way for the companion and the planner window: in the current
// folder, else beside the program. A damaged file is refused whole, with
// each problem naming the file and its line: an answer from half a file
// could be wrong.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/BasesFormat.h"
#include "catalogue/CubeFormat.h"
#include "saves/RollFacts.h"
#include "saves/SaveFacts.h"

// The folder of the running program; empty when the system does not say.
std::filesystem::path ProgramFolder();

// `name` in the current folder when it can be opened there, else beside the
// program when it can be opened there, else `name` (in the current folder).
std::filesystem::path DataFilePath(const char* name);

// Reads the file at `path`, the `what` ("bases file") of a message, and
// hands its bytes to `parse`, which gives the problems it found ("line 3:
// ..."). Gives every problem as a whole sentence naming the file ("the bases
// file PATH cannot be opened", "PATH: line 3: ..."); empty when it loaded.
std::vector<std::string> LoadDataFile(const std::filesystem::path& path, const char* what,
                                      const std::function<std::vector<std::string>(const std::string&)>& parse);

// The bases file, the save facts, the cube file and the rolls file through LoadDataFile. With `onlyWord`,
// only that word's bases are read.
std::vector<std::string> LoadBasesFile(const std::filesystem::path& path, BasesFile* bases,
                                       const std::string* onlyWord = nullptr);
std::vector<std::string> LoadSaveFactsFile(const std::filesystem::path& path, SaveFacts* facts);
std::vector<std::string> LoadCubeFile(const std::filesystem::path& path, CubeFile* cube);
std::vector<std::string> LoadRollsFile(const std::filesystem::path& path, RollFacts* rolls);
