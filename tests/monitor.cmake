# Fault history and readings record (no bus).
vorlane_add_test(NAME tst_monitor SOURCES tst_monitor.cpp LIBS vorlane_monitor)
