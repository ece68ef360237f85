# SPDX-License-Identifier: GPL-3.0-or-later
# The drawings' numbers as resources/artworkfiles.h states them, for the build: VELMO_BITMAP_COUNT,
# VELMO_ICON_SIZES (every size ICON0 is drawn at), VELMO_WINDOW_ICON_SIZES (those compiled into
# the program) and VELMO_ICON_<size>, the file of each; the largest keeps the plain name ICON0.png.
set(velmo_artwork_header ${PROJECT_SOURCE_DIR}/resources/artworkfiles.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${velmo_artwork_header})
file(READ ${velmo_artwork_header} velmo_artwork)

function(velmo_artwork_value name out)
  if(NOT velmo_artwork MATCHES "${name}(\\[\\])? = {?([0-9, ]+)}?;")
    message(FATAL_ERROR "${name} not found in ${velmo_artwork_header}")
  endif()
  string(REPLACE ", " ";" value "${CMAKE_MATCH_2}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

velmo_artwork_value(kBitmapCount VELMO_BITMAP_COUNT)
velmo_artwork_value(kIconSizes VELMO_ICON_SIZES)
velmo_artwork_value(kWindowIconSizes VELMO_WINDOW_ICON_SIZES)
list(GET VELMO_ICON_SIZES -1 velmo_largest_icon)
foreach(size IN LISTS VELMO_ICON_SIZES)
  if(size EQUAL velmo_largest_icon)
    set(VELMO_ICON_${size} ICON0.png)
  else()
    set(VELMO_ICON_${size} ICON0-${size}.png)
  endif()
endforeach()
