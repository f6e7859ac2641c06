# Scope capture arithmetic, graph page and CSV (no bus, no window).
vorlane_add_test(NAME tst_scope_capture SOURCES tst_scope_capture.cpp scope_fixture.h LIBS vorlane_scope)
vorlane_add_test(NAME tst_scope_export SOURCES tst_scope_export.cpp scope_fixture.h LIBS vorlane_scope)
# The graph page rendered with the web engine and saved as a picture.
vorlane_add_test(NAME tst_scope_image SOURCES tst_scope_image.cpp scope_fixture.h
                 LIBS vorlane_scope_image vorlane_params GUI)
