# Run by the install: writes the desktop entry with the installed game's full path, so that it starts from a prefix
# that is not on the PATH as well. The path is quoted, with the escapes that a desktop entry wants inside quotes,
# and then once more as a string value.
set(exec ${CMAKE_INSTALL_PREFIX}/bin/tumbletrove)
string(REGEX REPLACE [[([\"`$])]] [[\\\1]] exec "${exec}")
string(REPLACE [[\]] [[\\]] exec "${exec}")
string(REPLACE % %% exec "${exec}")
configure_file(${TROVE_ENTRY_TEMPLATE} ${TROVE_ENTRY} @ONLY)
