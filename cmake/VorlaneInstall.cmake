# Where an installed Vorlane lives. The window looks for its "help" and "flot" folders beside
# its own program file, so it is installed into a folder of its own with a link in the program
# path; the folders themselves live under the data directory and are linked in beside it.
include(GNUInstallDirs)
set(VORLANE_INSTALL_APPDIR lib/vorlane)
set(VORLANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vorlane)
# The package's version: the program's "1.10.0-BETA1" written so that it sorts before 1.10.0.
set(VORLANE_PACKAGE_VERSION 1.10.0~beta1)

# Installs a link NAME in DESTINATION pointing at TARGET (a path relative to DESTINATION).
function(vorlane_install_link DESTINATION NAME TARGET)
  install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DESTINATION}\")
    file(MAKE_DIRECTORY \"\${dir}\")
    file(CREATE_LINK \"${TARGET}\" \"\${dir}/${NAME}\" SYMBOLIC)")
endfunction()

# vorlane_install_beside_program(FOLDER) installs FOLDER (a build or source folder) so that the
# installed window finds it beside itself under its own name.
function(vorlane_install_beside_program folder)
  get_filename_component(name "${folder}" NAME)
  install(DIRECTORY "${folder}" DESTINATION ${VORLANE_INSTALL_DATADIR})
  vorlane_install_link(${VORLANE_INSTALL_APPDIR} ${name} ../../${VORLANE_INSTALL_DATADIR}/${name})
endfunction()
