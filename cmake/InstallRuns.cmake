# Installs the build into a fresh prefix and starts the installed game from another folder: it must
# find its packaged data and asset groups under the prefix (not in the build or the source tree), run
# headless and write its screenshot. Run as
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -DBINDIR=bin -P cmake/InstallRuns.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

foreach(f "${BINDIR}/stridemix" "share/stridemix/AssetGroups/Init/manifest.json"
          "share/stridemix/ContentServer/Remote_Common/manifest.json" "share/stridemix/assets/Data"
          "share/applications/stridemix.desktop" "share/icons/hicolor/256x256/apps/stridemix.png")
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "the installation has no ${f}")
  endif()
endforeach()
if(EXISTS "${prefix}/share/stridemix/AssetGroups/.baked")
  message(FATAL_ERROR "the build's bake stamp was installed")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=STRIDEMIX_RESOURCES SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          "${prefix}/${BINDIR}/stridemix" --headless --frames 5 --data-dir ../data --screenshot shot.png
  WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${status}):\n${out}\n${err}")
endif()
if(NOT EXISTS "${WORK_DIR}/elsewhere/shot.png" OR NOT EXISTS "${WORK_DIR}/data/prefs.sqlite3")
  message(FATAL_ERROR "the installed game wrote no screenshot or no saved game")
endif()
file(READ "${WORK_DIR}/data/Log.txt" log)
file(REAL_PATH "${prefix}/share/stridemix" share)
foreach(expected "packaged files in '${share}/assets'" "asset groups in '${share}'")
  string(FIND "${log}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the installed game did not take its files from the prefix (no \"${expected}\"):\n${log}")
  endif()
endforeach()
message(STATUS "the installed game ran from ${WORK_DIR}/elsewhere on its files in ${share}")
