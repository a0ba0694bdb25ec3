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

# quillet_translations(<ts files>): registers a library's translation sources
# (<folder>/translations/quillet_<lang>.ts). The build joins the sources of one
# language into bin/Languages/quillet_<lang>.qm.
function(quillet_translations)
  foreach(ts ${ARGN})
    get_filename_component(path ${ts} ABSOLUTE)
    get_filename_component(name ${ts} NAME_WE)
    if(NOT name MATCHES "^quillet_([a-z]+)$")
      message(FATAL_ERROR "quillet_translations: ${ts} is not named quillet_<lang>.ts")
    endif()
    set(lang ${CMAKE_MATCH_1})
    set_property(GLOBAL APPEND PROPERTY QUILLET_TS_LANGUAGES ${lang})
    set_property(GLOBAL APPEND PROPERTY QUILLET_TS_${lang} ${path})
  endforeach()
  get_property(scheduled GLOBAL PROPERTY QUILLET_TS_SCHEDULED)
  if(NOT scheduled)
    set_property(GLOBAL PROPERTY QUILLET_TS_SCHEDULED TRUE)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _quillet_compile_translations)
  endif()
endfunction()

# Runs once every folder has registered its sources: one lrelease per language.
function(_quillet_compile_translations)
  find_package(Qt5LinguistTools REQUIRED)
  get_property(langs GLOBAL PROPERTY QUILLET_TS_LANGUAGES)
  list(REMOVE_DUPLICATES langs)
  set(out_dir ${QUILLET_BIN_DIR}/Languages)
  file(MAKE_DIRECTORY ${out_dir})
  set(outputs)
  foreach(lang ${langs})
    get_property(sources GLOBAL PROPERTY QUILLET_TS_${lang})
    set(qm ${out_dir}/quillet_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND Qt5::lrelease -silent ${sources} -qm ${qm}
                       DEPENDS ${sources}
                       COMMENT "Compiling the ${lang} translation"
                       VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(quillet_translations ALL DEPENDS ${outputs})
endfunction()
