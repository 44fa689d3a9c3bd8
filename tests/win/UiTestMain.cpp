// The window tests need the common controls registered, as the program does
// at start-up.

#include <gtest/gtest.h>

#include <string>

#include "framework/Afx.h"

// The application object of the tests: no name of its own, so the name is
// the executable's, as in the program. RunModal makes the dialog it runs the
// main window.
static CWinApp testApp;

// FrameworkTest's child process: a handler that throws.
int RunThrowingHandler();

int main(int argc, char** argv)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    if (argc == 2 && std::string(argv[1]) == "--throw-in-a-handler")
        return RunThrowingHandler();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
