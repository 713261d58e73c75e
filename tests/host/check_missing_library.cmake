# KorvaneTool without its application library must say so and end with a non-zero exit code,
# not run on without a window.
# Usage: cmake -DBINARY=<path of KorvaneTool> -DWORK_DIR=<empty scratch folder> -P check_missing_library.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# A copy with no application library beside it.
file(COPY ${BINARY} DESTINATION ${WORK_DIR})
get_filename_component(name ${BINARY} NAME)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{HOME} ${WORK_DIR})
execute_process(COMMAND ${WORK_DIR}/${name} TIMEOUT 30 RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT errors MATCHES "Cannot load the application library: ")
  message(FATAL_ERROR "no load failure reported; stderr: ${errors}")
endif()
# It names the places it looked in, next to the program and in the installed library folder,
# not a variant of the name that nobody installs.
string(FIND "${errors}" "none of ${WORK_DIR}/libApp.so, " next_to_it)
if(next_to_it EQUAL -1 OR NOT errors MATCHES "/korvane-tool/libApp.so exists" OR errors MATCHES "liblibApp")
  message(FATAL_ERROR "the message does not name the missing library: ${errors}")
endif()
if(NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "KorvaneTool did not end by itself: ${result}")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "KorvaneTool ended with exit code 0 without its application library")
endif()
message(STATUS "KorvaneTool reported the missing library and ended with exit code ${result}")
