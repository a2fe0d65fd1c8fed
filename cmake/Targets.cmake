include_directories(${CMAKE_SOURCE_DIR})

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
  <set> <span> <string> <unordered_map> <variant> <vector>
  <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  <nlohmann/json_fwd.hpp>)

function(_sources_under result)
  if(NOT ARGN)
    return()
  endif()
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarnwick_library(<name> FOLDERS <folder>... [SOURCES <file>...] [USES <library>...] [WRAPS <library>...])
# Users of the library see what it USES; what it WRAPS stays behind it.
function(tarnwick_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;USES;WRAPS" ${ARGN})
  _sources_under(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# tarnwick_program(<name> [FOLDERS <folder>...] [SOURCES <file>...] USES <library>...)
function(tarnwick_program name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;USES" ${ARGN})
  _sources_under(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
