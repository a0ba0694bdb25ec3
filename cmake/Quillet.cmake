# quillet_library(<name> [LIBS ...])
# A static library of every source in the calling folder (main.cpp excluded).
function(quillet_library name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  # Keeps a folder without sources yet a valid library.
  set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${name}_anchor.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// library anchor\n")
  endif()
  add_library(${name} STATIC ${srcs} ${anchor})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# quillet_test(<name> SOURCES ... [LIBS ...] [ENV VAR=value ...] [TIMEOUT s])
# Runs through tests/runtest.sh: fresh HOME, XDG folders, offscreen, pinned TZ and locale.
function(quillet_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test quillet_testsupport ${A_LIBS})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/runtest.sh $<TARGET_FILE:${name}>)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QUILLET_BIN_DIR=${QUILLET_BIN_DIR};QUILLET_SOURCE_DIR=${PROJECT_SOURCE_DIR};${A_ENV}")
endfunction()

# quillet_tests_in_folder(LIBS ...): one test per tst_*.cpp of the calling folder.
function(quillet_tests_in_folder)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    quillet_test(${n} SOURCES ${t} LIBS ${A_LIBS})
  endforeach()
endfunction()
