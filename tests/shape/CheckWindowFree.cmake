# Builds each probe in PROBES, which must fail because the header it includes is out of reach, and
# lists the symbols of each library in LIBRARIES, none of which may come from Qt Widgets. Both
# lists are separated by commas.
string(REPLACE "," ";" probes "${PROBES}")
foreach(probe IN LISTS probes)
  file(STRINGS "${PROBE_DIR}/${probe}.cpp" include REGEX "^#include [<\"]")
  string(REGEX REPLACE "^#include [<\"]([^>\"]+)[>\"].*" "\\1" header "${include}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target shape_probe_${probe}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${probe} compiled, but ${header} must be out of reach")
  endif()
  if(NOT output MATCHES "${header}: No such file")
    message(FATAL_ERROR "${probe} failed for another reason than a missing ${header}:\n${output}")
  endif()
endforeach()

string(REPLACE "," ";" libraries "${LIBRARIES}")
foreach(library IN LISTS libraries)
  execute_process(COMMAND nm -C ${library} RESULT_VARIABLE result OUTPUT_VARIABLE symbols)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm could not read ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]*(QWidget|QApplication|QMainWindow|QDialog)[^\n]*" widgets "${symbols}")
  if(widgets)
    list(JOIN widgets "\n" listed)
    message(FATAL_ERROR "${library} uses Qt Widgets:\n${listed}")
  endif()
endforeach()
