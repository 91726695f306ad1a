# Fails when a language's .po lacks a text of the menu entries or metainfo, keeps one they no
# longer have, or marks one fuzzy: the templates' texts are extracted afresh and merged into a
# copy of each .po, which must then hold nothing untranslated, fuzzy or obsolete.
# cmake -DXGETTEXT=... -DMSGMERGE=... -DMSGATTRIB=... -DTEMPLATES=a;b -DPO_DIR=... -DLANGUAGES=a;b
#       -DWORK_DIR=... -DSTAMP=... -P CheckDesktopCatalogues.cmake
string(REPLACE "," ";" TEMPLATES "${TEMPLATES}")
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(pot ${WORK_DIR}/desktop.pot)
execute_process(COMMAND ${XGETTEXT} --from-code=UTF-8 --omit-header -o ${pot} ${TEMPLATES}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext could not read the menu entries and metainfo")
endif()
set(faults "")
foreach(language IN LISTS LANGUAGES)
  set(po ${PO_DIR}/${language}.po)
  set(merged ${WORK_DIR}/${language}.po)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching ${po} ${pot} -o ${merged}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(APPEND faults "${po}: cannot be merged\n")
    continue()
  endif()
  foreach(kind untranslated only-fuzzy only-obsolete)
    execute_process(COMMAND ${MSGATTRIB} --${kind} --no-wrap ${merged}
                    OUTPUT_VARIABLE found)
    # Every message but the header, whose msgid is empty.
    string(REGEX MATCHALL "\n(#~ )?msgid \"[^\n]+" ids "\n${found}")
    list(FILTER ids EXCLUDE REGEX "msgid \"\"$")
    foreach(id IN LISTS ids)
      string(STRIP "${id}" id)
      string(APPEND faults "${po}: ${kind}: ${id}\n")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}Update translations/desktop/desktop.pot and the .po files "
                      "(the update_desktop_translations target) and finish them.")
endif()
file(TOUCH ${STAMP})
