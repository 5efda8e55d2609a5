#!/bin/sh
# The Debian packages as a Debian user gets them. Made with the project's own
# debian/ rules from the tree `make` built (only the packaging steps run:
# install, strip, package), clean under lintian, installed with dpkg into a
# throwaway root, used there as root and as nobody without a file written
# under /usr, and purged without a trace.
#   test_debian.sh BUILD_DIR SOURCE_DIR
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
root=$(mktemp -d)
trap 'chmod -R u+w "$root" 2>/dev/null; rm -rf "$root"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
started=$(date +%s)

# debhelper works in the debian/ folder of the source: a copy of it, so that
# the tree stays as it is.
mkdir "$root/source" "$root/debs"
cp -r "$source/debian" "$root/source/"
(cd "$root/source" && QUELL_BUILT="$build" QUELL_DEBS="$root/debs" fakeroot debian/rules binary) \
    >"$root/debhelper.log" 2>&1 || { cat "$root/debhelper.log" >&2; fail "debian/rules binary"; }
for package in quell fonts-quell libreoffice-tarvel quell-dbgsym; do
    ls "$root"/debs/${package}_*.*deb >/dev/null 2>&1 || fail "no package $package"
done

# lintian: no error, no warning, and every info tag answered in an override.
lintian --display-info --fail-on error,warning,info "$root"/debs/*.deb >"$root/lintian.log" 2>&1 ||
    { cat "$root/lintian.log" >&2; fail "lintian"; }

# The fonts are for every user, in the font folders; the programs are stripped.
dpkg-deb --contents "$root"/debs/fonts-quell_*.deb | grep "usr/share/fonts/truetype/quell/Tarvel.ttf" >/dev/null ||
    fail "Tarvel is not in fonts-quell"
dpkg-deb --field "$root"/debs/quell_*.deb Depends | grep "libqt6widgets6" >/dev/null || fail "the package's dependencies"

# Installed with dpkg into a root of its own.
system="$root/system"
mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates"
touch "$system/var/lib/dpkg/status" "$system/var/lib/dpkg/available"
dpkg_in_system() {
    dpkg --root="$system" --force-script-chrootless --force-depends --force-not-root \
        --log=/dev/null "$@" >>"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log" >&2; fail "dpkg $*"; }
}
dpkg_in_system --install "$root"/debs/*.deb
usr="$system/usr"
for program in vorda vorda-build vorda-dump nestrel; do
    file -L "$usr/bin/$program" | grep -q ", stripped" || fail "$program is not stripped"
done
[ "$(stat -L -c %s "$usr/bin/vorda")" -lt 16000000 ] || fail "vorda is still large"
(cd "$usr" && find . | sort) >"$root/usr-before"

export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
chmod 755 "$root" "$system"
# Each user with a home and settings of its own.
as() {
    user=$1
    shift
    home="$root/home-$user"
    mkdir -p "$home"
    if [ "$user" != nobody ]; then
        env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
            QUELL_REGISTRY="$home/registry.reg" "$@"
    else
        chown nobody "$home"
        setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" \
            XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
            QUELL_REGISTRY="$home/registry.reg" "$@"
    fi
}
# A window program that has no way to end by itself ran when it is still
# running after a while: the time limit ends it (exit 124).
window_runs() {
    status=0
    as "$@" || status=$?
    [ $status = 124 ]
}
# As root, root and nobody; otherwise the user running the test.
users=self
[ "$(id -u)" = 0 ] && users="root nobody"
for user in $users; do
    for program in vorda vorda-cli vorda-build vorda-dump nestrel nestrel-cli tarvel-setup; do
        as "$user" "$usr/bin/$program" --help >/dev/null || fail "$program --help as $user"
    done
    as "$user" "$usr/bin/vorda-cli" find λόγος | grep -q "λόγος" || fail "vorda-cli find as $user"
    as "$user" "$usr/bin/nestrel-cli" easter 2027 | grep -q "2.5.2027" || fail "nestrel-cli as $user"
    # Ready only once its start-up check has passed: the stripped program
    # matches the manifest beside it (else it would wait on its message).
    as "$user" env VORDA_QUIT_WHEN_READY=1 timeout 60 "$usr/bin/vorda" 2>/dev/null ||
        fail "vorda as $user"
    window_runs "$user" timeout 5 "$usr/bin/nestrel" 2>/dev/null || fail "nestrel as $user"
    window_runs "$user" timeout 5 "$usr/bin/tarvel-setup" 2>/dev/null || fail "tarvel-setup as $user"
    [ -d "$root/home-$user/data/Quell/Vorda/User" ] || fail "no data folder of $user"
done
(cd "$usr" && find . | sort) >"$root/usr-after"
diff "$root/usr-before" "$root/usr-after" >&2 || fail "the programs wrote under /usr"

# Purged, the packages leave nothing behind.
dpkg_in_system --purge quell-dbgsym libreoffice-tarvel quell fonts-quell
left=$(cd "$system" && find . ! -type d ! -path "./var/lib/dpkg/*")
[ -z "$left" ] || fail "left after purge: $left"
[ ! -e "$usr" ] || [ -z "$(find "$usr" -mindepth 1)" ] || fail "folders left under /usr"
echo "packaged, checked by lintian, installed, used and purged in $(($(date +%s) - started)) s"
