# Refuses an include that goes around the layers.
#
#   cmake -DLAYER=NAME -DALLOWED=folder;... -DPROJECT_FOLDERS=folder;...
#         -DFILES=file;... [-DSTAMP=FILE] -P CheckLayerIncludes.cmake
#
# Every include of FILES is refused, with its file and line, when it
#   - quotes a folder that is not one of ALLOWED ('#include "app/X.h"');
#   - names a folder of PROJECT_FOLDERS in angle brackets
#     ('#include <catalogue/X.h>'): the compiler would look for it on the
#     system paths first, and the build could not tell which layer it meant;
#   - holds '..' anywhere in its path: a path that climbs out of a folder
#     reaches any folder past the check.
# On success, STAMP (when given) is written.

cmake_policy(SET CMP0007 NEW)
cmake_policy(SET CMP0057 NEW)
set(refused 0)

function(refuse file number text)
  message("${file}:${number}: ${text}")
  math(EXPR count "${refused} + 1")
  set(refused ${count} PARENT_SCOPE)
endfunction()

foreach(file ${FILES})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  if(NOT includes)
    continue()
  endif()
  # Line numbers: each include line is found after the one before it, as a
  # whole line, so that a copy of it in a comment or a second identical
  # line gets its own number.
  file(READ ${file} content)
  string(REPLACE "\r" "" content "${content}")
  set(rest "\n${content}\n")
  set(number 0)
  foreach(line IN LISTS includes)
    string(FIND "${rest}" "\n${line}\n" at)
    math(EXPR start "${at} + 1")
    string(SUBSTRING "${rest}" 0 ${start} passed)
    string(REGEX MATCHALL "\n" breaks "${passed}")
    list(LENGTH breaks skipped)
    math(EXPR number "${number} + ${skipped}")
    string(SUBSTRING "${rest}" ${start} -1 rest)

    string(REGEX MATCH "include[ \t]*([<\"])([^\">]*)" ignored "${line}")
    set(bracket "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    set(folder "")
    if(path MATCHES "^([^/]+)/")
      set(folder "${CMAKE_MATCH_1}")
    endif()
    if(path MATCHES "\\.\\.")
      refuse(${file} ${number} "layer ${LAYER} may not include a path with '..' (${path})")
    elseif(bracket STREQUAL "<" AND folder IN_LIST PROJECT_FOLDERS)
      refuse(${file} ${number} "layer ${LAYER} includes the project's ${folder}/ in angle brackets; quote it (\"${path}\")")
    elseif(bracket STREQUAL "\"" AND NOT folder STREQUAL "" AND NOT folder IN_LIST ALLOWED)
      refuse(${file} ${number} "layer ${LAYER} may not include ${folder}/ (it sees ${ALLOWED})")
    endif()
  endforeach()
endforeach()
if(refused GREATER 0)
  message(FATAL_ERROR "${refused} include(s) across the layers of ${LAYER}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "")
endif()
