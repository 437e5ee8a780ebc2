# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into copies of the translation files, so the
# tree is left as it is, and fails on any message left unfinished, vanished or
# obsolete.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB ts_files ${SOURCE_DIR}/translations/tarvelo_*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translation files in ${SOURCE_DIR}/translations")
endif()
set(failures "")
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} -silent -locations none -I ${SOURCE_DIR} ${SOURCE_DIR}/app
                          ${SOURCE_DIR}/calc/compare.cpp ${SOURCE_DIR}/print
                          -ts ${WORK_DIR}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${out}")
  endif()
  file(READ ${WORK_DIR}/${name} text)
  foreach(state unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${state}\"" marks "${text}")
    list(LENGTH marks count)
    if(count GREATER 0)
      string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"${state}\"" shown
                   "${text}")
      string(APPEND failures "${name}: ${count} ${state}: ${shown}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Translations need work (run lupdate on translations/ and translate):\n${failures}")
endif()
