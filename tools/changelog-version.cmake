# `cmake -DSOURCE_DIR=DIR -P changelog-version.cmake` fails unless the newest entry of
# DIR/debian/changelog is for the version that DIR/CMakeLists.txt gives the project.
file(READ ${SOURCE_DIR}/CMakeLists.txt project_file)
if(NOT project_file MATCHES "project\\(pikoro VERSION ([0-9.]+)")
  message(FATAL_ERROR "${SOURCE_DIR}/CMakeLists.txt gives the project no version")
endif()
set(version ${CMAKE_MATCH_1})
file(STRINGS ${SOURCE_DIR}/debian/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^pikoro \\(([^)]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with an entry of pikoro: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL version)
  message(FATAL_ERROR "debian/changelog is at ${CMAKE_MATCH_1} but CMakeLists.txt at ${version}: "
                      "add a changelog entry for ${version}")
endif()
