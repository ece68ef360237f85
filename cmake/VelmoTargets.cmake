# SPDX-License-Identifier: GPL-3.0-or-later
# Two interface targets that every library and executable links: compiler warnings and, when
# VELMO_SANITIZE is on, AddressSanitizer with UndefinedBehaviorSanitizer.
add_library(velmo_warnings INTERFACE)
add_library(velmo::warnings ALIAS velmo_warnings)
if(MSVC)
  target_compile_options(velmo_warnings INTERFACE /W4 /utf-8 $<$<BOOL:${VELMO_WERROR}>:/WX>)
else()
  target_compile_options(velmo_warnings INTERFACE -Wall -Wextra -Wpedantic
                         $<$<BOOL:${VELMO_WERROR}>:-Werror>)
endif()

add_library(velmo_sanitizers INTERFACE)
add_library(velmo::sanitizers ALIAS velmo_sanitizers)
if(VELMO_SANITIZE AND NOT MSVC)
  set(velmo_sanitizer_flags -fsanitize=address,undefined,float-divide-by-zero
      -fno-sanitize-recover=undefined,float-divide-by-zero -fno-omit-frame-pointer)
  target_compile_options(velmo_sanitizers INTERFACE ${velmo_sanitizer_flags})
  target_link_options(velmo_sanitizers INTERFACE ${velmo_sanitizer_flags})
  target_compile_definitions(velmo_sanitizers INTERFACE VELMO_SANITIZED=1)
endif()

# velmo_library(NAME SOURCES...): a static library with an alias velmo::NAME, includes rooted at
# the repository, and the warning and sanitizer settings.
function(velmo_library name)
  add_library(velmo_${name} STATIC ${ARGN})
  add_library(velmo::${name} ALIAS velmo_${name})
  target_compile_features(velmo_${name} PUBLIC cxx_std_20)
  target_include_directories(velmo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(velmo_${name} PUBLIC velmo::warnings velmo::sanitizers)
endfunction()

# velmo_test(NAME SOURCES... LIBS libs... [LABELS labels...]): one GoogleTest executable whose
# tests CTest discovers.
function(velmo_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main GTest::gmock
                        velmo::warnings velmo::sanitizers)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${arg_LABELS}")
endfunction()
