# Main window tests: the real window offscreen, against the simulated drive bus where needed.
if(TARGET vorlane_ui)
  vorlane_add_test(NAME tst_mwports SOURCES tst_mwports.cpp LIBS vorlane_ui GUI TIMEOUT 120)
  vorlane_add_test(NAME tst_mwbinding SOURCES tst_mwbinding.cpp tst_mwsupport.h LIBS vorlane_ui GUI TIMEOUT 180)
  vorlane_add_test(NAME tst_mwunits SOURCES tst_mwunits.cpp tst_mwsupport.h LIBS vorlane_ui GUI TIMEOUT 180)
endif()
if(TARGET vorlane_ui AND TARGET vorlane_sim)
  vorlane_add_test(NAME tst_mwconnect SOURCES tst_mwconnect.cpp tst_mwsupport.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 240)
endif()
