# Main window tests: the real window offscreen, against the simulated drive bus where needed.
if(TARGET vorlane_ui AND TARGET vorlane_sim)
  foreach(t tst_mwports tst_mwshell tst_mwbinding tst_mwunits tst_mwmessages tst_mwstatus)
    vorlane_add_test(NAME ${t} SOURCES ${t}.cpp tst_mwsupport.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 180)
  endforeach()
  foreach(t tst_mwconnect tst_mwapply)
    vorlane_add_test(NAME ${t} SOURCES ${t}.cpp tst_mwsupport.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 240)
  endforeach()
endif()
