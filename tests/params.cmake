# Parameter table and conversions
vorlane_add_test(NAME tst_parameters SOURCES tst_parameters.cpp LIBS vorlane_params)
# Settings files, without a bus
vorlane_add_test(NAME tst_settingsfile SOURCES tst_settingsfile.cpp tst_drc_builder.h tst_smallfs.h
                 LIBS vorlane_params)
