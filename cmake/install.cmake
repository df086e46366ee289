include(GNUInstallDirs)

install(TARGETS oreholm)
install(FILES packaging/oreholm.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/assets/pictures/kirka_70x20.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/pixmaps" RENAME oreholm.png)
install(DIRECTORY packaging/licences DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/oreholm")
