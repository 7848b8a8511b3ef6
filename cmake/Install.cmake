# The game wants its assets beside itself, so both go into one folder, and "bin" gets a link.
set(home lib/brackwood)
install(TARGETS brackwood RUNTIME DESTINATION ${home})
install(DIRECTORY assets DESTINATION ${home} REGEX "/assets/art$" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/art DESTINATION ${home}/assets)
foreach(font IN LISTS fonts)
    install(FILES ${FONT_${font}} DESTINATION ${home}/assets/fonts)
endforeach()

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${home}/brackwood ${CMAKE_BINARY_DIR}/launcher/brackwood SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION bin)

# The desktop's icon is a square drawing of its own. The game depends on it only so that a build of the game alone
# can be installed.
add_custom_target(icon
    COMMAND art_baker bake ${CMAKE_SOURCE_DIR}/packaging/icon ${CMAKE_BINARY_DIR}/icon
            --cache ${BRACKWOOD_ART_CACHE} --kit ${CMAKE_SOURCE_DIR}/assets/art/kit
    COMMENT "Baking the desktop's icon")
add_dependencies(brackwood icon)
install(FILES ${CMAKE_BINARY_DIR}/icon/brackwood/brackwood.png DESTINATION share/icons/hicolor/256x256/apps)

# A desktop's launcher need not have the prefix on its PATH, so the entry names the program by its full path, which
# is known only when installing.
install(CODE "set(entry_template \"${CMAKE_SOURCE_DIR}/packaging/brackwood.desktop.in\")
    set(entry \"${CMAKE_BINARY_DIR}/launcher-entry/brackwood.desktop\")")
install(CODE [[
    set(bin "${CMAKE_INSTALL_PREFIX}/bin")
    configure_file("${entry_template}" "${entry}" @ONLY)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
]])
install(FILES LICENSE DESTINATION share/doc/brackwood)
