# Runs PROGRAM with ARGS (a ;-list) and fails unless it exits with EXPECT and, for a refused file,
# says why on one line of standard error.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${rc}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if("${EXPECT}" STREQUAL "2" AND NOT err MATCHES "vantrose-report: ")
  message(FATAL_ERROR "no reason given on standard error:\n${err}")
endif()
