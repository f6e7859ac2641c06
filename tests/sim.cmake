# Simulated drive bus: the drive side against hand-built frames, and the bus layer end to end.
vorlane_add_test(NAME tst_sim SOURCES tst_sim.cpp tst_sim_support.h LIBS vorlane_sim)
target_include_directories(tst_sim PRIVATE ${PROJECT_SOURCE_DIR}/bus)
vorlane_add_test(NAME tst_sim_live SOURCES tst_sim_live.cpp tst_sim_support.h LIBS vorlane_sim)
target_include_directories(tst_sim_live PRIVATE ${PROJECT_SOURCE_DIR}/bus)

vorlane_add_test(NAME tst_bus_sim SOURCES tst_bus_sim.cpp LIBS vorlane_sim vorlane_bus Qt6::Core)
add_dependencies(tst_bus_sim vorlane-drivesim)
target_compile_definitions(tst_bus_sim PRIVATE VORLANE_DRIVESIM="$<TARGET_FILE:vorlane-drivesim>")
# The simulated plants: what each setting and gain does, and a sweep of the velocity gain on
# each plant going slow, good, ringing, fault.
vorlane_add_test(NAME tst_sim_plant SOURCES tst_sim_plant.cpp LIBS vorlane_sim)
target_include_directories(tst_sim_plant PRIVATE ${PROJECT_SOURCE_DIR}/bus)
vorlane_add_test(NAME tst_sim_sweep SOURCES tst_sim_sweep.cpp LIBS vorlane_sim vorlane_analysis)
target_include_directories(tst_sim_sweep PRIVATE ${PROJECT_SOURCE_DIR}/bus)
