# The window's translations: complete for today's sources and true to what the program fills in.
if(TARGET vorlane_translations)
  vorlane_add_test(NAME tst_translations SOURCES tst_translations.cpp LIBS Qt6::Core)
  string(REPLACE ";" "|" ts_files "${VORLANE_TS_FILES}")
  string(REPLACE ";" "|" lupdate_options "${VORLANE_LUPDATE_OPTIONS}")
  target_compile_definitions(tst_translations PRIVATE
    LUPDATE_PATH="$<TARGET_FILE:Qt6::lupdate>"
    LUPDATE_INPUTS="${VORLANE_LUPDATE_INPUTS}"
    LUPDATE_OPTIONS="${lupdate_options}"
    TS_FILES="${ts_files}")
endif()
