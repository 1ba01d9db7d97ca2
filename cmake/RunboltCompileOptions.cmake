# Runbolt's compile settings, in one place for the program, the tests, the benchmarks
# and the fuzz targets. Include it, then call runbolt_compile_options() in the
# directory whose targets it should cover (it sets directory-wide options, which every
# folder below inherits).
#
# Options:
#   RUNBOLT_WERROR    warnings are errors (the test command turns it on)
#   RUNBOLT_SANITIZE  AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
#                     on every target; a finding ends the program that meets it
#   RUNBOLT_FUZZ      also build the libFuzzer targets of fuzz/ (needs clang)
include_guard(GLOBAL)

option(RUNBOLT_WERROR "Treat compiler warnings as errors" OFF)
option(RUNBOLT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RUNBOLT_FUZZ "Build the libFuzzer targets (clang only)" OFF)

set(RUNBOLT_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

macro(runbolt_compile_options)
    set(CMAKE_CXX_STANDARD 20)
    set(CMAKE_CXX_STANDARD_REQUIRED ON)
    set(CMAKE_CXX_EXTENSIONS OFF)
    add_compile_definitions(QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
    if(WIN32)
        # <windows.h> without its min and max macros and its rarely used parts.
        add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
        if(RUNBOLT_WERROR)
            add_compile_options(-Werror)
        endif()
    elseif(MSVC)
        add_compile_options(/W4 /EHsc /utf-8)
        if(RUNBOLT_WERROR)
            add_compile_options(/WX)
        endif()
    endif()
    if(RUNBOLT_SANITIZE)
        add_compile_options(${RUNBOLT_SANITIZER_FLAGS})
        add_link_options(${RUNBOLT_SANITIZER_FLAGS})
    endif()
    if(RUNBOLT_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            message(FATAL_ERROR "The fuzz targets need clang (-DCMAKE_CXX_COMPILER=clang++-14)")
        endif()
        # Coverage for libFuzzer's guidance in everything the targets link.
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
endmacro()
