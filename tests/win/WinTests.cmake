# ctest runs the Windows tests side by side (scripts/test.sh). Programs that
# show windows in the tree's prefix (build/win64/wineprefix) on the run's
# display take turns: every test of this folder holds the lock
# "wine-desktop" unless it is declared apart, with a prefix and a display of
# its own (tolvane_wine_test_apart), or beside the desktop: a console
# program or a check without windows (TOLVANE_TESTS_BESIDE_THE_DESKTOP,
# tests/CMakeLists.txt).
#   tolvane_wine_test_apart(NAME)   the test's command names a prefix of its
#                                   own; it gets a private X display
function(tolvane_wine_test_apart name)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "DISPLAY=")
  set_property(GLOBAL APPEND PROPERTY TOLVANE_TESTS_APART ${name})
endfunction()

# Window tests: the real dialogs and controls driven under Wine. The test
# program is called Tolvane.exe, like the program, so that its message boxes
# carry the program's caption; it lives in a folder of its own.

add_executable(ui_tests
  ${CMAKE_CURRENT_LIST_DIR}/UiTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameworkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HyperLinkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutDlgTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainDlgTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourcesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoakTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetailsFitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestResources.rc
)
target_include_directories(ui_tests PRIVATE ${CMAKE_SOURCE_DIR}/res ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../native)
target_link_libraries(ui_tests PRIVATE tolvane_app ${GTEST_TARGET} psapi)
target_compile_definitions(ui_tests PRIVATE TOLVANE_FIXTURES_DIR="${FIXTURES_DIR}" TOLVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(ui_tests PRIVATE "SHELL:-Xlinker --stack -Xlinker 0x100000,0x1000")
set_target_properties(ui_tests PROPERTIES OUTPUT_NAME Tolvane RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/ui-tests)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/TestResources.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/res/Tolvane.rc;${CMAKE_SOURCE_DIR}/res/MainDialog.rc")
if(TOLVANE_RUN_TESTS)
  add_test(NAME ui_tests COMMAND ui_tests --gtest_brief=1 --gtest_filter=-Soak.*)
  # The long-use run, on its own so that its figures stand out in the log,
  # in a prefix and on a display of its own so that it runs beside the rest.
  add_test(NAME ui_soak COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix-soak
                                $<TARGET_FILE:ui_tests> --gtest_filter=Soak.*)
  tolvane_wine_test_apart(ui_soak)
endif()

# The planner window's tests, on its real controls.
add_executable(planner_tests
  ${CMAKE_CURRENT_LIST_DIR}/PlannerTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlannerWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../native/TestSupport.cpp
  ${CMAKE_SOURCE_DIR}/planwin/TolvanePlanner.rc
)
target_include_directories(planner_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../native)
target_link_libraries(planner_tests PRIVATE tolvane_planwin ${GTEST_TARGET})
target_compile_definitions(planner_tests PRIVATE TOLVANE_FIXTURES_DIR="${FIXTURES_DIR}" TOLVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(TOLVANE_RUN_TESTS)
  add_test(NAME planner_tests COMMAND planner_tests --gtest_brief=1)
  # At 150% (Wine's LogPixels 144), in a prefix of its own.
  add_test(NAME planner_at_150_percent
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run-dpi.sh ${CMAKE_BINARY_DIR}/wineprefix-144 144
                   $<TARGET_FILE:planner_tests> --gtest_brief=1
                   --gtest_filter=*NoControlClippedOrOverlapping:*GrowWithTheWindow:*EveryHeadingSortsBothWays:*ADpiChangeScalesFontsColumnsAndLayout:*CountsUpToTheOneLimitAndNoFurther:*YourRuneWordsWithTheirRolls:*TheAnswerHasTheRoomOnEveryScreen:*ACountPastTheLimitIsRefusedWithItsMessage:*TheReadsMessageShowsWhole)
  tolvane_wine_test_apart(planner_at_150_percent)
  # At 200% (LogPixels 192), the screens of that scale.
  add_test(NAME planner_at_200_percent
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run-dpi.sh ${CMAKE_BINARY_DIR}/wineprefix-192 192
                   $<TARGET_FILE:planner_tests> --gtest_brief=1
                   --gtest_filter=*NoControlClippedOrOverlapping:*TheAnswerHasTheRoomOnEveryScreen)
  tolvane_wine_test_apart(planner_at_200_percent)
endif()

# A full session of the real program, checked for anything written.
add_executable(session_driver ${CMAKE_CURRENT_LIST_DIR}/SessionDriver.cpp)
target_include_directories(session_driver PRIVATE ${CMAKE_SOURCE_DIR})
if(TOLVANE_RUN_TESTS)
  # Its own prefix: it compares the prefix before and after, and stops its
  # Wine server.
  add_test(NAME nothing_written
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-nothing-written.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_BINARY_DIR}/wineprefix-session)
  tolvane_wine_test_apart(nothing_written)
  # The planner window started where it finds no catalogue.
  add_test(NAME planner_without_catalogue
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-planner-without-catalogue.sh ${CMAKE_BINARY_DIR})
  # ... and beside a damaged bases file or save facts file.
  add_test(NAME planner_refuses_damaged_data
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-planner-damaged-data.sh ${CMAKE_BINARY_DIR})
endif()

# The companion built for Windows, run under Wine: the planner's rows, the
# catalogue and the bases file found beside the program, and the version.
if(TOLVANE_RUN_TESTS)
  add_test(NAME cli_windows_plan
           COMMAND tolvane-cli plan --file ${FIXTURES_DIR}/mixed.dat --have nef,TIR,tal,thul:4,ort --cube --format tsv)
  set_tests_properties(cli_windows_plan PROPERTIES PASS_REGULAR_EXPRESSION
    "13\tNEF TIR\tExample Ward\tready\t\t\t\t\n25\tTAL THUL ORT AMN\tSpirit\tcube\tAMN\t1 THUL>AMN\t1 Chipped Topaz\t\n9\tTal ETH\tBroken\tmissing\tTal ETH\t\t\t\n65\tJAH ITH BER\tEnigma\tmissing\tJAH ITH BER\t\t\t\n")
  add_test(NAME cli_windows_default_catalogue COMMAND tolvane-cli plan --have jah,ith,ber --format tsv --limit 1)
  set_tests_properties(cli_windows_default_catalogue PROPERTIES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/CMakeFiles
    PASS_REGULAR_EXPRESSION "65\tJAH ITH BER\tEnigma\tready\t\t\t\t\n")
  add_test(NAME cli_windows_bases COMMAND tolvane-cli bases spirit --format tsv)
  set_tests_properties(cli_windows_bases PROPERTIES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/CMakeFiles
    PASS_REGULAR_EXPRESSION "\nCrystal Sword\tSwords\tnormal\t6\t26\t-\t43\t-\t-\tany\n")
  # Saves read on Windows: a folder of every version, through the shared open.
  add_test(NAME cli_windows_hoard COMMAND tolvane-cli hoard ${FIXTURES_DIR}/saves/rotw-105 ${FIXTURES_DIR}/saves/examples-96-99
                                          ${FIXTURES_DIR}/saves/modes-105 ${FIXTURES_DIR}/saves/first-save-105 --format table)
  set_tests_properties(cli_windows_hoard PROPERTIES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/CMakeFiles
    PASS_REGULAR_EXPRESSION "\n32 characters and 4 shared stashes: 427 runes, 932 gems, 17 empty bases\n")
  add_test(NAME cli_windows_version COMMAND tolvane-cli --version)
  set_tests_properties(cli_windows_version PROPERTIES PASS_REGULAR_EXPRESSION "^tolvane-cli ${PROJECT_VERSION}\n")
endif()

# The release zip: the same build gives the same bytes.
if(TOLVANE_RUN_TESTS)
  add_test(NAME release_zip_is_reproducible
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-release-zip.sh ${CMAKE_BINARY_DIR} ${CMAKE_OBJDUMP})
endif()
