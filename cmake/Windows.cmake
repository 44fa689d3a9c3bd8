# The Windows program: our framework, the link control, the dialogs and the
# resources, built into one self-contained GUI executable.

add_library(tolvane_framework STATIC
  framework/CmdTarget.cpp
  framework/Wnd.cpp
  framework/Dialog.cpp
  framework/Controls.cpp
  framework/Gdi.cpp
  framework/String.cpp
  framework/WinApp.cpp
)
tolvane_layer(tolvane_framework framework)
# Message maps keep handlers of several signatures as one member-pointer type
# and cast them back by the entry's signature code, as such frameworks do;
# every class with a message map (and its tests) builds with this.
target_compile_options(tolvane_framework PUBLIC $<$<COMPILE_LANGUAGE:CXX>:-Wno-cast-function-type>)
target_link_libraries(tolvane_framework PUBLIC comctl32 gdi32 user32)

# The link control and the Win32 services of link opening; the decisions
# themselves are the portable linklogic.
add_library(tolvane_hyperlink STATIC
  hyperlink/HyperLink.cpp
  hyperlink/Win32LinkServices.cpp
)
tolvane_layer(tolvane_hyperlink hyperlink)
target_link_libraries(tolvane_hyperlink PUBLIC tolvane_framework tolvane_linklogic advapi32)

# Everything of the program but its application object and entry point, so
# that the window tests can drive the same dialogs.
# It reads the catalogue and searches it; it links neither the importer nor
# JSON.
add_library(tolvane_app STATIC
  app/AboutDlg.cpp
  app/FilterBoxes.cpp
  app/TolvaneDlg.cpp
  app/TolvaneApp.cpp
)
tolvane_layer(tolvane_app app res)
target_link_libraries(tolvane_app PUBLIC tolvane_hyperlink tolvane_search tolvane_catalogue)

set(TOLVANE_RESOURCES ${CMAKE_SOURCE_DIR}/res/Tolvane.rc)
set_source_files_properties(${TOLVANE_RESOURCES} PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/res/MainDialog.rc;${CMAKE_SOURCE_DIR}/res/Tolvane.ico;${CMAKE_SOURCE_DIR}/res/logo.bmp;${CMAKE_SOURCE_DIR}/res/Tolvane.manifest;${CMAKE_SOURCE_DIR}/res/resource.h")

add_executable(Tolvane WIN32 app/TheApp.cpp framework/AppMain.cpp ${TOLVANE_RESOURCES})
target_link_libraries(Tolvane PRIVATE tolvane_app)
# The main dialog, with its catalogue inside, lives on the start-up stack:
# 1 MB reserved, 4 KB committed.
target_link_options(Tolvane PRIVATE "SHELL:-Xlinker --stack -Xlinker 0x100000,0x1000")
# Every library of the dialog keeps an object per source, so that the program
# links only the objects it uses: one object per library would bring in, with
# the companion's code, the C++ streams it does without.
set_target_properties(tolvane_framework tolvane_hyperlink tolvane_linklogic tolvane_app tolvane_search
                      tolvane_catalogue PROPERTIES UNITY_BUILD OFF)

if(TOLVANE_BUILD_TESTS AND TOLVANE_RUN_TESTS)
  add_test(NAME executable_is_self_contained
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-executable.sh $<TARGET_FILE:Tolvane> ${CMAKE_OBJDUMP})
endif()
# Typed wrappers of the common controls the planner window speaks to (list
# view, edit, combo box, up-down, tab control, button), non-owning and wide
# throughout: a layer of its own, for any Unicode window.
add_library(tolvane_wincontrols STATIC wincontrols/Control.cpp wincontrols/ListView.cpp wincontrols/Edit.cpp
                                       wincontrols/Combo.cpp wincontrols/UpDown.cpp wincontrols/Tab.cpp
                                       wincontrols/Button.cpp)
tolvane_layer(tolvane_wincontrols wincontrols)
target_link_libraries(tolvane_wincontrols PUBLIC comctl32 user32)

# The planner window: a Unicode program of its own on the framework, the Win32
# side over plannerview's model and the search's texts; its window in a
# library for the window tests.
add_library(tolvane_planwin STATIC planwin/PlannerWindow.cpp planwin/PlannerWindowParts.cpp planwin/PlannerLayout.cpp planwin/PlannerBands.cpp planwin/PlannerControls.cpp
                                   planwin/PlannerPanes.cpp planwin/PlannerFiles.cpp planwin/PlannerLiveRead.cpp planwin/ResultHeadings.cpp)
tolvane_layer(tolvane_planwin planwin)
target_link_libraries(tolvane_planwin PUBLIC tolvane_framework tolvane_wincontrols tolvane_plannerview tolvane_search
                                             comctl32 comdlg32
                                             shell32 ole32 uuid)
target_compile_definitions(tolvane_planwin PUBLIC UNICODE _UNICODE)
set_source_files_properties(planwin/TolvanePlanner.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/planwin/TolvanePlanner.manifest;${CMAKE_SOURCE_DIR}/res/Tolvane.ico")
add_executable(TolvanePlanner WIN32 planwin/PlannerApp.cpp framework/AppMain.cpp planwin/TolvanePlanner.rc)
target_link_libraries(TolvanePlanner PRIVATE tolvane_planwin)
if(TOLVANE_BUILD_TESTS AND TOLVANE_RUN_TESTS)
  add_test(NAME planner_and_companion_are_self_contained
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-self-contained.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:TolvanePlanner>
                   $<TARGET_FILE:tolvane-cli>)
endif()

include(cmake/WindowsBenchmarks.cmake)
include(cmake/Release.cmake)
