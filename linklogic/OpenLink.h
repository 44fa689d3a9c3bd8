#pragma once
// Opening a web address in the user's browser, and telling the user why it
// failed. Portable: the platform's services sit behind LinkServices.

#include <cstdint>
#include <string>

constexpr int LINK_COMMAND_BUFFER_SIZE = 520;   // at most 519 characters and the NUL
constexpr int LINK_REGISTRY_VALUE_SIZE = 260;   // at most 259 characters and the NUL
constexpr const char* OPEN_ERROR_PREFIX = "Unable to open hyperlink:\n\n";

class LinkServices {
public:
    virtual ~LinkServices() = default;
    // Hands the address to the shell with the verb "open"; the shell's result.
    virtual uintptr_t ShellOpen(const char* address) = 0;
    // Opens a subkey of HKEY_CLASSES_ROOT for reading values.
    virtual bool OpenClassesRootKey(const char* subKey, void** key) = 0;
    // Reads the key's default value into `value` (`valueSize` bytes); false
    // when it cannot be read or does not fit.
    virtual bool QueryDefaultValue(void* key, char* value, long valueSize) = 0;
    virtual void CloseKey(void* key) = 0;
    // Starts a command line shown normally; the service's status.
    virtual int StartProgram(const char* commandLine) = 0;
    // Shows a warning box with one OK button and waits for it to be closed.
    virtual void ShowWarning(const char* text) = 0;
};

// The status of opening `address`: above 32 when a browser took it.
int OpenTarget(const char* address, LinkServices& services);

// Reads the default value of `key` into `commandBuffer` (LINK_COMMAND_BUFFER_SIZE
// bytes) through a registry-value-sized buffer and closes the key.
bool ReadDefaultValue(void* key, char* commandBuffer, LinkServices& services);

// The registered open command cut at its document placeholder, one blank and
// the address. False, leaving `commandBuffer` as it was, when the result
// would not fit the command buffer.
bool BuildLaunchCommand(char* commandBuffer, const char* address);

// The whole report: the prefix and the status's text.
std::string OpenErrorMessage(int status);
void ReportOpenError(int status, LinkServices& services);

// Whether a status means the address was handed over.
inline bool IsOpenSuccess(int status) { return status > 32; }
