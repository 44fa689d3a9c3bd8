// The window tests need the common controls registered, as the program does
// at start-up.

#include <gtest/gtest.h>

#include "framework/Afx.h"

// The application object of the tests: no name of its own, so the name is
// the executable's, as in the program. RunModal makes the dialog it runs the
// main window.
static CWinApp testApp;

int main(int argc, char** argv)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
