# Parameter table and conversions
vorlane_add_test(NAME tst_parameters SOURCES tst_parameters.cpp LIBS vorlane_params)
