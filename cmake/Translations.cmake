# Each program's texts are translated in translations/<program>_<language>.ts, one file per
# language; adding such a file is all a new language needs. The `update_translations` target
# brings every .ts up to date with the sources (lupdate); the build compiles them (lrelease) into
# bin/translations/, which is also where the portable folder keeps them; the system layout puts
# them in share/<program>/translations/.
#
# translations/source/<program>.ts, if there is one, holds the source texts' own plural forms
# (the source language's forms of each %n text) and is built into the program.
#
# pinsola_translations(<program> <target> PACKAGE <package> DIRS <folders> INCLUDES <roots>): the
# catalogues of <program>, whose texts are in the .cpp and .h files under <folders>, which include
# headers from <roots>; <target> builds them and carries the built-in plural forms; <package>
# installs them.
set(PINSOLA_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
function(pinsola_translations program target)
  cmake_parse_arguments(T "" "PACKAGE" "DIRS;INCLUDES" ${ARGN})
  set(sources)
  foreach(dir ${T_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  # For the pseudo-language test, which extracts the same texts.
  set_property(GLOBAL PROPERTY PINSOLA_TEXT_SOURCES_${program} ${sources})
  set_property(GLOBAL PROPERTY PINSOLA_TEXT_INCLUDES_${program} ${T_INCLUDES})

  file(GLOB catalogues CONFIGURE_DEPENDS ${PINSOLA_TRANSLATIONS_DIR}/${program}_*.ts)
  if(catalogues)
    set_source_files_properties(${catalogues} PROPERTIES OUTPUT_LOCATION
                                ${PINSOLA_BIN_DIR}/translations)
    qt_add_translations(${target} TS_FILES ${catalogues} SOURCES ${sources}
                        INCLUDE_DIRECTORIES ${T_INCLUDES}
                        LUPDATE_OPTIONS -locations none QM_FILES_OUTPUT_VARIABLE qm_files)
    pinsola_install_portable(FILES ${qm_files} DESTINATION translations)
    pinsola_install_system(${T_PACKAGE} FILES ${qm_files} DESTINATION share/${program}/translations)
  endif()

  set(plurals ${PINSOLA_TRANSLATIONS_DIR}/source/${program}.ts)
  if(EXISTS ${plurals})
    # Not qt_add_lrelease: it would name a second ${target}_lrelease beside the catalogues' one.
    set(plural_dir ${CMAKE_CURRENT_BINARY_DIR}/source_plurals)
    set(plural_qm ${plural_dir}/${program}.qm)
    add_custom_command(
      OUTPUT ${plural_qm}
      COMMAND Qt6::lrelease -silent ${plurals} -qm ${plural_qm}
      DEPENDS ${plurals}
      VERBATIM)
    qt_add_resources(${target} ${target}_source_plurals PREFIX /translations/source
                     BASE ${plural_dir} FILES ${plural_qm})
  endif()
endfunction()
