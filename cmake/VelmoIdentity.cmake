# SPDX-License-Identifier: GPL-3.0-or-later
# velmo::identity: the header velmo_identity.h with the project version and the desktop id, so
# the programs report the same version and id that the installed files carry, and where the
# program finds the user guide that is installed with it.
include(GNUInstallDirs)

set(VELMO_ABOUT_URL "" CACHE STRING
    "http or https address the about dialog's web page button opens; empty opens the user guide installed with the program")
# The shell opens nothing else, so another address would make a button that silently does
# nothing; quotes, backslashes and spaces have no place in an address and would break the header.
set(velmo_web_address "^[Hh][Tt][Tt][Pp][Ss]?://[^/?#\"\\ ]+[^\"\\ ]*$")
if(NOT VELMO_ABOUT_URL STREQUAL "" AND NOT VELMO_ABOUT_URL MATCHES "${velmo_web_address}")
  message(FATAL_ERROR
          "VELMO_ABOUT_URL must be an http or https address with a host, not '${VELMO_ABOUT_URL}'")
endif()
# The guide is installed to <datadir>/velmo (packaging/) and found from the program's own folder,
# so an installed tree works wherever it is moved; mainwindow/ puts a copy at the same place
# relative to the program in the build tree.
file(RELATIVE_PATH VELMO_GUIDE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/velmo/guide.html)

configure_file(${CMAKE_CURRENT_LIST_DIR}/velmo_identity.h.in
               ${PROJECT_BINARY_DIR}/generated/velmo_identity.h @ONLY)
add_library(velmo_identity INTERFACE)
add_library(velmo::identity ALIAS velmo_identity)
target_include_directories(velmo_identity INTERFACE ${PROJECT_BINARY_DIR}/generated)
