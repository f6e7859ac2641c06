# Device state texts and readings, without a bus.
vorlane_add_test(NAME tst_status SOURCES tst_status.cpp LIBS vorlane_status)
