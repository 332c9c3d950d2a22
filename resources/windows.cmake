# The Windows program's icon: the drawing rendered at the sizes Windows asks
# for, packed into one .ico by icotool, and linked into zindle.exe as its
# first icon resource, which Explorer, the task bar and the About dialog show.
set(_icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/icons/${ZINDLE_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(_icon_pngs)
foreach(_size 16 24 32 48 256)
  set(_png ${CMAKE_CURRENT_BINARY_DIR}/icons/zindle-${_size}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
    COMMAND ${RSVG_CONVERT} --width=${_size} --height=${_size} --output=${_png} ${_icon_svg}
    DEPENDS ${_icon_svg}
    VERBATIM)
  list(APPEND _icon_pngs ${_png})
endforeach()
set(ZINDLE_ICO ${CMAKE_CURRENT_BINARY_DIR}/zindle.ico)
# The largest size stays PNG-compressed inside the .ico, as Windows expects.
add_custom_command(OUTPUT ${ZINDLE_ICO}
  COMMAND ${ICOTOOL} --create --output=${ZINDLE_ICO} --raw=${CMAKE_CURRENT_BINARY_DIR}/icons/zindle-256.png
          ${CMAKE_CURRENT_BINARY_DIR}/icons/zindle-16.png ${CMAKE_CURRENT_BINARY_DIR}/icons/zindle-24.png
          ${CMAKE_CURRENT_BINARY_DIR}/icons/zindle-32.png ${CMAKE_CURRENT_BINARY_DIR}/icons/zindle-48.png
  DEPENDS ${_icon_pngs}
  VERBATIM)
add_custom_target(zindle_icon DEPENDS ${ZINDLE_ICO})
set(ZINDLE_ICO ${ZINDLE_ICO} PARENT_SCOPE)

# The icon resource, linked into the window's program only.
configure_file(zindle.rc.in ${CMAKE_CURRENT_BINARY_DIR}/zindle.rc @ONLY)
add_library(zindle_icon_resource OBJECT ${CMAKE_CURRENT_BINARY_DIR}/zindle.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/zindle.rc PROPERTIES OBJECT_DEPENDS ${ZINDLE_ICO})
add_dependencies(zindle_icon_resource zindle_icon)
target_link_libraries(zindle PRIVATE zindle_icon_resource)
