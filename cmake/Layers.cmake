# Layers the build enforces. A layer's sources see their own folder and the
# folders of the layers they link, nothing else: each library's include root
# is a folder of links to just its own source folders, and linking a lower
# layer brings that layer's root along. An include of a higher layer (app/,
# res/, framework/ from the core, the importer from the dialog) does not
# compile. The portable layers are also built natively, where no Windows
# header exists.
#
#   tolvane_layer(TARGET FOLDER...)
function(tolvane_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
