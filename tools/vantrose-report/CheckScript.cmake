# Runs PROGRAM with ARGS (a ;-list) and fails unless it exits with EXPECT, prints EXPECT_OUTPUT on
# standard output (when given) and says EXPECT_REASON on standard error (when given).
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${rc}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}" STREQUAL "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "stdout:\n${out}\nexpected:\n${EXPECT_OUTPUT}")
endif()
if(EXPECT_REASON AND NOT err MATCHES "${EXPECT_REASON}")
  message(FATAL_ERROR "the reason does not say \"${EXPECT_REASON}\":\n${err}")
endif()
