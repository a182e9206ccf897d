# What `cmake --install` lays out, and the Debian package that `cpack -G DEB` builds of it.
include(GNUInstallDirs)

set(VELMORA_MAINTAINER "The Velmora developers <developers@velmora.example>" CACHE STRING
    "Maintainer of the Debian package, as name and mail address")

# The manual page and the changelog are installed compressed, as Debian's tools expect;
# -n leaves the time stamp out, so the same sources give the same package.
function(velmora_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "gzip -9nc '${source}' > '${output}'"
                     DEPENDS ${source} VERBATIM)
endfunction()
velmora_gzip(${CMAKE_CURRENT_SOURCE_DIR}/doc/velmora.1 ${CMAKE_BINARY_DIR}/velmora.1.gz)
velmora_gzip(${CMAKE_CURRENT_SOURCE_DIR}/doc/debian/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_target(velmora_compressed_docs ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/velmora.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, and every package cpack builds) also
# drops the compiler's version notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmora\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${CMAKE_BINARY_DIR}/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES doc/velmora.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME velmora)
install(FILES README.md LICENSE doc/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README shows the example chart from beside it, as it does in the source tree.
install(FILES doc/chart-example.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time for statement files, so the shared-library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxml2 (>= 2.9)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmora compares starting United States Social Security retirement benefits at\n"
    "the normal retirement age with starting them at another age from 62 to 70, year\n"
    "by year in constant dollars, with spouse and survivor benefits, the federal\n"
    "income tax and interest on the accumulated difference, and reports the\n"
    "breakeven age on a full-screen text terminal, on a printer, or as CSV.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
include(CPack)
