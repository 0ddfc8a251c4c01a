# Fails unless the shared library defines exactly the expected C entry points
# as dynamic symbols. Run with -DLIBRARY=<path> -DNM=<nm> and optionally
# -DEXPECTED=<name>,<name>... (Simvela's two entry points when not given).
if(NOT DEFINED EXPECTED)
  set(EXPECTED "fnSimvela,set_seed")
endif()
string(REPLACE "," ";" expected "${EXPECTED}")
list(SORT expected)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  list(APPEND names ${name})
endforeach()
list(SORT names)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exported: ${names}; expected exactly ${expected}")
endif()
message(STATUS "exported: ${names}")
