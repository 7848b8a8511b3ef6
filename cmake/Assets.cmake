# The game finds its assets beside itself. Hand-written folders are linked there, so that an edit needs no build;
# the art is baked there.
set(BRACKWOOD_ART_CACHE ${CMAKE_SOURCE_DIR}/build/art-cache CACHE PATH "Baked pieces, shared by all presets")

function(add_asset_folder target source destination)
    file(MAKE_DIRECTORY ${destination})
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    list(REMOVE_ITEM folders art)
    foreach(folder IN LISTS folders)
        file(CREATE_LINK ${source}/${folder} ${destination}/${folder} SYMBOLIC)
    endforeach()
    add_custom_target(${target} ALL
        COMMAND art_baker bake ${source}/art ${destination}/art
                --cache ${BRACKWOOD_ART_CACHE} --kit ${CMAKE_SOURCE_DIR}/assets/art/kit
        COMMENT "Baking the art of ${target}" USES_TERMINAL)
endfunction()

add_asset_folder(assets ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets/fonts)
set(fonts Vollkorn-Regular.ttf Vollkorn-Bold.ttf Vollkorn-Italic.ttf wqy-microhei.ttc)
foreach(font IN LISTS fonts)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts/truetype PATH_SUFFIXES vollkorn wqy REQUIRED)
    file(CREATE_LINK ${FONT_${font}} ${CMAKE_BINARY_DIR}/assets/fonts/${font} SYMBOLIC)
endforeach()
