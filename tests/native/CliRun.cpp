#include "CliRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "TestSupport.h"

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

CliRun RunCliIn(const std::string& folder, const std::string& arguments)
{
    const std::string errPath = UniqueTempPath("tolvane_cli_stderr") + ".txt";
    const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + std::string(TOLVANE_CLI) + " " +
                                arguments + " 2>" + errPath;
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errPath);
    std::remove(errPath.c_str());
    return run;
}

CliRun RunCli(const std::string& arguments)
{
    return RunCliIn("", arguments);
}
