#include "linklogic/OpenLink.h"

#include <cstdio>
#include <cstring>

namespace {

struct OpenError {
    int status;
    const char* text;
};

const OpenError OPEN_ERRORS[] = {
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

}  // namespace

bool ReadDefaultValue(void* key, char* commandBuffer, LinkServices& services)
{
    char value[LINK_REGISTRY_VALUE_SIZE] = "";
    const bool read = services.QueryDefaultValue(key, value, sizeof value);
    services.CloseKey(key);
    if (!read)
        return false;
    value[sizeof value - 1] = '\0';  // whatever the service did, the copy ends here
    std::strcpy(commandBuffer, value);
    return true;
}

bool BuildLaunchCommand(char* commandBuffer, const char* address)
{
    size_t cut = std::strlen(commandBuffer);
    if (const char* quoted = std::strstr(commandBuffer, "\"%1\""))
        cut = static_cast<size_t>(quoted - commandBuffer);
    else if (const char* plain = std::strstr(commandBuffer, "%1"))
        cut = static_cast<size_t>(plain - commandBuffer);
    const size_t addressLength = std::strlen(address);
    if (cut + 1 + addressLength > LINK_COMMAND_BUFFER_SIZE - 1)
        return false;
    commandBuffer[cut] = ' ';
    std::memcpy(commandBuffer + cut + 1, address, addressLength + 1);
    return true;
}

int OpenTarget(const char* address, LinkServices& services)
{
    const uintptr_t shellResult = services.ShellOpen(address);
    if (shellResult > 32)
        return static_cast<int>(shellResult);
    const int shellStatus = static_cast<int>(shellResult);

    char command[LINK_COMMAND_BUFFER_SIZE] = "";
    void* key = nullptr;
    if (!services.OpenClassesRootKey(".htm", &key) || !ReadDefaultValue(key, command, services))
        return shellStatus;
    // The type name is at most 259 characters: the path always fits.
    std::strcat(command, "\\shell\\open\\command");
    if (!services.OpenClassesRootKey(command, &key) || !ReadDefaultValue(key, command, services))
        return shellStatus;
    if (!BuildLaunchCommand(command, address))
        return shellStatus;
    return services.StartProgram(command);
}

namespace {

const char* OpenErrorText(int status)
{
    for (const OpenError& error : OPEN_ERRORS) {
        if (error.status == status)
            return error.text;
    }
    return nullptr;
}

}  // namespace

std::string OpenErrorMessage(int status)
{
    std::string message = OPEN_ERROR_PREFIX;
    if (const char* text = OpenErrorText(status)) {
        message += text;
    } else {
        char unknown[64];
        std::snprintf(unknown, sizeof unknown, "Unknown Error (%d) occurred.", status);
        message += unknown;
    }
    return message;
}

void ReportOpenError(int status, LinkServices& services)
{
    services.ShowWarning(OpenErrorMessage(status).c_str());
}
