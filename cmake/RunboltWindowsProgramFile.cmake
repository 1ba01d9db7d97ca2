# runbolt.exe's resources (packaging/windows/runbolt.rc.in): its icon, its version details
# and its application manifest, compiled by the mingw-w64 resource compiler. The icon,
# holding every size the desktops ask for, is made at build time from the PNG renderings
# in packaging/icons with icotool (Debian: icoutils).
#
# The manifest is the program's only one: the mingw-w64 linker adds none of its own, and
# the program is made with add_executable, not with Qt's qt_add_executable, which in
# later Qt versions writes a manifest unless the target brings one.
include_guard(GLOBAL)

function(runbolt_windows_program_file target)
    enable_language(RC)
    find_program(RUNBOLT_ICOTOOL icotool)
    if(NOT RUNBOLT_ICOTOOL)
        message(FATAL_ERROR "icotool is needed to make runbolt.exe's icon (Debian package icoutils)")
    endif()

    set(icons ${PROJECT_SOURCE_DIR}/packaging/icons)
    set(pngs)
    foreach(size 16 24 32 48 64 128)
        list(APPEND pngs ${icons}/${size}x${size}/org.example.runbolt.png)
    endforeach()
    # The largest size is kept as PNG inside the icon, as Windows reads it since Vista.
    set(large ${icons}/256x256/org.example.runbolt.png)
    set(RUNBOLT_ICO ${CMAKE_CURRENT_BINARY_DIR}/runbolt.ico)
    add_custom_command(OUTPUT ${RUNBOLT_ICO}
                       COMMAND ${RUNBOLT_ICOTOOL} --create --output=${RUNBOLT_ICO} ${pngs}
                               --raw=${large}
                       DEPENDS ${pngs} ${large}
                       COMMENT "Making runbolt.ico"
                       VERBATIM)

    set(RUNBOLT_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
    set(RUNBOLT_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
    set(RUNBOLT_VENDOR "The Runbolt developers")
    set(RUNBOLT_FILE_DESCRIPTION "Runbolt, the launcher for Quake 2 deathmatches against Ixo bots")
    set(RUNBOLT_COPYRIGHT "Copyright © 2026 The Runbolt developers")
    set(RUNBOLT_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/runbolt.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/runbolt.manifest.in ${RUNBOLT_MANIFEST}
                   @ONLY)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/runbolt.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/runbolt.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${RUNBOLT_ICO};${RUNBOLT_MANIFEST}")
    target_sources(${target} PRIVATE ${rc})
endfunction()
