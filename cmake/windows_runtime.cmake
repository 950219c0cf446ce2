# The Windows hub's run-time files beside the programs in <build>/bin, so that vopa-hub.exe runs in place
# (under Wine) and the packer takes the folder as it is: the Qt DLLs, the plugins Qt loads from folders
# beside the program, and the MinGW runtime DLLs that Qt and the hub share.
set(VOPA_QT_RUNTIME_DLLS Qt6Core Qt6Gui Qt6Network Qt6Widgets)
set(VOPA_QT_RUNTIME_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll
                            imageformats/qjpeg.dll imageformats/qgif.dll)
set(VOPA_MINGW_RUNTIME_DLLS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

set(_vopa_runtime_files)
set(_vopa_runtime_commands)
foreach(_dll IN LISTS VOPA_QT_RUNTIME_DLLS)
  set(_from "${VOPA_QT_MINGW_PREFIX}/bin/${_dll}.dll")
  list(APPEND _vopa_runtime_files "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_dll}.dll")
  list(APPEND _vopa_runtime_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${_from}"
       "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_dll}.dll")
endforeach()
foreach(_plugin IN LISTS VOPA_QT_RUNTIME_PLUGINS)
  get_filename_component(_folder "${_plugin}" DIRECTORY)
  list(APPEND _vopa_runtime_files "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_plugin}")
  list(APPEND _vopa_runtime_commands
       COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_folder}"
       COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${VOPA_QT_MINGW_PREFIX}/plugins/${_plugin}"
               "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_plugin}")
endforeach()
# The compiler knows where its own runtime DLLs are.
foreach(_dll IN LISTS VOPA_MINGW_RUNTIME_DLLS)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${_dll} OUTPUT_VARIABLE _from
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_from}" OR NOT EXISTS "${_from}")
    message(FATAL_ERROR "${_dll} not found by ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND _vopa_runtime_files "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_dll}")
  list(APPEND _vopa_runtime_commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${_from}"
       "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_dll}")
endforeach()
add_custom_command(OUTPUT ${_vopa_runtime_files} ${_vopa_runtime_commands}
                   COMMENT "Copying the Qt and MinGW run-time files into ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_custom_target(vopa_windows_runtime ALL DEPENDS ${_vopa_runtime_files})
