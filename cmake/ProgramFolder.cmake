# The colouring program's folder: beside the executable in bin/ lie the settings file, the
# templates folder "predlohy/" with the sample pictures, and the empty work folder "temp/".
# The portable install puts the same beside the installed executable; the system layout puts
# the settings and the samples under share/pinsola/.

set(PINSOLA_SETTINGS_FILE ${PROJECT_SOURCE_DIR}/resources/nastaveni.ini)
configure_file(${PINSOLA_SETTINGS_FILE} ${PINSOLA_BIN_DIR}/nastaveni.ini COPYONLY)
pinsola_install_portable(FILES ${PINSOLA_SETTINGS_FILE} DESTINATION .)
pinsola_install_system(pinsola FILES ${PINSOLA_SETTINGS_FILE} DESTINATION share/pinsola)

# The file names make_samples writes.
set(sample_names auto.bmp domek.bmp kocka.bmp kvetina.bmp motyl.bmp ryba.bmp)
list(TRANSFORM sample_names PREPEND ${PINSOLA_BIN_DIR}/predlohy/ OUTPUT_VARIABLE sample_files)

add_custom_command(
    OUTPUT ${sample_files}
    COMMAND make_samples ${PINSOLA_BIN_DIR}/predlohy
    DEPENDS make_samples
    COMMENT "Drawing the sample pictures"
    VERBATIM)
add_custom_command(
    OUTPUT ${PINSOLA_BIN_DIR}/temp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PINSOLA_BIN_DIR}/temp
    VERBATIM)
add_custom_target(pinsola_samples ALL DEPENDS ${sample_files} ${PINSOLA_BIN_DIR}/temp)

pinsola_install_portable(FILES ${sample_files} DESTINATION predlohy)
pinsola_install_portable(DIRECTORY DESTINATION temp)
pinsola_install_system(pinsola FILES ${sample_files} DESTINATION share/pinsola/predlohy)
pinsola_packaged(pinsola_samples)
