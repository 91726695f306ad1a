# The colouring program's folder: beside the executable in bin/ lie the settings file, the
# templates folder "predlohy/" with the sample pictures, and the empty work folder "temp/".
# The install puts the same beside the installed executable.

set(PINSOLA_SETTINGS_FILE ${PROJECT_SOURCE_DIR}/resources/nastaveni.ini)
configure_file(${PINSOLA_SETTINGS_FILE} ${PINSOLA_BIN_DIR}/nastaveni.ini COPYONLY)
install(FILES ${PINSOLA_SETTINGS_FILE} DESTINATION .)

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

install(FILES ${sample_files} DESTINATION predlohy)
install(DIRECTORY DESTINATION temp)
