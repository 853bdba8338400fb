# The install layout and the Debian package.
#   bin/velmora
#   share/velmora/assets, share/velmora/content     the game's data
#   share/applications/velmora.desktop, share/metainfo/velmora.metainfo.xml
#   share/icons/hicolor/*/apps/velmora.{png,svg}
#   share/man/man6/velmora.6.gz
#   share/doc/velmora/                              copyright, font licences, README
set(VELMORA_DATA ${CMAKE_INSTALL_DATADIR}/velmora)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${VELMORA_DATA}/assets
        PATTERN src EXCLUDE PATTERN icons EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${VELMORA_DATA}/content)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/velmora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/README.md
              ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-03SmartFontUI.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-RiiTN_R.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-font_1_honokamin.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages are installed compressed, as Debian expects.
set(VELMORA_MAN ${CMAKE_BINARY_DIR}/velmora.6.gz)
add_custom_command(OUTPUT ${VELMORA_MAN}
                   COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/velmora.6 > ${VELMORA_MAN}
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/velmora.6 VERBATIM)
add_custom_target(velmora_man ALL DEPENDS ${VELMORA_MAN})
install(FILES ${VELMORA_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "detective story game of picture riddles")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Aoi has been found dead in her room and has left 99 coded memos, each a picture riddle.\n"
       "Solve them on the memo board, with two hints each, to open the five chapters of the story\n"
       "in which the narrator questions Aoi's four friends, until the last one unmasks the killer.")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <velmora@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL2 family, libstdc++ and libc, from dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)  # the pictures and sounds are compressed already
include(CPack)
