# Every target compiles as one file that includes its sources in turn, so a
# source could lean on what an earlier one declared or included and no longer
# compile on its own. One preset (win32) includes them in the reverse order:
# whatever a source leans on from the sources before it is then missing, and
# the build fails there. Called once every target exists.
function(tolvane_reverse_unity_order directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(sources)
      list(REVERSE sources)
      set_property(TARGET ${target} PROPERTY SOURCES ${sources})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tolvane_reverse_unity_order(${subdirectory})
  endforeach()
endfunction()
