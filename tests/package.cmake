# The Debian package: built with CPack from the install rules, unpacked and run.
vorlane_add_test(NAME tst_package SOURCES tst_package.cpp LIBS Qt6::Core)
target_compile_definitions(tst_package PRIVATE
  CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
  CPACK_CONFIG="${CMAKE_BINARY_DIR}/CPackConfig.cmake"
  CMAKE_COMMAND="${CMAKE_COMMAND}"
  BUILD_DIR="${CMAKE_BINARY_DIR}"
  WINDOW_BUILD_DIR="$<TARGET_FILE_DIR:vorlane>")
add_dependencies(tst_package vorlane vorlanectl vorlane-drivesim vorlane_manpages)
if(TARGET vorlane_help)
  add_dependencies(tst_package vorlane_help)
endif()
