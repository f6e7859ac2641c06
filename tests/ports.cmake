# Serial ports and the link: permission help for a port the test user may not open (checked
# as another user), and link health.
vorlane_add_test(NAME tst_portpermission SOURCES tst_portpermission.cpp
                 LIBS vorlane_comm vorlane_sim Qt6::Core)
target_compile_definitions(tst_portpermission PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_portpermission vorlanectl)

# Link health: figures over a sliding window, counted by the worker from its own exchanges.
vorlane_add_test(NAME tst_linkhealth SOURCES tst_linkhealth.cpp tst_connection_fixture.h
                 LIBS vorlane_comm vorlane_sim)
