#!/usr/bin/env bash
# installed_game.sh BUILD FOLDER
# Installs the build into a prefix in FOLDER, with a space in its name as a user's folder may have, checks the
# desktop entry and the icon, then starts the installed game offscreen from another folder. It must run until it is
# asked to close, as a window manager would, find every file it loads, close cleanly and leave the folder it was
# started from as it was.
set -euo pipefail

build=$1 folder=$2
prefix="$folder/a prefix"
fail() {
    echo "$*" >&2
    exit 1
}

rm -rf "$folder"
mkdir -p "$folder/elsewhere" "$folder/data"
cmake --install "$build" --prefix "$prefix" >"$folder/install.log"

entry=$prefix/share/applications/tumbletrove.desktop
desktop-file-validate "$entry"
grep -qxF "Exec=\"$prefix/bin/tumbletrove\"" "$entry" || fail "The desktop entry does not start the installed game."
icon=$prefix/share/icons/hicolor/256x256/apps/tumbletrove.png
# A PNG's width and height are the big-endian words at bytes 16 and 20.
read -r -a size < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
[[ ${size[*]} == "256 256" ]] || fail "The icon is ${size[0]}x${size[1]}, in the folder for 256x256."

cd "$folder/elsewhere"
# Built with the sanitizers, the game would report at exit what Mesa's unloaded drivers leave behind; the tests that
# look for leaks silence just those, and this one looks for none.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=2.0 XDG_DATA_HOME="$folder/data" \
    ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/tumbletrove" >"$folder/game.out" 2>"$folder/game.log" &
game=$!
# Long enough for the first screen, with its notice, to load and show.
sleep 5
kill -0 "$game" 2>/dev/null || fail "The installed game ended by itself: $(cat "$folder/game.log")"
kill -TERM "$game"
status=0
wait "$game" || status=$?
((status == 0)) || fail "The installed game closed with status $status: $(cat "$folder/game.log")"
# The engine says "There is no ..." of a missing file and "Can't ..." of one it can't read.
! grep -E "^(There is no|Can't) " "$folder/game.log" || fail "The installed game missed files."
[[ -z $(ls -A) ]] || fail "The installed game wrote into the folder it was started from: $(ls -A)"
