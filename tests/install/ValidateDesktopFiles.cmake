# Installs the system layout into PREFIX from BUILD_DIR and checks the installed desktop entries
# and AppStream metainfo: any error or warning fails, hints and infos do not.
# cmake -DBUILD_DIR=... -DPREFIX=... -P ValidateDesktopFiles.cmake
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
