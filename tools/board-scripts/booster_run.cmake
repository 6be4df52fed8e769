# One booster played in a derby of the real game from a returning player's data folder, headless:
# play_boosters.py picks it, charges it, plays it and checks the board settles with the booster button
# taking input again. Called by CTest with SIM, GAME, PYTHON, SCRIPT, WORK_DIR and BOOSTERS.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${SIM}" --derbies 1 --keep "${WORK_DIR}/data" RESULT_VARIABLE sim OUTPUT_QUIET)
if(NOT sim EQUAL 0)
  message(FATAL_ERROR "derby-sim could not make the returning player's data folder (${sim})")
endif()
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" --game "${GAME}" --data "${WORK_DIR}/data" --boosters "${BOOSTERS}"
                        --no-derby --out "${WORK_DIR}/out"
                RESULT_VARIABLE run OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT run EQUAL 0)
  message(FATAL_ERROR "a booster did not play through (${run})")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
