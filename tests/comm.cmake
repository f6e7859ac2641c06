# Communication worker: queue rules, version gate, error report (no bus) ...
vorlane_add_test(NAME tst_connection_queue SOURCES tst_connection_queue.cpp LIBS vorlane_comm)
vorlane_add_test(NAME tst_connection_gate SOURCES tst_connection_gate.cpp LIBS vorlane_comm)
vorlane_add_test(NAME tst_connection_report SOURCES tst_connection_report.cpp LIBS vorlane_comm)
