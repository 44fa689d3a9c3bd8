#include "cli/RollsFile.h"

#include "cli/CliSupport.h"

bool LoadCommandRolls(const std::string& path, RollFacts* rolls)
{
    return LoadDataFile(path, ROLLS_FILE_NAME, "rolls file", [&](const std::string& bytes) {
        *rolls = ParseRollFacts(bytes);
        return rolls->problems;
    });
}
