# vorlane_add_test(NAME tst_x SOURCES a.cpp LIBS lib1 lib2 [GUI] [TIMING] [TIMEOUT s]
#                  [COST s] [PARTS p1 p2 ...])
# Tests run headless; web engine tests need the sandbox off when run as root.
#   GUI     the test shows windows or web views.
#   TIMING  the test measures real time: it is labelled `timing` and runs alone (RUN_SERIAL),
#           so that no other test shares the machine with it. Keep these few.
#   PARTS   one CTest entry per part, tst_x.p1, tst_x.p2, ..., each run with
#           VORLANE_TEST_PART set to its part (and VORLANE_TEST_PARTS to all of them, for the
#           tests that check that they have the same parts); the test takes only its part's cases
#           (testparts::selected in tests/tst_parts.h). Run by hand without the variable, the
#           program runs every part. Splits a long test so that CTest spreads it over the cores.
#   COST    about how many seconds the test (each part) takes: CTest starts the dear ones first.
#           It learns the times itself after a run; this is for the first run of a fresh build.
# The time limit (TIMEOUT, default 300 s) holds for each part.
function(vorlane_add_test)
  cmake_parse_arguments(T "GUI;TIMING" "NAME;TIMEOUT;COST" "SOURCES;LIBS;PARTS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_property(GLOBAL APPEND PROPERTY vorlane_test_programs ${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  # A test's own code runs once and mostly waits: it is compiled for debugging, a quarter
  # quicker to build than optimised; the libraries it tests keep the build's optimisation.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${T_NAME} PRIVATE -Og)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen" "QTWEBENGINE_DISABLE_SANDBOX=1")
  if(T_GUI)
    # Findings inside the web engine library itself are not ours to fix.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0")
    vorlane_flot_beside(${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(entries ${T_NAME})
  if(T_PARTS)
    set(entries "")
    foreach(part ${T_PARTS})
      list(APPEND entries ${T_NAME}.${part})
    endforeach()
  endif()
  list(JOIN T_PARTS "," all_parts)
  foreach(entry ${entries})
    set(entry_env ${env})
    if(T_PARTS)
      string(REPLACE "${T_NAME}." "" part ${entry})
      list(APPEND entry_env "VORLANE_TEST_PART=${part}" "VORLANE_TEST_PARTS=${all_parts}")
    endif()
    add_test(NAME ${entry} COMMAND ${T_NAME})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${entry_env}" TIMEOUT ${T_TIMEOUT})
    if(T_TIMING)
      set_tests_properties(${entry} PROPERTIES LABELS timing RUN_SERIAL TRUE)
    endif()
    if(T_COST)
      set_tests_properties(${entry} PROPERTIES COST ${T_COST})
    endif()
  endforeach()
endfunction()

# The tests known to take long, for the first run of a fresh build (see COST above); CTest
# keeps the real times after that. tools/test lists the ten slowest of each run.
function(vorlane_test_costs)
  foreach(pair ${ARGN})
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 cost)
    if(TEST ${name})
      set_tests_properties(${name} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# vorlane_tests builds what the suite runs and nothing else (no benches, no screenshot tool):
# the sanitizer build needs no more. Call once every test has been added.
function(vorlane_add_tests_target)
  get_property(programs GLOBAL PROPERTY vorlane_test_programs)
  add_custom_target(vorlane_tests)
  add_dependencies(vorlane_tests ${programs})
  foreach(extra vorlane_translations vorlane_help vorlane_flot)
    if(TARGET ${extra})
      add_dependencies(vorlane_tests ${extra})
    endif()
  endforeach()
endfunction()
