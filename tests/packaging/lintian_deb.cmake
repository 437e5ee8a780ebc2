# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Lintian on the .deb packaging_deb made: no error and no warning. Its notes
# of lower rank are shown, not failed.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is missing (scripts/install-deps.sh installs it)")
endif()
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected the one .deb packaging_deb makes in ${WORK}, found: ${debs}")
endif()
execute_process(COMMAND "${LINTIAN}" --info --display-info --fail-on error,warning ${debs}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian finds fault with ${debs} (${status}):\n${output}${errors}")
endif()
