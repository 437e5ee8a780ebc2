# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb into WORK and checks what it holds and how its pieces meet:
# the launcher starts the installed program and names icons and a MIME type
# that the package installs; the metainfo names that launcher, program and
# type; the licence, changelog and manual page are where Debian wants them.
function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    fail("${ARGN} failed (${status}):\n${output}${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
run(ignored "${CPACK}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK}")
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  fail("expected one .deb in ${WORK}, found: ${debs}")
endif()

run(fields "${DPKG_DEB}" -f ${debs} Package Version Architecture Depends Recommends)
foreach(expected "Package: tarvelo" "Version: ${VERSION}" "libqt6widgets6" "libqt6charts6" "libqt6svg6"
                 "shared-mime-info" "desktop-file-utils" "hicolor-icon-theme" "Recommends: qt6-wayland")
  string(FIND "${fields}" "${expected}" at)
  if(at EQUAL -1)
    fail("control fields lack '${expected}':\n${fields}")
  endif()
endforeach()

# A synopsis, then an extended description of plain lines and " ." breaks: a
# line with more leading space would show as preformatted text.
run(description "${DPKG_DEB}" -f ${debs} Description)
string(REGEX REPLACE "\n$" "" description "${description}")
string(REPLACE "\n" ";" lines "${description}")
list(LENGTH lines count)
if(count LESS 3)
  fail("the package has no extended description:\n${description}")
endif()
list(SUBLIST lines 1 -1 extended)
foreach(line IN LISTS extended)
  if(NOT line MATCHES "^ [^ ]")
    fail("the description's line '${line}' is not plain text:\n${description}")
  endif()
endforeach()

run(listing "${DPKG_DEB}" -c ${debs})
set(required
    "-rwxr-xr-x .* ./usr/bin/tarvelo\n"
    " ./usr/share/tarvelo/terms.html\n"
    " ./usr/share/tarvelo/help.html\n"
    " ./usr/share/applications/org.example.tarvelo.desktop\n"
    " ./usr/share/metainfo/org.example.tarvelo.metainfo.xml\n"
    " ./usr/share/mime/packages/tarvelo-loan.xml\n"
    " ./usr/share/mime/packages/tarvelo-loanplan.xml\n"
    " ./usr/share/mime/packages/tarvelo-loanbook.xml\n"
    " ./usr/share/icons/hicolor/scalable/apps/tarvelo.svg\n"
    " ./usr/share/man/man1/tarvelo.1.gz\n"
    " ./usr/share/doc/tarvelo/copyright\n"
    " ./usr/share/doc/tarvelo/changelog.gz\n")
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND required " ./usr/share/icons/hicolor/${size}x${size}/apps/tarvelo.png\n")
endforeach()
foreach(pattern ${required})
  if(NOT listing MATCHES "${pattern}")
    fail("the package lacks ${pattern}in:\n${listing}")
  endif()
endforeach()

set(root "${WORK}/root")
run(ignored "${DPKG_DEB}" -x ${debs} "${root}")
file(READ "${root}/usr/share/applications/org.example.tarvelo.desktop" desktop)
if(NOT desktop MATCHES "\nExec=tarvelo --data-folder %f\n")
  fail("the launcher does not start the program in its data folder with the chosen file:\n${desktop}")
endif()
if(NOT desktop MATCHES "\nIcon=tarvelo\n")
  fail("the launcher's icon is not the installed one:\n${desktop}")
endif()
# Each file type: its package file, its patterns; the launcher opens them all.
set(types)
foreach(entry "tarvelo-loan.xml|*.mtg;*.kyr" "tarvelo-loanplan.xml|*.loanplan"
              "tarvelo-loanbook.xml|*.loanbook")
  string(REPLACE "|" ";" entry "${entry}")
  list(POP_FRONT entry package)
  file(READ "${root}/usr/share/mime/packages/${package}" mime)
  string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" ignored "${mime}")
  if(CMAKE_MATCH_1 STREQUAL "")
    fail("${package} names no MIME type:\n${mime}")
  endif()
  list(APPEND types "${CMAKE_MATCH_1}")
  foreach(glob IN LISTS entry)
    if(NOT mime MATCHES "<glob pattern=\"\\${glob}\"/>")
      fail("the MIME type of ${package} lacks ${glob}:\n${mime}")
    endif()
  endforeach()
endforeach()
list(JOIN types ";" joined)
if(NOT desktop MATCHES "\nMimeType=${joined};\n")
  fail("the launcher does not open the types '${joined}':\n${desktop}")
endif()
set(mediatypes)
foreach(type IN LISTS types)
  list(APPEND mediatypes "<mediatype>${type}</mediatype>")
endforeach()

# The launcher, the program and the file types are the ones the
# software centre is told of.
file(READ "${root}/usr/share/metainfo/org.example.tarvelo.metainfo.xml" metainfo)
foreach(expected "<id>org.example.tarvelo</id>"
                 "<launchable type=\"desktop-id\">org.example.tarvelo.desktop</launchable>"
                 "<binary>tarvelo</binary>" ${mediatypes})
  string(FIND "${metainfo}" "${expected}" at)
  if(at EQUAL -1)
    fail("the metainfo lacks ${expected}")
  endif()
endforeach()

file(READ "${root}/usr/share/icons/hicolor/scalable/apps/tarvelo.svg" svg)
if(NOT svg MATCHES "<svg" OR svg MATCHES "<image")
  fail("the scalable icon is not a vector drawing:\n${svg}")
endif()

# Debian's machine-readable form, naming the licence the program is under.
file(READ "${root}/usr/share/doc/tarvelo/copyright" copyright)
foreach(expected "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                 "\nFiles: *\n" "\nLicense: GPL-3+\n" "/usr/share/common-licenses/GPL-3")
  string(FIND "${copyright}" "${expected}" at)
  if(at EQUAL -1)
    fail("the copyright file lacks '${expected}':\n${copyright}")
  endif()
endforeach()

# The installed program answers without a display.
run(version "${root}/usr/bin/tarvelo" --version)
if(NOT version MATCHES "^Loan Tarvelo ${SHORT_VERSION}\n.*License GPLv3\\+")
  fail("the installed program's --version says: ${version}")
endif()

find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
  fail("desktop-file-validate is missing (scripts/install-deps.sh installs it)")
endif()
run(ignored "${VALIDATE}" "${root}/usr/share/applications/org.example.tarvelo.desktop")
message(STATUS "checked ${debs}")
