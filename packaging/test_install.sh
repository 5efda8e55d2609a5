#!/bin/sh
# The installation as a user gets it: installed into a staging root under
# /usr, every program runs from there and finds its data, the desktop files
# and AppStream data validate, the reader's notes go to the data folder when
# the program folder cannot be written, and uninstalling leaves no file
# behind.
#   test_install.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
root=$(mktemp -d)
manifest="$build/install_manifest.txt"
# A real installation's manifest is kept aside: the test's must not replace it.
[ -f "$manifest" ] && mv "$manifest" "$root/manifest.saved"
cleanup() {
    rm -f "$manifest"
    [ -f "$root/manifest.saved" ] && mv "$root/manifest.saved" "$manifest"
    rm -rf "$root"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

DESTDIR="$root/stage" cmake --install "$build" --prefix /usr >/dev/null
cp "$manifest" "$root/manifest.test"
usr="$root/stage/usr"

# The tree: commands, program folder, fonts, menu entries, icons, data, manuals.
for path in bin/vorda bin/vorda-cli bin/vorda-build bin/vorda-dump bin/nestrel bin/nestrel-cli \
    bin/tarvel-setup lib/quell/vorda.dic lib/quell/letterport.so lib/quell/extend.so lib/quell/readme.rtf \
    lib/quell/Help/Vorda.html lib/quell/Calendar/Abbr.DAT lib/quell/Vorda000.ttf \
    lib/quell/setup/Fontinst lib/quell/setup/Tarvel.ott lib/quell/setup/Tarvel.oxt \
    share/fonts/truetype/quell/Vorda000.ttf share/fonts/truetype/quell/Tarvel.ttf lib/quell/setup/Tarvel.ttf \
    share/applications/org.quell.Vorda.desktop share/applications/org.quell.Nestrel.desktop \
    share/applications/org.quell.TarvelSetup.desktop \
    share/icons/hicolor/scalable/apps/org.quell.Vorda.svg share/metainfo/org.quell.Vorda.metainfo.xml \
    share/man/man1/vorda-cli.1 share/man/man1/nestrel-cli.1 share/doc/quell/copyright; do
    [ -e "$usr/$path" ] || fail "$path is not installed"
done

# Every program runs from there; those with data find it beside themselves.
for program in vorda vorda-cli vorda-build vorda-dump nestrel nestrel-cli tarvel-setup; do
    "$usr/bin/$program" --help >/dev/null || fail "$program --help"
done
[ "$("$usr/bin/vorda-cli" count)" -gt 0 ] || fail "vorda-cli finds no dictionary"
"$usr/bin/vorda-cli" extended εἶπεν | grep -q "λέγω" || fail "vorda-cli finds no extended-search driver"
"$usr/bin/nestrel-cli" easter 2026 | grep -q "12.4.2026" || fail "nestrel-cli finds no calendar"
export QT_QPA_PLATFORM=offscreen QUELL_REGISTRY="$root/registry.reg"
export XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
chmod 777 "$root" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# As a user who cannot write the program folder (the root user can write
# anything, so it runs this part as nobody): the window starts and becomes
# ready, and a note goes to the data folder.
as_reader() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$root" "$@"
    else
        chmod -R a-w "$usr/lib/quell"
        "$@"
        chmod -R u+w "$usr/lib/quell"
    fi
}
chmod 755 "$root/stage" "$usr"
as_reader env VORDA_QUIT_WHEN_READY=1 "$usr/bin/vorda" 2>/dev/null || fail "vorda did not start"
cat >"$root/note.rtf" <<'NOTE'
{\rtf1\ansi\ansicpg1251{\fonttbl{\f0\froman\fcharset204 Times New Roman;}}\f0 \'f1\'eb\'ee\'e2\'ee\par}
NOTE
as_reader "$usr/bin/vorda-cli" note "$root/note.rtf" --add 1 --to mine >/dev/null ||
    fail "vorda-cli note --add"
[ -f "$XDG_DATA_HOME/Quell/Vorda/User/mine.not" ] || fail "the note is not in the data folder"
[ ! -e "$usr/lib/quell/User" ] || fail "a User folder was made in the program folder"

desktop-file-validate "$usr"/share/applications/*.desktop >&2 || fail "desktop-file-validate"
for file in "$usr"/share/metainfo/*.xml; do
    appstreamcli validate --no-net "$file" >/dev/null || fail "appstreamcli validate $file"
done

# Uninstalling removes every file the installation wrote.
DESTDIR="$root/stage" cmake -DMANIFEST="$root/manifest.test" -P "$source/packaging/uninstall.cmake"
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
left=$(find "$root/stage" ! -type d)
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -e "$usr/lib/quell" ] || fail "the program folder is left after uninstall"
echo "installed, used and uninstalled"
