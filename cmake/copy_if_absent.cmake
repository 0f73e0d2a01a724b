# cmake -DSOURCE=... -DDESTINATION=... -P copy_if_absent.cmake
# Copies SOURCE to DESTINATION unless DESTINATION already exists.
if(NOT EXISTS "${DESTINATION}")
  get_filename_component(folder "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
  message(STATUS "Placed ${DESTINATION}")
endif()
