# Installs the build tree BUILD under DESTDIR (prefix /usr) and checks that
# the installed program reports the project's VERSION, and that the sample
# library, the help document and the menu entry are installed where the
# program and the desktop look for them.
#
#   cmake -DBUILD=... -DDESTDIR=... -DVERSION=... -P InstalledVersion.cmake
file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install failed: ${status}")
endif()
execute_process(COMMAND ${DESTDIR}/usr/bin/ordovell --version RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "Ordovell ${VERSION}\n")
  string(STRIP "${output}" output)
  message(FATAL_ERROR "the installed program says \"${output}\" (${status}), not \"Ordovell ${VERSION}\"")
endif()
foreach(path share/ordovell/ordvs "share/ordovell/Справочные сведения Ordovell.ordv" share/applications/ordovell.desktop)
  if(NOT EXISTS "${DESTDIR}/usr/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DESTDIR})
