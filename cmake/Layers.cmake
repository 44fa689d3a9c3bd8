# Layers the build enforces, without symbolic links (Windows makes those only
# for administrators or in Developer Mode). Every layer includes from the
# source root, quoted ("catalogue/RuneTables.h"), and a check at build time
# refuses a quoted include of a folder the layer may not see (its own folders
# and those of the layers it links, directly or through them, nothing else),
# a project folder in angle brackets (<catalogue/RuneTables.h>) and any '..'
# in an include. An include of a higher layer (app/, res/, framework/ from
# the core, the importer from the dialog) stops the build before anything
# compiles. The portable layers are also built natively, where no Windows
# header exists.
#
#   tolvane_layer(TARGET FOLDER...)   a layer and its own source folders
#   tolvane_check_layers()            once, after every layer is linked

function(tolvane_layer target)
  set_property(TARGET ${target} PROPERTY TOLVANE_LAYER_FOLDERS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TOLVANE_LAYERS ${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# The folders `target` may include: its own and those of every layer it
# links, followed through the links.
function(tolvane_layer_reach target result)
  set(seen)
  set(folders)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(own ${current} TOLVANE_LAYER_FOLDERS)
    if(own)
      list(APPEND folders ${own})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(links)
        list(APPEND pending ${links})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(tolvane_check_layers)
  get_property(layers GLOBAL PROPERTY TOLVANE_LAYERS)
  set(project_folders)
  foreach(target ${layers})
    get_target_property(own ${target} TOLVANE_LAYER_FOLDERS)
    list(APPEND project_folders ${own})
  endforeach()
  foreach(target ${layers})
    get_target_property(own ${target} TOLVANE_LAYER_FOLDERS)
    tolvane_layer_reach(${target} allowed)
    set(files)
    foreach(folder ${own})
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
                                        ${CMAKE_SOURCE_DIR}/${folder}/*.rc)
      list(APPEND files ${found})
    endforeach()
    set(stamp ${CMAKE_BINARY_DIR}/layer-checks/${target}.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} "-DLAYER=${target}" "-DALLOWED=${allowed}" "-DPROJECT_FOLDERS=${project_folders}"
              "-DFILES=${files}"
              "-DSTAMP=${stamp}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
      DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
    add_custom_target(${target}_layer_check DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer_check)
  endforeach()
endfunction()
