# Simulated drive bus: the drive side against hand-built frames, and the bus layer end to end.
vorlane_add_test(NAME tst_sim SOURCES tst_sim.cpp tst_sim_support.h LIBS vorlane_sim)
target_include_directories(tst_sim PRIVATE ${PROJECT_SOURCE_DIR}/bus)
