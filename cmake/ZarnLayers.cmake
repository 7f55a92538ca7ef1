# The program is built in layers, each a static library that links only the
# layers below it. A layer's headers are visible only to itself and to the
# layers above: src/ is on no include path; each layer publishes an include
# root of its own in the build tree, holding links to its headers, which its
# targets pass on to whoever links it. An include that points upward names a
# file that is not there, and the build stops.

# zarn_add_layer(target alias [LINKS lower layers and libraries...])
function(zarn_add_layer target alias)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_library(${target} STATIC)
  add_library(${alias} ALIAS ${target})
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  # Links from an earlier configure may name headers that moved away.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  target_include_directories(${target} PUBLIC ${root})
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()

# zarn_layer_files(target [SOURCES files...] [HEADERS files...]): files of the
# calling folder under src/; the headers become visible as "folder/name.h".
function(zarn_layer_files target)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header IN LISTS ARG_HEADERS)
    set(link ${CMAKE_BINARY_DIR}/layers/${target}/${folder}/${header})
    get_filename_component(link_folder ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${link_folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${link} SYMBOLIC)
  endforeach()
  target_sources(${target} PRIVATE ${ARG_SOURCES} ${ARG_HEADERS})
endfunction()
