# Runs derby-sim twice with the same arguments and fails unless both runs pass and print the same output,
# line for line: one seed, one run.
#   cmake -DSIM=<derby-sim> -DARGS="--derbies;3;--seed;5" -P repeats.cmake
foreach(run 1 2)
  execute_process(COMMAND "${SIM}" ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out${run} ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${status}):\n${out${run}}\n${err}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/derby-sim-run1.txt" "${out1}")
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/derby-sim-run2.txt" "${out2}")
  message(FATAL_ERROR "two runs with one seed differ: see derby-sim-run1.txt and derby-sim-run2.txt in "
                      "${CMAKE_CURRENT_BINARY_DIR}")
endif()
message(STATUS "both runs printed the same output")
