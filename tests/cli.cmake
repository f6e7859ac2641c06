# vorlanectl end to end against the simulated drive bus.
vorlane_add_test(NAME tst_cli SOURCES tst_cli.cpp LIBS vorlane_sim vorlane_params Qt6::Core)
target_compile_definitions(tst_cli PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_cli vorlanectl)
vorlane_add_test(NAME tst_cli_text SOURCES tst_cli_text.cpp LIBS vorlane_cli)
vorlane_add_test(NAME tst_cli_state SOURCES tst_cli_state.cpp
  LIBS vorlane_sim vorlane_comm Qt6::Core)
target_compile_definitions(tst_cli_state PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_cli_state vorlanectl)
# capture --stimulus: the drive's test stimulus during a capture, always switched off again.
vorlane_add_test(NAME tst_cli_stimulus SOURCES tst_cli_stimulus.cpp tst_connection_fixture.h
  LIBS vorlane_sim vorlane_comm Qt6::Core)
target_compile_definitions(tst_cli_stimulus PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_cli_stimulus vorlanectl)
# Every drive of a machine: backup, diff, restore and the bus overview, against several drives.
vorlane_add_test(NAME tst_cli_machine SOURCES tst_cli_machine.cpp tst_cli_support.h tst_smallfs.h
  LIBS vorlane_sim vorlane_bus Qt6::Core)
target_compile_definitions(tst_cli_machine PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_cli_machine vorlanectl)
# tune: the tuning assistant against simulated plants, stopped and put back in every way.
vorlane_add_test(NAME tst_cli_tune SOURCES tst_cli_tune.cpp tst_connection_fixture.h
  LIBS vorlane_sim vorlane_comm Qt6::Core PARTS targets stops edges)
target_compile_definitions(tst_cli_tune PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_cli_tune vorlanectl)
# The tuning assistant's decisions without a drive: bounds, judgement, search.
vorlane_add_test(NAME tst_tuning SOURCES tst_tuning.cpp LIBS vorlane_tuning)
