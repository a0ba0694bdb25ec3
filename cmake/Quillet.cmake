# The layers, lowest first. A library may link only libraries of its own or a
# lower layer; only the ui, settings and app layers may use Qt Widgets.
set(QUILLET_LAYERS platform core domain ui settings app)
set(QUILLET_WIDGET_LAYERS ui settings app)

function(quillet_layer_rank layer out)
  list(FIND QUILLET_LAYERS ${layer} rank)
  if(rank LESS 0)
    message(FATAL_ERROR "Unknown layer '${layer}' (one of: ${QUILLET_LAYERS})")
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Refuses a link that runs up the layers or brings Qt Widgets below ui.
function(quillet_check_links name layer)
  quillet_layer_rank(${layer} rank)
  list(FIND QUILLET_WIDGET_LAYERS ${layer} widgets)
  foreach(lib ${ARGN})
    if(lib STREQUAL "Qt5::Widgets" OR lib STREQUAL "Phonon::phonon4qt5")
      if(widgets LESS 0)
        message(FATAL_ERROR "${name} (layer ${layer}) may not link ${lib}: Qt Widgets is for ui, settings and app")
      endif()
    elseif(TARGET ${lib})
      get_target_property(other ${lib} QUILLET_LAYER)
      if(other)
        quillet_layer_rank(${other} other_rank)
        if(other_rank GREATER rank)
          message(FATAL_ERROR "${name} (layer ${layer}) may not link ${lib} (layer ${other}): links run down the layers")
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# Gives a target of a layer below ui the header that refuses Qt Widgets.
function(quillet_forbid_widgets name)
  target_include_directories(${name} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/nowidgets)
endfunction()

# quillet_library(<name> LAYER <layer> SOURCES ... [LIBS ...])
# A static library of the listed sources; its folder is on its users' include path.
function(quillet_library name)
  cmake_parse_arguments(A "" "LAYER" "SOURCES;LIBS" ${ARGN})
  if(NOT A_LAYER OR NOT A_SOURCES)
    message(FATAL_ERROR "quillet_library(${name}): LAYER and SOURCES are required")
  endif()
  quillet_check_links(${name} ${A_LAYER} ${A_LIBS})
  # Widgets live in a ui folder, so a folder's name tells its layer.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_LAYER STREQUAL "ui" AND NOT folder MATCHES "(^|/)ui(/|$)")
    message(FATAL_ERROR "${name} (layer ui) lives in ${folder}: ui libraries live in a folder named ui or below one")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  set_target_properties(${name} PROPERTIES QUILLET_LAYER ${A_LAYER})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  list(FIND QUILLET_WIDGET_LAYERS ${A_LAYER} widgets)
  if(widgets LESS 0)
    quillet_forbid_widgets(${name})
  endif()
endfunction()

# quillet_interface(<name> [LIBS ...]): a header-only target of the calling folder,
# shared by the program, its companion and the add-ons.
function(quillet_interface name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_library(${name} INTERFACE)
  set_target_properties(${name} PROPERTIES QUILLET_LAYER platform)
  target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} INTERFACE ${A_LIBS})
endfunction()

# quillet_test(<name> SOURCES ... [LIBS ...] [ENV VAR=value ...] [TIMEOUT s])
# Runs through tests/runtest.sh: fresh HOME, XDG folders, offscreen, pinned TZ and locale.
# With PARTS, the program is not run as a whole: each part is added by
# quillet_test_part.
function(quillet_test name)
  cmake_parse_arguments(A "PARTS" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES} $<TARGET_OBJECTS:quillet_testhome> $<TARGET_OBJECTS:quillet_pathhelperentry>)
  target_link_libraries(${name} PRIVATE Qt5::Test quillet_testsupport ${A_LIBS})
  if(NOT A_PARTS)
    quillet_test_part(${name} ${name} TIMEOUT "${A_TIMEOUT}" ENV ${A_ENV})
  endif()
endfunction()

# quillet_test_part(<test> <name> [ARGS ...] [ENV VAR=value ...] [TIMEOUT s]):
# runs the test program <test> as the test <name>, with ARGS (its functions).
function(quillet_test_part target name)
  cmake_parse_arguments(A "" "TIMEOUT" "ARGS;ENV" ${ARGN})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/runtest.sh $<TARGET_FILE:${target}> ${A_ARGS})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  # QtTest's watchdog (five minutes) can miss the end of a test function on a
  # loaded machine and count on across the next ones: the test's time-out rules.
  math(EXPR watchdog "${A_TIMEOUT} * 1000")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QUILLET_BIN_DIR=${QUILLET_BIN_DIR};QUILLET_SOURCE_DIR=${PROJECT_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${watchdog};${A_ENV}")
endfunction()

# quillet_tests(<test> ... LIBS ...): one test per listed tst_<name> of the calling folder.
function(quillet_tests)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  foreach(t ${A_UNPARSED_ARGUMENTS})
    quillet_test(${t} SOURCES ${t}.cpp LIBS ${A_LIBS})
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
