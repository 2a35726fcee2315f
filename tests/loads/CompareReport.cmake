# Runs PROGRAM on PROJECT and fails unless it exits 0 and its standard output equals the text of
# GOLDEN exactly (the plain report of every item).
execute_process(COMMAND ${PROGRAM} ${PROJECT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${rc}" STREQUAL "0")
  message(FATAL_ERROR "exit ${rc}\nstderr:\n${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${OUTPUT} "${out}")
  message(FATAL_ERROR "report differs from ${GOLDEN}; this run's report: ${OUTPUT}\nstderr:\n${err}")
endif()
