# What an install adds around the game and its assets, so that a desktop lists it: the desktop entry and the icon.

# The window's icon is 256 pixels square, so it goes where the icon theme looks for that size.
install(FILES assets/gfx/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tumbletrove.png)

# The entry names the game by its installed path, which `cmake --install --prefix` may still change.
set(entry ${PROJECT_BINARY_DIR}/tumbletrove.desktop)
install(CODE "set(TROVE_ENTRY_TEMPLATE [[${PROJECT_SOURCE_DIR}/cmake/tumbletrove.desktop.in]])
    set(TROVE_ENTRY [[${entry}]])")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES ${entry} DESTINATION share/applications)
