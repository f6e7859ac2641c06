# Each fuzz target replays its kept corpus (tests/fuzz/corpus/<target>/).
function(vorlane_add_fuzz_replay target)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  vorlane_add_test(NAME tst_fuzz_${target} SOURCES tst_fuzz_replay.cpp fuzz/fuzz_${target}.cpp
                   LIBS ${F_LIBS})
  target_compile_definitions(tst_fuzz_${target} PRIVATE
    FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target}")
endfunction()

vorlane_add_fuzz_replay(receiver LIBS vorlane_bus)
vorlane_add_fuzz_replay(request_parser LIBS vorlane_sim vorlane_bus)
vorlane_add_fuzz_replay(sim_bus LIBS vorlane_sim vorlane_bus)
vorlane_add_fuzz_replay(drc LIBS vorlane_params vorlane_bus)
vorlane_add_fuzz_replay(qmf LIBS vorlane_firmware)
