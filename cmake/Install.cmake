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

install(FILES packaging/brackwood.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/art/front/crest/crest.png DESTINATION share/pixmaps RENAME brackwood.png)
install(FILES LICENSE DESTINATION share/doc/brackwood)
