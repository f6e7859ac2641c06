# Installs the adapters' udev rule where udev reads it, whatever the install prefix (run by
# cmake --install and by cpack; VORLANE_UDEV_RULE names the rule): /usr/lib/udev/rules.d for an
# install into /usr, as the package does, and /etc/udev/rules.d, the administrator's folder,
# for any other prefix. Where that folder cannot be written (an install into a home folder
# without root), the install goes on and says how to put the rule in place.
string(REGEX REPLACE "/+$" "" prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix STREQUAL "/usr")
  set(rules_dir /usr/lib/udev/rules.d)
else()
  set(rules_dir /etc/udev/rules.d)
endif()
set(target "$ENV{DESTDIR}${rules_dir}")
get_filename_component(rule_name "${VORLANE_UDEV_RULE}" NAME)
execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${target}"
                RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
set(probe "${target}/.${rule_name}.probe")
if(made EQUAL 0)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${probe}"
                  RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE "${probe}")
endif()
if(NOT made EQUAL 0)
  message(WARNING "The udev rule for the bus adapters was not installed: ${target} cannot be "
                  "written. As root: install -m 644 ${VORLANE_UDEV_RULE} ${rules_dir}/")
  return()
endif()
file(INSTALL DESTINATION "${rules_dir}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${VORLANE_UDEV_RULE}")
