# Builds the .deb into WORK and checks what it holds and how its pieces meet:
# the launcher starts the installed program and names icons and a MIME type
# that the package installs.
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

run(listing "${DPKG_DEB}" -c ${debs})
set(required
    "-rwxr-xr-x .* ./usr/bin/tarvelo\n"
    " ./usr/share/tarvelo/terms.html\n"
    " ./usr/share/tarvelo/help.html\n"
    " ./usr/share/applications/tarvelo.desktop\n"
    " ./usr/share/mime/packages/tarvelo-loan.xml\n")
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
file(READ "${root}/usr/share/applications/tarvelo.desktop" desktop)
if(NOT desktop MATCHES "\nExec=tarvelo --data-folder %f\n")
  fail("the launcher does not start the program in its data folder with the chosen file:\n${desktop}")
endif()
if(NOT desktop MATCHES "\nIcon=tarvelo\n")
  fail("the launcher's icon is not the installed one:\n${desktop}")
endif()
file(READ "${root}/usr/share/mime/packages/tarvelo-loan.xml" mime)
string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" ignored "${mime}")
set(type "${CMAKE_MATCH_1}")
if(type STREQUAL "" OR NOT desktop MATCHES "\nMimeType=${type};\n")
  fail("the launcher does not open the loan files' type '${type}':\n${desktop}")
endif()
foreach(glob "*.mtg" "*.kyr" "*.loanplan")
  if(NOT mime MATCHES "<glob pattern=\"\\${glob}\"/>")
    fail("the MIME type lacks ${glob}:\n${mime}")
  endif()
endforeach()

# The installed program answers without a display.
run(version "${root}/usr/bin/tarvelo" --version)
if(NOT version STREQUAL "Loan Tarvelo ${SHORT_VERSION}\n")
  fail("the installed program's --version says: ${version}")
endif()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  run(ignored "${VALIDATE}" "${root}/usr/share/applications/tarvelo.desktop")
endif()
message(STATUS "checked ${debs}")
