// tolvane-cli: the rune word catalogue and its search for terminals and scripts.

#include <cstring>
#include <string>

#include "cli/CliSupport.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Lines end with LF alone on every platform, as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (argc < 2)
        return UsageError("no command given");
    if (std::strcmp(argv[1], "list") == 0)
        return RunListCommand(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "search") == 0)
        return RunSearchCommand(argc - 2, argv + 2);
    return UsageError(std::string("unknown command: ") + argv[1]);
}
