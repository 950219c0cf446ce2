# vopa_embed_files(<target> <namespace> <name>=<file> ...): adds to <target> a generated source that
# holds the files (relative to the calling folder) as `std::string_view <name>()` in <namespace>,
# written again whenever one of them changes.
function(vopa_embed_files target namespace)
  set(files)
  set(args)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    list(APPEND files "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    list(APPEND args "${name}=${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  string(REPLACE ";" "|" list "${args}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DNAMESPACE=${namespace}" "-DFILES=${list}"
            -P "${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake"
    COMMENT "Embedding the page files of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
