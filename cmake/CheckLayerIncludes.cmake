# Refuses a quoted include of a folder that a layer may not see.
#
#   cmake -DLAYER=NAME -DALLOWED=folder;... -DFILES=file;... [-DSTAMP=FILE]
#         -P CheckLayerIncludes.cmake
#
# Every line '#include "FOLDER/..."' of FILES must name a folder of ALLOWED;
# each one that does not is reported with its file and line, and the check
# fails. On success, STAMP (when given) is written.

cmake_policy(SET CMP0057 NEW)
set(refused 0)
foreach(file ${FILES})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  file(STRINGS ${file} all_lines)
  foreach(line ${lines})
    string(REGEX MATCH "\"([^\"/]+)/" ignored "${line}")
    set(folder ${CMAKE_MATCH_1})
    if(NOT folder IN_LIST ALLOWED)
      list(FIND all_lines "${line}" index)
      math(EXPR number "${index} + 1")
      message("${file}:${number}: layer ${LAYER} may not include ${folder}/ (it sees ${ALLOWED})")
      math(EXPR refused "${refused} + 1")
    endif()
  endforeach()
endforeach()
if(refused GREATER 0)
  message(FATAL_ERROR "${refused} include(s) across the layers of ${LAYER}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "")
endif()
