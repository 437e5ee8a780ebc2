# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# The AppStream metainfo validates offline, and the releases it lists are the
# changelog's, newest first and the newest being the version built; the
# manual page is dated for the same version.
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli is missing (scripts/install-deps.sh installs it)")
endif()
# --pedantic so that even the least of its remarks shows and fails.
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic --explain "${METAINFO}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli does not pass ${METAINFO} (${status}):\n${output}${errors}")
endif()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS "${CHANGELOG}" lines)
set(changelog_releases "")
foreach(line IN LISTS lines)
  if(line MATCHES "^tarvelo \\(([^)]+)\\) ")
    set(version "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND months "${CMAKE_MATCH_2}" month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    if(month LESS 10)
      set(month "0${month}")
    endif()
    list(APPEND changelog_releases "${version}@${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}")
  endif()
endforeach()

file(READ "${METAINFO}" metainfo)
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[^\"]+\"" found "${metainfo}")
set(metainfo_releases "")
foreach(release IN LISTS found)
  string(REGEX REPLACE "<release version=\"([^\"]+)\" date=\"([^\"]+)\"" "\\1@\\2" release "${release}")
  list(APPEND metainfo_releases "${release}")
endforeach()

if(NOT changelog_releases)
  message(FATAL_ERROR "no release read from ${CHANGELOG}")
endif()
if(NOT metainfo_releases STREQUAL changelog_releases)
  message(FATAL_ERROR "the metainfo's releases (version@date, newest first)\n  ${metainfo_releases}\n"
                      "are not the changelog's\n  ${changelog_releases}")
endif()
list(GET changelog_releases 0 newest)
if(NOT newest MATCHES "^${VERSION}@")
  message(FATAL_ERROR "the newest release ${newest} is not the version built, ${VERSION}")
endif()
file(STRINGS "${MANPAGE}" title REGEX "^\\.TH ")
if(NOT title MATCHES "\"Loan Tarvelo ${SHORT_VERSION}\"")
  message(FATAL_ERROR "the manual page is not for version ${SHORT_VERSION}: ${title}")
endif()
message(STATUS "releases: ${metainfo_releases}")
