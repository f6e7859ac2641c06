# The readings chart's data fed by a simulated drive's polls, its gaps, marks and export.
vorlane_add_test(NAME tst_trend SOURCES tst_trend.cpp tst_connection_fixture.h tst_smallfs.h
                 LIBS vorlane_trend vorlane_comm vorlane_sim)
