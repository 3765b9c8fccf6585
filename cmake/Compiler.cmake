set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(ZEB_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize lists them")
option(ZEB_WERROR "Treat warnings as errors" OFF)
option(ZEB_FUZZ "Build the fuzz targets of tests/fuzz; needs clang" OFF)

# No fused multiply-add: the same scenario must give the same game on every processor.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own string and optional code.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds -Wno-maybe-uninitialized)
endif()
if(ZEB_WERROR)
    add_compile_options(-Werror)
endif()
if(ZEB_SANITIZE)
    add_compile_options(-fsanitize=${ZEB_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZEB_SANITIZE})
endif()
if(ZEB_FUZZ)
    # Coverage for the fuzzer in every library; only the targets themselves link its main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on the machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Lets a call stack in the log name the program's own functions.
add_link_options(-rdynamic)

if(ZEB_SANITIZE)
    add_library(zeb_sanitizer_hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerHooks.cpp)
    link_libraries(zeb_sanitizer_hooks)
endif()
