# The release zip's contents, in one place: the programs it ships, built by
# the target `release_programs`, then the shipped data files, the players'
# README and the licence. release-zip.sh zips what release-contents.txt of
# the build tree lists, one NAME=PATH a line in the zip's order, so that
# scripts/package.sh builds exactly what it zips.

set(TOLVANE_RELEASE_PROGRAMS Tolvane TolvanePlanner tolvane-cli)

add_custom_target(release_programs)
add_dependencies(release_programs ${TOLVANE_RELEASE_PROGRAMS})

function(tolvane_release_contents)
  set(VERSION ${PROJECT_VERSION})
  configure_file(${CMAKE_SOURCE_DIR}/release/README.txt ${CMAKE_BINARY_DIR}/release/README.txt @ONLY)
  set(lines)
  foreach(program ${TOLVANE_RELEASE_PROGRAMS})
    string(APPEND lines "$<TARGET_FILE_NAME:${program}>=$<TARGET_FILE:${program}>\n")
  endforeach()
  foreach(file ${TOLVANE_SHIPPED_DATA})
    string(APPEND lines "${file}=${CMAKE_SOURCE_DIR}/data/${file}\n")
  endforeach()
  string(APPEND lines "README.txt=${CMAKE_BINARY_DIR}/release/README.txt\n")
  string(APPEND lines "LICENSE.txt=${CMAKE_SOURCE_DIR}/LICENSE\n")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/release-contents.txt CONTENT "${lines}")
endfunction()
tolvane_release_contents()
