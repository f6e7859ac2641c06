# Serial-port permission help: a port the test user may not open, checked as another user.
vorlane_add_test(NAME tst_portpermission SOURCES tst_portpermission.cpp
                 LIBS vorlane_comm vorlane_sim Qt6::Core)
target_compile_definitions(tst_portpermission PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
add_dependencies(tst_portpermission vorlanectl)
