# Fault history and readings record (no bus).
vorlane_add_test(NAME tst_monitor SOURCES tst_monitor.cpp LIBS vorlane_monitor)
# vorlanectl monitor and capture --metrics run as processes against a simulated drive.
if(TARGET vorlanectl)
  vorlane_add_test(NAME tst_cli_monitor SOURCES tst_cli_monitor.cpp tst_cli_support.h
                   LIBS vorlane_sim vorlane_monitor vorlane_bus Qt6::Core)
  target_compile_definitions(tst_cli_monitor PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
  add_dependencies(tst_cli_monitor vorlanectl)
endif()
