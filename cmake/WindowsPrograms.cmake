# Windows programs cross-built with Debian's mingw-w64. Without the cross
# compiler and windres they are left out (QUILLET_WINDOWS_PROGRAMS is OFF).
find_program(QUILLET_MINGW_GCC x86_64-w64-mingw32-gcc)
find_program(QUILLET_MINGW_WINDRES x86_64-w64-mingw32-windres)
if(QUILLET_MINGW_GCC AND QUILLET_MINGW_WINDRES)
  set(QUILLET_WINDOWS_PROGRAMS ON)
else()
  set(QUILLET_WINDOWS_PROGRAMS OFF)
  get_property(told GLOBAL PROPERTY QUILLET_WINDOWS_PROGRAMS_TOLD)
  if(NOT told)
    set_property(GLOBAL PROPERTY QUILLET_WINDOWS_PROGRAMS_TOLD ON)
    message(STATUS "x86_64-w64-mingw32-gcc or -windres not found: the Windows programs (Quillet.scr) are not built")
  endif()
endif()

# quillet_windows_program(<target> OUTPUT <file> SOURCES <.c and .h> [RC <file.rc>]
#                         [RC_INCLUDES <folders>] [DEPENDS <files or targets>] [LIBS <-lname> ...])
# A Unicode Windows GUI program (-municode -mwindows) of C sources and one resource script.
function(quillet_windows_program target)
  cmake_parse_arguments(A "" "OUTPUT;RC" "SOURCES;RC_INCLUDES;DEPENDS;LIBS" ${ARGN})
  if(NOT QUILLET_WINDOWS_PROGRAMS)
    return()
  endif()
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set(c_files ${A_SOURCES})
  list(FILTER c_files INCLUDE REGEX "\\.c$")
  set(objects)
  if(A_RC)
    get_filename_component(rc ${A_RC} ABSOLUTE)
    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.o)
    set(includes)
    foreach(dir ${A_RC_INCLUDES})
      list(APPEND includes --include-dir=${dir})
    endforeach()
    add_custom_command(OUTPUT ${resources}
                       COMMAND ${QUILLET_MINGW_WINDRES} ${includes} -O coff -i ${rc} -o ${resources}
                       DEPENDS ${rc} ${A_DEPENDS}
                       VERBATIM)
    list(APPEND objects ${resources})
  endif()
  add_custom_command(OUTPUT ${A_OUTPUT}
                     COMMAND ${QUILLET_MINGW_GCC} -std=c11 -O2 -Wall -Wextra -Werror -municode -mwindows -s
                             -o ${A_OUTPUT} ${c_files} ${objects} ${A_LIBS}
                     DEPENDS ${A_SOURCES} ${objects}
                     COMMENT "Cross-building ${A_OUTPUT}"
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${A_OUTPUT})
endfunction()
