# Bus layer tests: frames and checksums, the serial transport and the bus commands
# over real pseudo-terminals, and a bounded run of the receiver fuzz target.
vorlane_add_test(NAME tst_bus_frame SOURCES tst_bus_frame.cpp LIBS vorlane_bus)
vorlane_add_test(NAME tst_bus_transport SOURCES tst_bus_transport.cpp tst_bus_pty.h LIBS vorlane_bus)
vorlane_add_test(NAME tst_bus_commands SOURCES tst_bus_commands.cpp tst_bus_pty.h LIBS vorlane_bus)
vorlane_add_test(NAME tst_bus_fuzz SOURCES tst_bus_fuzz.cpp fuzz/fuzz_receiver.cpp LIBS vorlane_bus)
