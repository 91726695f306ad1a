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
  # lupdate's list of the texts' sources and include roots, for the completeness check and for
  # the pseudo-language test, which extract the same texts.
  list(TRANSFORM T_INCLUDES PREPEND -I OUTPUT_VARIABLE include_lines)
  list(JOIN sources "\n" source_lines)
  list(JOIN include_lines "\n" include_lines)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_texts.lst)
  file(WRITE ${list_file} "${include_lines}\n${source_lines}\n")
  set_property(GLOBAL PROPERTY PINSOLA_TEXT_SOURCES_${program} ${sources})
  set_property(GLOBAL PROPERTY PINSOLA_TEXT_LIST_${program} ${list_file})

  file(GLOB catalogues CONFIGURE_DEPENDS ${PINSOLA_TRANSLATIONS_DIR}/${program}_*.ts)
  if(catalogues)
    # The build fails on a catalogue that lacks a text of the sources, or keeps one they lost:
    # lupdate brings copies up to date, and catalogue_check finds what that left unfinished.
    set(check_dir ${CMAKE_CURRENT_BINARY_DIR}/catalogue_check)
    set(copies)
    foreach(catalogue ${catalogues})
      get_filename_component(name ${catalogue} NAME)
      list(APPEND copies ${check_dir}/${name})
    endforeach()
    set(stamp ${check_dir}/${program}.complete)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${check_dir}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${check_dir}
      COMMAND ${CMAKE_COMMAND} -E copy ${catalogues} ${check_dir}
      COMMAND Qt6::lupdate -silent -locations none @${list_file} -ts ${copies}
      COMMAND catalogue_check ${stamp} ${copies}
      DEPENDS ${catalogues} ${sources} ${list_file} catalogue_check
      COMMENT "Checking that the ${program} catalogues are complete"
      VERBATIM)
    add_custom_target(${program}_catalogues_complete ALL DEPENDS ${stamp})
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

# Menu entries and AppStream metainfo carry their translations from translations/desktop/<lang>.po,
# one file per language listed in its LINGUAS, whose texts desktop.pot gathers (see README.md).
find_program(PINSOLA_MSGFMT msgfmt REQUIRED)
find_program(PINSOLA_MSGMERGE msgmerge REQUIRED)
find_program(PINSOLA_MSGATTRIB msgattrib REQUIRED)
find_program(PINSOLA_XGETTEXT xgettext REQUIRED)
set(PINSOLA_DESKTOP_PO_DIR ${PINSOLA_TRANSLATIONS_DIR}/desktop)
file(STRINGS ${PINSOLA_DESKTOP_PO_DIR}/LINGUAS PINSOLA_DESKTOP_LANGUAGES REGEX "^[^#]")

# pinsola_translated_metadata(<template> <output>): <output> from <template>.in with every
# language's Name[xx]=, Comment[xx]=, ... (a .desktop file) or xml:lang texts (a .metainfo.xml).
function(pinsola_translated_metadata template output)
  if(template MATCHES "\\.desktop\\.in$")
    set(mode --desktop)
  else()
    set(mode --xml)
  endif()
  set(po_files ${PINSOLA_DESKTOP_LANGUAGES})
  list(TRANSFORM po_files PREPEND ${PINSOLA_DESKTOP_PO_DIR}/)
  list(TRANSFORM po_files APPEND .po)
  set_property(GLOBAL APPEND PROPERTY PINSOLA_METADATA_TEMPLATES ${template})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${PINSOLA_MSGFMT} ${mode} --template=${template} -d ${PINSOLA_DESKTOP_PO_DIR}
            -o ${output}
    DEPENDS ${template} ${po_files} ${PINSOLA_DESKTOP_PO_DIR}/LINGUAS
    VERBATIM)
endfunction()

# After every template is known: the build fails while a .po is not complete, and
# update_desktop_translations brings desktop.pot and every .po up to date with the templates.
function(pinsola_desktop_translation_targets)
  get_property(templates GLOBAL PROPERTY PINSOLA_METADATA_TEMPLATES)
  set(po_files ${PINSOLA_DESKTOP_LANGUAGES})
  list(TRANSFORM po_files PREPEND ${PINSOLA_DESKTOP_PO_DIR}/)
  list(TRANSFORM po_files APPEND .po)
  list(JOIN templates "," template_list)
  list(JOIN PINSOLA_DESKTOP_LANGUAGES "," language_list)
  set(stamp ${CMAKE_BINARY_DIR}/desktop_catalogues/complete)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${PINSOLA_XGETTEXT} -DMSGMERGE=${PINSOLA_MSGMERGE}
            -DMSGATTRIB=${PINSOLA_MSGATTRIB} -DTEMPLATES=${template_list}
            -DPO_DIR=${PINSOLA_DESKTOP_PO_DIR} -DLANGUAGES=${language_list}
            -DWORK_DIR=${CMAKE_BINARY_DIR}/desktop_catalogues/check -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckDesktopCatalogues.cmake
    DEPENDS ${templates} ${po_files} ${PINSOLA_DESKTOP_PO_DIR}/LINGUAS
            ${PROJECT_SOURCE_DIR}/cmake/CheckDesktopCatalogues.cmake
    COMMENT "Checking that the menu entries' and metainfo's catalogues are complete"
    VERBATIM)
  add_custom_target(desktop_catalogues_complete ALL DEPENDS ${stamp})

  set(pot ${PINSOLA_DESKTOP_PO_DIR}/desktop.pot)
  set(merges)
  foreach(po ${po_files})
    list(APPEND merges COMMAND ${PINSOLA_MSGMERGE} --quiet --update --backup=none ${po} ${pot})
  endforeach()
  add_custom_target(update_desktop_translations
    COMMAND ${PINSOLA_XGETTEXT} --from-code=UTF-8 --package-name=pinsola -o ${pot} ${templates}
    ${merges}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
endfunction()
