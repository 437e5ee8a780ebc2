# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-format over every C++ file of the source tree without changing
# any; a file it would change fails the test, and the list names them all.
set(folders app bench calc files loanfile packaging planfile print report tests)
set(sources)
foreach(folder ${folders})
  if(EXISTS ${SOURCE_DIR}/${folder})
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endif()
endforeach()
list(FILTER sources EXCLUDE REGEX "/tests/fuzz/corpus/")
list(SORT sources)
set(unformatted)
foreach(source ${sources})
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${source}
                  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    list(APPEND unformatted ${name})
  endif()
endforeach()
list(LENGTH sources count)
if(unformatted)
  list(JOIN unformatted "\n  " listed)
  message(FATAL_ERROR "Not formatted by .clang-format (run clang-format -i on them):\n  ${listed}")
endif()
message(STATUS "${count} C++ files formatted as .clang-format says")
