# KorvaneTool must carry the HID library's functions in its dynamic symbols (the application
# library looks them up at run time) and export the anchor that keeps them there.
# Usage: cmake -DBINARY=<path of KorvaneTool> -P check_exports.cmake
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D ${BINARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm -D ${BINARY} failed")
endif()
set(missing "")
foreach(name hid_init hid_exit hid_enumerate hid_free_enumeration hid_open_path hid_close hid_read
    hid_read_timeout hid_write hid_set_nonblocking hid_error)
  if(NOT symbols MATCHES "(^|\n)[0-9a-f ]+ [UTW] ${name}(\n|$)")
    list(APPEND missing ${name})
  endif()
endforeach()
if(NOT symbols MATCHES "(^|\n)[0-9a-f]+ T korvane_hid_anchor_symbols(\n|$)")
  list(APPEND missing korvane_hid_anchor_symbols)
endif()
if(missing)
  message(FATAL_ERROR "missing from the dynamic symbols of ${BINARY}: ${missing}")
endif()
message(STATUS "all eleven hidapi functions and korvane_hid_anchor_symbols are in the dynamic symbols")
