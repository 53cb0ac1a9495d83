# Makes the locales the locale tests run in, from the system's locale sources (the Debian
# package "locales"), into a folder of their own (ctest passes it to the tests as LOCPATH),
# so that the tests need none of them installed. Fails when one cannot be made.
#   cmake -DLOCALE_DIR=<folder> -DLOCALES=de_DE,zh_CN -P make_locales.cmake
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(FATAL_ERROR "localedef not found: install the Debian package \"locales\"")
endif()
file(MAKE_DIRECTORY "${LOCALE_DIR}")
string(REPLACE "," ";" LOCALES "${LOCALES}")
foreach(name IN LISTS LOCALES)
  set(out "${LOCALE_DIR}/${name}.UTF-8")
  if(EXISTS "${out}/LC_NUMERIC" AND EXISTS "${out}/LC_CTYPE")
    continue()  # made by an earlier run
  endif()
  execute_process(COMMAND "${LOCALEDEF}" -i ${name} -f UTF-8 "${out}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # localedef exits with 1 for warnings only; the made locale is what counts.
  if(NOT EXISTS "${out}/LC_NUMERIC" OR NOT EXISTS "${out}/LC_CTYPE")
    message(FATAL_ERROR "could not make the locale ${name}.UTF-8 (localedef ${result}): ${output}")
  endif()
  message(STATUS "made ${out}")
endforeach()
