# The desktop side: the media controls' D-Bus link, what `cmake --install` puts where, and the
# .deb that scripts/package builds with CPack. The version is the project's, everywhere.
include(GNUInstallDirs)

target_link_libraries(App PRIVATE Qt6::DBus)

set(TUNELOFT_APP_ID org.tuneloft.Remote)
set(TUNELOFT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The executable finds its library and the modules beside it in the private folder.
set(TUNELOFT_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tuneloft-remote)
set_target_properties(tuneloft_remote PROPERTIES INSTALL_RPATH "$ORIGIN/../${TUNELOFT_PRIVATE_LIBDIR}")
set_target_properties(App tuneloft_core PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS tuneloft_remote RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS App tuneloft_core LIBRARY DESTINATION ${TUNELOFT_PRIVATE_LIBDIR} NAMELINK_SKIP)
install(TARGETS tuneloft_qrread tuneloft_qrcamera LIBRARY DESTINATION ${TUNELOFT_PRIVATE_LIBDIR})
install(TARGETS tuneloft_webguard LIBRARY DESTINATION ${TUNELOFT_PRIVATE_LIBDIR})
# The camera tap calls into Qt only; every shared object still names the C library it runs on.
target_link_libraries(tuneloft_qrcamera PRIVATE "-Wl,--push-state,--no-as-needed" c "-Wl,--pop-state")
# The QML module, its qmldir included, is compiled into the library's resources.

# The date of the release that PROJECT_VERSION names, for the metainfo's release list.
set(TUNELOFT_RELEASE_DATE 2026-12-18)
configure_file(${TUNELOFT_PACKAGING_DIR}/${TUNELOFT_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TUNELOFT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${TUNELOFT_PACKAGING_DIR}/${TUNELOFT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TUNELOFT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TUNELOFT_PACKAGING_DIR}/icons/scalable/${TUNELOFT_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${TUNELOFT_PACKAGING_DIR}/icons/${size}x${size}/${TUNELOFT_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The documents a Debian package carries: the manual page, the copyright and the changelog,
# whose latest entry names the project's version. Compressed as Debian wants them.
set(TUNELOFT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tuneloft-remote)
file(STRINGS ${TUNELOFT_PACKAGING_DIR}/changelog TUNELOFT_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT TUNELOFT_CHANGELOG_HEAD MATCHES "^tuneloft-remote \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog: the latest entry is not version ${PROJECT_VERSION}")
endif()
foreach(doc changelog tuneloft_remote.1)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TUNELOFT_PACKAGING_DIR}/${doc})
    execute_process(COMMAND gzip -9nc ${TUNELOFT_PACKAGING_DIR}/${doc}
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/${doc}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/tuneloft_remote.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TUNELOFT_PACKAGING_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${TUNELOFT_DOC_DIR})

# The package's long description is the AppStream description's paragraphs, wrapped for
# the control file.
file(READ ${TUNELOFT_PACKAGING_DIR}/${TUNELOFT_APP_ID}.metainfo.xml.in TUNELOFT_METAINFO)
string(REGEX MATCH "<description>(.*)</description>" _ "${TUNELOFT_METAINFO}")
string(REGEX MATCHALL "<p>[^<]*</p>" TUNELOFT_PARAGRAPHS "${CMAKE_MATCH_1}")
set(TUNELOFT_LONG_DESCRIPTION "")
foreach(paragraph ${TUNELOFT_PARAGRAPHS})
    string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
    string(REGEX REPLACE "[ \t\r\n]+" " " paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    string(REPLACE " " ";" words "${paragraph}")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER 72)
            string(APPEND TUNELOFT_LONG_DESCRIPTION "${line}\n")
            set(line "${word}")
        else()
            set(line "${line} ${word}")
        endif()
    endforeach()
    string(APPEND TUNELOFT_LONG_DESCRIPTION "${line}\n\n")
endforeach()
string(STRIP "${TUNELOFT_LONG_DESCRIPTION}" TUNELOFT_LONG_DESCRIPTION)

# The .deb: its library dependencies come from the binaries (dpkg-shlibdeps), all but the
# TV Mode view's filter module: its web engine libraries come with the recommended web engine,
# and without them the view says what to install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuneloft-remote)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "tuneloft")
set(CPACK_PACKAGE_CONTACT "tuneloft <remote@tuneloft.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Remote control for a media player on the local network")
set(CPACK_PACKAGE_DESCRIPTION "${TUNELOFT_LONG_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tuneloft.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/src)
set(CPACK_TUNELOFT_SHLIBDEPS_SKIP ${CMAKE_SHARED_MODULE_PREFIX}tuneloft_webguard${CMAKE_SHARED_MODULE_SUFFIX})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-shlibdeps.cmake)
# What the binaries cannot name: the QML modules and the Qt plug-ins they load at run time
# (the file dialog's fallback needs the folder list model), the GStreamer plug-ins the media
# player decodes HTTP audio and video with, and the fonts the screens use by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, qml6-module-qt-labs-platform, qml6-module-qtcore, qml6-module-qtqml, qml6-module-qt-labs-folderlistmodel, qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libqt6svg6, fonts-noto-core, fonts-noto-color-emoji")
# What makes parts better without which the rest works: the web engine shows the TV Mode page
# and online videos (without it those screens say what to install), the libav decoders play
# more formats, a keychain keeps the keys (without one they stay in a private file), and Qt's
# own texts in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qml6-module-qtwebengine, gstreamer1.0-libav, gnome-keyring | kwalletmanager, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
