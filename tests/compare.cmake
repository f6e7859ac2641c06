# Settings files compared with a drive's parameters or with each other.
vorlane_add_test(NAME tst_settings_diff SOURCES tst_settings_diff.cpp tst_drc_builder.h
                 LIBS vorlane_compare)
# vorlanectl diff run as a process against a simulated drive.
if(TARGET vorlanectl)
  vorlane_add_test(NAME tst_cli_diff SOURCES tst_cli_diff.cpp tst_cli_support.h
                   LIBS vorlane_sim vorlane_params Qt6::Core)
  target_compile_definitions(tst_cli_diff PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
  add_dependencies(tst_cli_diff vorlanectl)
endif()
