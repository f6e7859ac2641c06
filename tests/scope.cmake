# Scope capture arithmetic, graph page and CSV (no bus, no window).
vorlane_add_test(NAME tst_scope_capture SOURCES tst_scope_capture.cpp scope_fixture.h LIBS vorlane_scope)
vorlane_add_test(NAME tst_scope_export SOURCES tst_scope_export.cpp scope_fixture.h LIBS vorlane_scope)
# The graph page rendered with the web engine and saved as a picture.
vorlane_add_test(NAME tst_scope_image SOURCES tst_scope_image.cpp scope_fixture.h
                 LIBS vorlane_scope_image vorlane_params GUI)
# The worker's capture tasks against the simulated drive.
vorlane_add_test(NAME tst_connection_scope SOURCES tst_connection_scope.cpp tst_connection_fixture.h
                 LIBS vorlane_comm vorlane_sim)
# The window's capture box, graph page, its links and export, against the simulated drive.
if(TARGET vorlane_ui)
  vorlane_add_test(NAME tst_mwscope SOURCES tst_mwscope.cpp tst_mwsupport.h tst_websupport.h
                   LIBS vorlane_ui vorlane_sim GUI TIMEOUT 300)
endif()
# vorlanectl capture against the simulated drive.
if(TARGET vorlanectl)
  vorlane_add_test(NAME tst_cli_capture SOURCES tst_cli_capture.cpp tst_websupport.h tst_smallfs.h
                   LIBS vorlane_sim vorlane_bus vorlane_scope Qt6::WebEngineWidgets GUI)
  target_compile_definitions(tst_cli_capture PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
  add_dependencies(tst_cli_capture vorlanectl)
endif()
# The simulated drive's scope.
vorlane_add_test(NAME tst_sim_scope SOURCES tst_sim_scope.cpp tst_sim_support.h LIBS vorlane_sim)
target_include_directories(tst_sim_scope PRIVATE ${PROJECT_SOURCE_DIR}/bus)
# The same on a screen scaled 2x: the picture is still at most 1100 pixels wide.
add_test(NAME tst_scope_image_scaled COMMAND tst_scope_image)
get_test_property(tst_scope_image ENVIRONMENT scope_image_env)
set_tests_properties(tst_scope_image_scaled PROPERTIES
                     ENVIRONMENT "${scope_image_env};QT_SCALE_FACTOR=2" TIMEOUT 300)
