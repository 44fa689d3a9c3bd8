/*
 * Tests opening a hyperlink through a fake LinkServices that stands in for the shell, the
 * registry, program start and the warning box. OpenTarget first asks ShellOpen. A status of 42 is
 * returned with no registry read. With 31 or 2 it reads the ".htm" class, then that class's open
 * command, builds a command line with BuildLaunchCommand and returns StartProgram's status.
 * OpenErrorMessage and ReportOpenError turn a status into the warning text. The last test checks
 * every registered value length against the command buffer's bounds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "linklogic/OpenLink.h"

namespace {

// The platform's services as a table: registry values by key, a shell status
// and a recorder for what was started and shown.
class FakeLinkServices : public LinkServices {
public:
    // The defaults make the shell fail with 2 and a started program report 33, so each test sets
    // only the status it checks.
    uintptr_t shellStatus = 2;
    std::map<std::string, std::string> registry;  // key -> default value
    int startStatus = 33;
    std::vector<std::string> started;
    std::vector<std::string> warnings;
    std::vector<std::string> opened;
    // Keys opened minus keys closed; the tests expect 0 after every OpenTarget, whether it started
    // a program or gave up.
    int openKeys = 0;

    uintptr_t ShellOpen(const char*) override { return shellStatus; }
    bool OpenClassesRootKey(const char* subKey, void** key) override
    {
        // Every asked subkey is recorded, found or not, so a test can see where the lookup
        // stopped.
        opened.push_back(subKey);
        auto found = registry.find(subKey);
        if (found == registry.end())
            return false;
        ++openKeys;
        *key = &found->second;
        return true;
    }
    bool QueryDefaultValue(void* key, char* value, long valueSize) override
    {
        const std::string& text = *static_cast<std::string*>(key);
        // Room is needed for the terminator: with a valueSize of 260, a value of 259 characters is
        // read and one of 260 is refused.
        if (static_cast<long>(text.size()) >= valueSize)
            return false;  // as the registry: a value too long for the buffer is not read
        std::memcpy(value, text.c_str(), text.size() + 1);
        return true;
    }
    void CloseKey(void*) override { --openKeys; }
    int StartProgram(const char* commandLine) override
    {
        started.push_back(commandLine);
        return startStatus;
    }
    void ShowWarning(const char* text) override { warnings.push_back(text); }

    void RegisterBrowser(const std::string& command)
    {
        // The lookup goes from the extension to its class name, then to that class's open command.
        registry[".htm"] = "htmlfile";
        registry["htmlfile\\shell\\open\\command"] = command;
    }
};

const char* const ADDRESS = "http://tolvane.example/entry.html?id=214";

}  // namespace

TEST(OpenTarget, ShellSuccessNeedsNoRegistry)
{
    FakeLinkServices services;
    services.shellStatus = 42;
    EXPECT_EQ(OpenTarget(ADDRESS, services), 42);
    EXPECT_TRUE(services.opened.empty());
    EXPECT_TRUE(services.started.empty());
}

TEST(OpenTarget, WithoutAnAssociationReturnsTheShellStatus)
{
    FakeLinkServices services;
    services.shellStatus = 31;
    EXPECT_EQ(OpenTarget(ADDRESS, services), 31);
    // With no ".htm" key the lookup stops at its first key, and the shell's own status 31 is both
    // returned and reported.
    EXPECT_EQ(services.opened, (std::vector<std::string>{".htm"}));
    ReportOpenError(31, services);
    ASSERT_EQ(services.warnings.size(), 1u);
    EXPECT_EQ(services.warnings[0],
              "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.");
}

TEST(OpenTarget, CutsTheRegisteredCommandAtItsPlaceholder)
{
    const std::string address = ADDRESS;
    // A quoted "%1" is cut at its quote, otherwise a bare "%1" at its percent sign, and the rest
    // is dropped. A space and the address are then appended, which is why the cut commands show
    // two spaces. The fourth case cuts at the quoted placeholder though a bare one comes first.
    // With no placeholder, the whole value is kept.
    struct Case { const char* registered; std::string started; } cases[] = {
        {"\"C:\\Browser\\browser.exe\" \"%1\"", "\"C:\\Browser\\browser.exe\"  " + address},
        {"C:\\browser.exe %1 -new-window", "C:\\browser.exe  " + address},
        {"C:\\browser.exe -url", "C:\\browser.exe -url " + address},
        {"C:\\b.exe %1 -x \"%1\"", "C:\\b.exe %1 -x  " + address},
        {"", " " + address},
    };
    for (const Case& c : cases) {
        FakeLinkServices services;
        services.RegisterBrowser(c.registered);
        // 33 is the fake's start status, passed through unchanged.
        EXPECT_EQ(OpenTarget(ADDRESS, services), 33) << c.registered;
        ASSERT_EQ(services.started.size(), 1u);
        EXPECT_EQ(services.started[0], c.started);
        EXPECT_EQ(services.openKeys, 0) << "every opened key is closed";
    }
}

TEST(OpenTarget, TheStartedProgramsStatusIsReturned)
{
    FakeLinkServices services;
    services.RegisterBrowser("browser.exe \"%1\"");
    services.startStatus = 2;
    EXPECT_EQ(OpenTarget(ADDRESS, services), 2);
}

TEST(OpenTarget, GivesUpWhenTheCommandWouldNotFitItsBuffer)
{
    // A registered command of 259 characters (the most a value holds) and an
    // address that together exceed 519 characters are never started.
    const std::string longCommand(259, 'c');
    // 259 characters plus a space plus this 323-character address make 583, over 519, so nothing
    // starts and the shell's 2 comes back.
    const std::string longAddress = "http://tolvane.example/" + std::string(300, 'p');
    FakeLinkServices services;
    services.RegisterBrowser(longCommand);
    EXPECT_EQ(OpenTarget(longAddress.c_str(), services), 2);
    EXPECT_TRUE(services.started.empty());
    EXPECT_EQ(services.openKeys, 0);

    // Exactly 519 characters still fit.
    FakeLinkServices fits;
    fits.RegisterBrowser(longCommand);
    // 259 + 1 space + 259 = 519, the longest command that is still started.
    const std::string address(519 - 259 - 1, 'a');
    EXPECT_EQ(OpenTarget(address.c_str(), fits), 33);
    ASSERT_EQ(fits.started.size(), 1u);
    EXPECT_EQ(fits.started[0].size(), 519u);

    // A value longer than 259 characters counts as unreadable.
    FakeLinkServices tooLong;
    // The fake refuses 260 characters, so no command is read and the shell's status 2 is returned.
    tooLong.RegisterBrowser(std::string(260, 'c'));
    EXPECT_EQ(OpenTarget(ADDRESS, tooLong), 2);
    EXPECT_TRUE(tooLong.started.empty());
}

TEST(OpenErrorMessage, EveryListedStatusAndTheRest)
{
    struct Case { int status; const char* text; } cases[] = {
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
        {1, "Unknown Error (1) occurred."},
        {-7, "Unknown Error (-7) occurred."},
    };
    // A status outside the list, such as 1 or -7, gets the numbered unknown-error text.
    for (const Case& c : cases)
        EXPECT_EQ(OpenErrorMessage(c.status), std::string("Unable to open hyperlink:\n\n") + c.text) << c.status;
}

TEST(BuildLaunchCommand, NeverWritesPastTheCommandBufferForAnyRegisteredValue)
{
    // Every registered value a 260-byte registry buffer can hold (0 to 259
    // characters), with and without placeholders, against short and long
    // addresses: the result fits 519 characters or the buffer is left alone.
    const char* shapes[] = {"", "%1", "\"%1\"", "%1 -x"};
    for (size_t valueLength = 0; valueLength <= 259; valueLength += 1) {
        for (const char* shape : shapes) {
            std::string value(valueLength, 'v');
            // The shape overwrites the value's middle, so a 259-character value keeps its length.
            // A value shorter than the shape grows to it: length 1 with "%1 -x" becomes "%1 -x".
            value.replace(valueLength / 2, std::min(std::strlen(shape), valueLength - valueLength / 2), shape);
            for (size_t addressLength : {0u, 1u, 40u, 259u, 260u, 300u, 518u, 519u, 600u}) {
                const std::string address(addressLength, 'a');
                // The 16 bytes past LINK_COMMAND_BUFFER_SIZE are filled with '#' so that any write
                // beyond the buffer shows.
                char buffer[LINK_COMMAND_BUFFER_SIZE + 16];
                std::memset(buffer, '#', sizeof buffer);
                std::memcpy(buffer, value.c_str(), value.size() + 1);
                const bool built = BuildLaunchCommand(buffer, address.c_str());
                for (size_t i = LINK_COMMAND_BUFFER_SIZE; i < sizeof buffer; ++i)
                    ASSERT_EQ(buffer[i], '#') << valueLength << " " << shape << " " << addressLength;
                if (built) {
                    ASSERT_LE(std::strlen(buffer), 519u);
                    // The address always ends a built command, whatever placeholder was cut.
                    ASSERT_EQ(std::string(buffer).substr(std::strlen(buffer) - addressLength), address);
                } else {
                    ASSERT_EQ(std::string(buffer), value) << "a refused command leaves the buffer as it was";
                }
            }
        }
    }
}
