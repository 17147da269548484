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

# The .deb: its library dependencies come from the binaries (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuneloft-remote)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "tuneloft")
set(CPACK_PACKAGE_CONTACT "tuneloft <remote@tuneloft.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Remote control for a media player on the local network")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/src)
# What the binaries cannot name: the QML modules and the Qt plug-ins they load at run time
# (the file dialog's fallback needs the folder list model), the GStreamer plug-ins the media
# player decodes HTTP audio and video with, and the fonts the screens use by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, qml6-module-qtwebengine, qml6-module-qt-labs-platform, qml6-module-qtcore, qml6-module-qtqml, qml6-module-qt-labs-folderlistmodel, qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, libqt6svg6, fonts-noto-core, fonts-noto-color-emoji")
set(CPACK_STRIP_FILES ON)
include(CPack)
