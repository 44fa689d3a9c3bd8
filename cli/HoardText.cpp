#include "cli/HoardText.h"


size_t BaseCount(const std::vector<SaveFileHoard>& files)
{
    size_t count = 0;
    for (const SaveFileHoard& file : files)
        count += file.BaseTotal();
    return count;
}
