# read_pe_dump.cmake - included by the checks of a built program: sets dump
# to what "OBJDUMP -p FILE" prints (headers, import and export tables), or
# stops when the file is missing or cannot be read.
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} does not exist (not built yet?)")
endif()
execute_process(COMMAND "${OBJDUMP}" -p "${FILE}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${FILE} failed: ${rc}")
endif()
