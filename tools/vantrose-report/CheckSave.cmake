# Runs PROGRAM on PROJECT with --save OUTPUT and fails unless it exits 0 and OUTPUT holds the bytes
# of PROJECT from its second line on (the first line carries the time of the save).
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${PROGRAM} ${PROJECT} --save ${OUTPUT} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT "${rc}" STREQUAL "0")
  message(FATAL_ERROR "exit ${rc}\nstderr:\n${err}")
endif()
file(READ ${PROJECT} expected HEX)
file(READ ${OUTPUT} actual HEX)
# Everything after the first CR LF (0d0a).
string(FIND "${expected}" "0d0a" e)
string(FIND "${actual}" "0d0a" a)
string(SUBSTRING "${expected}" ${e} -1 expected)
string(SUBSTRING "${actual}" ${a} -1 actual)
if(NOT expected STREQUAL actual)
  message(FATAL_ERROR "the saved project differs from ${PROJECT}: ${OUTPUT}\nstderr:\n${err}")
endif()
