# Number fields of the window in several number formats.
if(TARGET vorlane_ui)
  vorlane_add_test(NAME tst_numberinput SOURCES tst_numberinput.cpp tst_keyboard.h LIBS vorlane_ui GUI)
endif()
# Main window tests: the real window offscreen, against the simulated drive bus where needed.
if(TARGET vorlane_ui AND TARGET vorlane_sim)
  foreach(t tst_mwports tst_mwshell tst_mwbinding tst_mwunits tst_mwmessages tst_mwstatus tst_mwfiles
          tst_mwmonitor tst_mwcompare tst_mwmachine
          tst_mwtrend tst_mwtuning)
    vorlane_add_test(NAME ${t} SOURCES ${t}.cpp tst_mwsupport.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 180)
  endforeach()
  foreach(t tst_mwconnect tst_mwapply tst_mwadapter)
    vorlane_add_test(NAME ${t} SOURCES ${t}.cpp tst_mwsupport.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 240)
  endforeach()
  # Faults of the simulated bus at chosen exchanges, through the window: one entry for each
  # phase on each column (a model, the echoing line, several parameters per exchange).
  set(campaign_parts "")
  foreach(phase connect readall apply poll)
    foreach(column varo pelton echo)
      list(APPEND campaign_parts ${phase}-${column})
    endforeach()
  endforeach()
  # Several parameters per exchange: the read of all parameters and the apply.
  list(APPEND campaign_parts readall-batched apply-batched)
  vorlane_add_test(NAME tst_fault_campaign SOURCES tst_fault_campaign.cpp tst_mwsupport.h
    tst_parts.h LIBS vorlane_ui vorlane_sim GUI TIMEOUT 300 COST 25 PARTS ${campaign_parts})
endif()
# The window in German and Finnish, with the translations built beside the program.
if(TARGET vorlane_ui AND TARGET vorlane_sim AND TARGET vorlane_translations)
  vorlane_add_test(NAME tst_mwlanguage SOURCES tst_mwlanguage.cpp tst_mwsupport.h tst_keyboard.h
    LIBS vorlane_ui vorlane_sim GUI TIMEOUT 300)
  target_compile_definitions(tst_mwlanguage PRIVATE TRANSLATIONS_DIR="${VORLANE_TRANSLATIONS_BUILD_DIR}")
  add_dependencies(tst_mwlanguage vorlane_translations)
endif()
# The help pane against a loopback documentation site and the offline guide beside the program.
if(TARGET vorlane_ui AND TARGET vorlane_sim AND TARGET vorlane_help)
  vorlane_add_test(NAME tst_mwhelp SOURCES tst_mwhelp.cpp tst_mwsupport.h tst_httpserver.h
    LIBS vorlane_ui vorlane_sim GUI TIMEOUT 240)
  target_compile_definitions(tst_mwhelp PRIVATE VORLANE_HELP_BUILD_DIR="${VORLANE_HELP_BUILD_DIR}")
  add_dependencies(tst_mwhelp vorlane_help)
endif()
