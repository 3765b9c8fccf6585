file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# zeb_precompile(<target> [<header>...]) compiles, once, the library headers that nearly every file needs.
# Files still include what they use.
function(zeb_precompile target)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <span> <string> <thread> <typeindex> <unordered_map> <variant> <vector> <fmt/format.h>
        <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

zeb_precompile(zeb_precompiled)
set(ZEB_PRECOMPILED zeb_precompiled)

# Gives a target every source file below a folder, but for a program's Main.cpp.
function(zeb_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${ZEB_PRECOMPILED})
endfunction()

# zeb_layer(<folder> [<private library>...]) builds src/<folder> on top of the layer declared before it.
function(zeb_layer name)
    add_library(zeb_${name} STATIC)
    zeb_sources(zeb_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(zeb_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    get_property(below GLOBAL PROPERTY ZEB_TOP_LAYER)
    target_link_libraries(zeb_${name} PUBLIC ${below} fmt::fmt Threads::Threads PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ZEB_TOP_LAYER zeb_${name})
endfunction()
