# velmo::identity: the header velmo_identity.h with the project version and the desktop id, so
# the programs report the same version and id that the installed files carry.
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmo_identity.h.in
               ${PROJECT_BINARY_DIR}/generated/velmo_identity.h @ONLY)
add_library(velmo_identity INTERFACE)
add_library(velmo::identity ALIAS velmo_identity)
target_include_directories(velmo_identity INTERFACE ${PROJECT_BINARY_DIR}/generated)
