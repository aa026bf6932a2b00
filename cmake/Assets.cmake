# Programs find the assets at ../share/tumbletrove, in the build folder as well as once installed. The build folder
# links to the sources, so that a changed picture or level needs no build.
set(TROVE_SHARE share/tumbletrove)
set(share ${PROJECT_BINARY_DIR}/${TROVE_SHARE})

file(MAKE_DIRECTORY ${share})
file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS folders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${share}/${folder} SYMBOLIC)
endforeach()

find_file(TROVE_FONT Caladea-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/crosextra TTF REQUIRED)
find_file(TROVE_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-crosextra-caladea NO_DEFAULT_PATH)
configure_file(${TROVE_FONT} ${share}/fonts/popup2.ttf COPYONLY)
configure_file(${TROVE_FONT} ${share}/fonts/popup_text_bold.ttf COPYONLY)
if(TROVE_FONT_LICENCE)
    configure_file(${TROVE_FONT_LICENCE} ${share}/fonts/LICENCE.txt COPYONLY)
endif()

install(DIRECTORY assets/ DESTINATION ${TROVE_SHARE})
install(DIRECTORY ${share}/fonts DESTINATION ${TROVE_SHARE})
