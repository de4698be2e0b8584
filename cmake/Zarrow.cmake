# zarrow_precompile(target [TESTS]): with ZARROW_PCH, the standard and JSON headers nearly every source includes (and
# GoogleTest's for a test program) are parsed once per target.
set(ZARROW_PCH_HEADERS <algorithm> <array> <chrono> <cstdint> <deque> <functional> <map> <memory> <optional> <set>
    <string> <unordered_map> <unordered_set> <variant> <vector> <nlohmann/json.hpp>)
function(zarrow_precompile name)
  if(NOT ZARROW_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  set(headers ${ZARROW_PCH_HEADERS})
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# zarrow_library(name DIRS dir... [ROOT_FILES dir] DEPS target... [PRIVATE_DEPS target...])
# A static library of every .cpp under the DIRS (recursively) and, for ROOT_FILES, the .cpp files directly in that
# folder. Include paths are rooted at src/. PRIVATE_DEPS are linked but their headers stay hidden from users.
function(zarrow_library name)
  cmake_parse_arguments(ARG "" "ROOT_FILES" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_ROOT_FILES)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_ROOT_FILES}/*.cpp)
    list(APPEND sources ${found})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    zarrow_precompile(${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_PRIVATE_DEPS)
      target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zarrow_test(name DIR dir DEPS target... [THREADS]): one GoogleTest executable of every .cpp under tests/<dir>.
# THREADS marks a program whose code under test starts threads: the thread-sanitizer build (ZARROW_TSAN) defines
# only those, and the target zarrow_threaded_tests builds them all.
function(zarrow_test name)
  cmake_parse_arguments(ARG "THREADS" "DIR" "DEPS" ${ARGN})
  if(ZARROW_TSAN AND NOT ARG_THREADS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(ARG_THREADS)
    if(NOT TARGET zarrow_threaded_tests)
      add_custom_target(zarrow_threaded_tests)
    endif()
    add_dependencies(zarrow_threaded_tests ${name})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  zarrow_precompile(${name} TESTS)
  # Tests may drive the libraries directly (window events, TLS peers, XML of the content tools).
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zarrow::thirdparty zarrow_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    # Only one variable fits here: discovery splits property values at semicolons. Tests run in the build folder
    # (ZARROW_BUILD_DIR defaults to it) and scripts/test.sh selects SDL's dummy audio driver.
    PROPERTIES ENVIRONMENT "ZARROW_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
    DISCOVERY_TIMEOUT 60)
endfunction()
