# Installs the system layout into PREFIX from BUILD_DIR and checks the installed desktop entries
# and AppStream metainfo: any error or warning fails, hints and infos do not; and each carries its
# texts in every one of LANGUAGES (separated by commas).
# cmake -DBUILD_DIR=... -DPREFIX=... -DLANGUAGES=... -P ValidateDesktopFiles.cmake
file(REMOVE_RECURSE ${PREFIX})
foreach(component pinsola chromik)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component ${component}
    OUTPUT_QUIET
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing ${component} failed")
  endif()
endforeach()

# Runs a validator on each file; findings is a regular expression for the lines that fail.
function(validate glob expected_count findings)
  file(GLOB files ${PREFIX}/${glob})
  list(LENGTH files count)
  if(NOT count EQUAL expected_count)
    message(SEND_ERROR "${count} files match ${glob}, expected ${expected_count}")
  endif()
  foreach(file IN LISTS files)
    execute_process(
      COMMAND ${ARGN} ${file}
      OUTPUT_VARIABLE output
      ERROR_VARIABLE output
      RESULT_VARIABLE result)
    message(STATUS "${ARGN} ${file}: exit status ${result}\n${output}")
    if(NOT result EQUAL 0 OR output MATCHES "${findings}")
      message(SEND_ERROR "${file} does not validate")
    endif()
  endforeach()
endfunction()

validate(share/applications/*.desktop 4 ": (error|warning):" desktop-file-validate)
validate(share/metainfo/*.metainfo.xml 3 "(^|\n)[EW]:" appstreamcli validate --no-net)

# Every text of the entry or the metainfo in each language.
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
function(require_languages glob)
  file(GLOB files ${PREFIX}/${glob})
  foreach(file IN LISTS files)
    file(READ ${file} text)
    foreach(language IN LISTS LANGUAGES)
      foreach(form IN LISTS ARGN)
        string(REPLACE "@" "${language}" wanted "${form}")
        string(FIND "${text}" "${wanted}" at)
        if(at EQUAL -1)
          message(SEND_ERROR "${file} lacks ${wanted}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
require_languages(share/applications/*.desktop "\nName[@]=" "\nGenericName[@]="
                  "\nComment[@]=" "\nKeywords[@]=")
require_languages(share/metainfo/*.metainfo.xml "<name xml:lang=\"@\">"
                  "<summary xml:lang=\"@\">" "<p xml:lang=\"@\">")
