# Builds each probe, which must fail for the reason it names, and lists the core's symbols, none of
# which may come from Qt Widgets.
set(probes
  "shape_probe_CoreIncludesWidget|QWidget: No such file"
  "shape_probe_CoreIncludesWindow|ui/MainForm.h: No such file")
foreach(entry IN LISTS probes)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 target)
  list(GET parts 1 reason)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${target} compiled, but the core must refuse it")
  endif()
  if(NOT output MATCHES "${reason}")
    message(FATAL_ERROR "${target} failed for another reason than '${reason}':\n${output}")
  endif()
endforeach()

execute_process(COMMAND nm -C ${CORE_LIBRARY} RESULT_VARIABLE result OUTPUT_VARIABLE symbols)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm could not read ${CORE_LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*(QWidget|QApplication|QMainWindow|QDialog)[^\n]*" widgets "${symbols}")
if(widgets)
  list(JOIN widgets "\n" listed)
  message(FATAL_ERROR "pinsola_core uses Qt Widgets:\n${listed}")
endif()
