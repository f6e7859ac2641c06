# Step response figures: synthetic responses with known answers, a capture of the simulated
# drive's test stimulus, and the figures as page table, text and JSON.
vorlane_add_test(NAME tst_step_response SOURCES tst_step_response.cpp tst_connection_fixture.h
                 scope_fixture.h LIBS vorlane_analysis vorlane_comm vorlane_sim)
