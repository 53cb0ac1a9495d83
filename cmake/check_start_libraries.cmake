# Fails when a program starts with a library loaded that it needs only later.
#   -DLIBRARY=<pattern>       the library's file name (a regular expression)
#   -DPROGRAMS=<program;...>  the programs: the libraries they need at start (ldd) must not include it
#   -DPROBES=<program;...>    built to end once their main window is shown: run with the loader's
#                             report, nothing they load on the way (Qt's plugins included) may be it
#   -DWORK=<folder>           a folder of the check's own (start-up writes to the user's data folder)
set(library "${LIBRARY}")
set(failed "")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ldd "${program}" OUTPUT_VARIABLE needed ERROR_VARIABLE needed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failed "ldd ${program} failed: ${needed}")
  elseif(needed MATCHES "([^ \t\n]*${library}[^ \n]*)")
    list(APPEND failed "${program} needs ${CMAKE_MATCH_1} at start")
  endif()
endforeach()
foreach(probe IN LISTS PROBES)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${WORK} LD_DEBUG=files
                          "${probe}"
                  OUTPUT_QUIET ERROR_VARIABLE report RESULT_VARIABLE status TIMEOUT 120)
  if(NOT status EQUAL 0)
    list(APPEND failed "${probe} did not start and end: ${status}")
  elseif(NOT report MATCHES "file=")
    list(APPEND failed "${probe}: the loader gave no report")
  elseif(report MATCHES "file=([^ \n]*${library}[^ \n]*)")
    list(APPEND failed "${probe} loads ${CMAKE_MATCH_1} before its window is shown")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" message)
  message(FATAL_ERROR "${message}")
endif()
