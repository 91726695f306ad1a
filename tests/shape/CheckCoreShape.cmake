# Builds each probe, which must fail for the reason it names, and lists the symbols of each core
# library, none of which may come from Qt Widgets.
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

string(REPLACE "|" ";" libraries "${CORE_LIBRARIES}")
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
