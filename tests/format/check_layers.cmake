# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every folder is one library, and a library uses only the ones below it: an
# include of a folder of the same or a higher rank (other than its own) fails
# here, naming the file, the line and the folder it reaches up to. The
# program's main() stands on all of them.
set(ranks
    calc 0 book 1 files 1 loanfile 2 plan 2 planfile 3 import 2 report 3 bookfile 4 print 4 app/pictures 5
    app/desktop 6 app/widgets 7 app/worksheets 8 app/glance 8 app/help 8 app/plan 9 app/book 9 app 10
    app/scripted 11)

# The folder a source or include path belongs to, and its rank ("" when none).
function(folder_of path out_folder out_rank)
  set(best "")
  set(best_rank "")
  list(LENGTH ranks n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ranks ${i} folder)
    list(GET ranks ${j} rank)
    string(LENGTH "${folder}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    string(LENGTH "${best}" best_len)
    if(head STREQUAL "${folder}/" AND len GREATER best_len)
      set(best "${folder}")
      set(best_rank ${rank})
    endif()
  endforeach()
  set(${out_folder} "${best}" PARENT_SCOPE)
  set(${out_rank} "${best_rank}" PARENT_SCOPE)
endfunction()

set(sources)
foreach(top calc book files loanfile plan planfile import bookfile report print app)
  if(EXISTS ${SOURCE_DIR}/${top})
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h)
    list(APPEND sources ${found})
  endif()
endforeach()

set(wrong)
foreach(source ${sources})
  folder_of("${source}" from from_rank)
  if(source STREQUAL "app/main.cpp")
    set(from_rank 12) # the program itself stands on every library
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
    folder_of("${target}" to to_rank)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT to_rank LESS from_rank)
      list(APPEND wrong "${source}: ${line} (${from} may not use ${to})")
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " listed)
  message(FATAL_ERROR "Includes that run up or across the layers:\n  ${listed}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only lower layers")
