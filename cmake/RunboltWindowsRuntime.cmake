# Cross-built for Windows, every program lands in <build>/bin (CMAKE_RUNTIME_OUTPUT_DIRECTORY)
# beside the DLLs it needs: Qt's own and the mingw runtime. A qt.conf there points Qt at
# its plugins, so the test programs run under Wine as they would on Windows from an
# unpacked install.
include_guard(GLOBAL)

if(WIN32 AND CMAKE_CROSSCOMPILING)
    get_target_property(_runbolt_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(_runbolt_qtbin "${_runbolt_qtcore}" DIRECTORY)
    get_filename_component(RUNBOLT_QT_WINDOWS_PREFIX "${_runbolt_qtbin}" DIRECTORY)

    # The Qt libraries Runbolt and its tests load, and the compiler's runtime they and
    # Qt were built against.
    set(RUNBOLT_WINDOWS_DLLS)
    foreach(module Core Gui Widgets PrintSupport Test)
        list(APPEND RUNBOLT_WINDOWS_DLLS ${_runbolt_qtbin}/Qt6${module}.dll)
    endforeach()
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE _runbolt_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${_runbolt_dll}")
            set(_runbolt_dll /usr/${CMAKE_LIBRARY_ARCHITECTURE}/lib/${dll})
            if(NOT EXISTS ${_runbolt_dll})
                set(_runbolt_dll /usr/x86_64-w64-mingw32/lib/${dll})
            endif()
        endif()
        if(NOT EXISTS "${_runbolt_dll}")
            message(FATAL_ERROR "The mingw runtime library ${dll} was not found")
        endif()
        list(APPEND RUNBOLT_WINDOWS_DLLS ${_runbolt_dll})
    endforeach()
    file(COPY ${RUNBOLT_WINDOWS_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    # Wine sees the machine's root as drive Z:.
    file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
         "[Paths]\nPrefix = Z:${RUNBOLT_QT_WINDOWS_PREFIX}\n")
endif()
