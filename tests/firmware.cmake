# Firmware: the file reader, the installation through the worker against the simulated
# bootloader, a bounded run of the reader's fuzz target, and the upgrade dialog of the window.
vorlane_add_test(NAME tst_firmware_file SOURCES tst_firmware_file.cpp tst_firmware_builder.h
                 LIBS vorlane_firmware vorlane_sim)
vorlane_add_test(NAME tst_firmware_install SOURCES tst_firmware_install.cpp
                 tst_connection_fixture.h tst_firmware_builder.h LIBS vorlane_comm vorlane_sim)
vorlane_add_test(NAME tst_firmware_fuzz SOURCES tst_firmware_fuzz.cpp fuzz/fuzz_qmf.cpp
                 tst_firmware_builder.h LIBS vorlane_firmware vorlane_sim)
if(TARGET vorlane_ui)
  vorlane_add_test(NAME tst_mwfirmware SOURCES tst_mwfirmware.cpp tst_mwsupport.h
                   tst_firmware_builder.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 240)
endif()
if(TARGET vorlanectl)
  # In parts, as its source lists them: each installation pays the program's pauses.
  vorlane_add_test(NAME tst_cli_flash SOURCES tst_cli_flash.cpp tst_firmware_builder.h tst_smallfs.h
                   tst_parts.h LIBS vorlane_sim vorlane_bus Qt6::Core
                   PARTS bootloader restart backup again)
  target_compile_definitions(tst_cli_flash PRIVATE VORLANECTL_PATH="$<TARGET_FILE:vorlanectl>")
  add_dependencies(tst_cli_flash vorlanectl)
endif()
