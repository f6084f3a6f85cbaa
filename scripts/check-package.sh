#!/usr/bin/env bash
# Checks the Debian package that `make package` made in BUILD_DIR: lintian finds no error, the
# desktop entry and the AppStream metadata validate, and the program unpacked into a
# temporary root (another place than it was built for) starts under Xvfb, shows the login
# screen and writes the built-in profiles into the documents folder.
#
#   scripts/check-package.sh [BUILD_DIR]
set -u
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/realwindow/xvfb_session.sh"
FAILURES=0
deb=$(ls "$build"/tavlora_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package in $build (make package)" >&2; exit 1; }
echo "== $deb"

lintian --fail-on error --suppress-tags no-manual-page "$deb" && echo "ok: lintian finds no error" ||
    fail "lintian"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
desktop=$root/usr/share/applications/org.tavlora.Tavlora.desktop
desktop-file-validate "$desktop" && echo "ok: the desktop entry validates" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tavlora.Tavlora.metainfo.xml" >/dev/null &&
    echo "ok: the AppStream metadata validates" || fail "AppStream metadata"
for icon in 48x48/apps/org.tavlora.Tavlora.png 128x128/apps/org.tavlora.Tavlora.png \
    256x256/apps/org.tavlora.Tavlora.png scalable/apps/org.tavlora.Tavlora.svg; do
    [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "the icon $icon is missing"
done
size=$(identify -format '%w %h' "$root/usr/share/icons/hicolor/128x128/apps/org.tavlora.Tavlora.png")
[ "$size" = "128 128" ] && echo "ok: the icons are there" || fail "the 128 px icon is $size"

# The unpacked program, started as the desktop entry starts it, finds its data beside itself.
(
    private_session
    start_xvfb 1280x1024 || exit 1
    unset TAVLORA_DATA
    "$root/usr/bin/tavlora" window 2>"$root/program.log" &
    pid=$!
    if ! wait_for_window "$pid"; then
        echo "FAIL: the installed program opened no window: $(head -c 300 "$root/program.log")" >&2
        exit 1
    fi
    sleep 4   # the splash screen, then the login
    screenshot "$root/login.png"
    failures=0
    expect_picture "$root/login.png" "$(screen_x 400)" "$(screen_y 300)" "the login screen is drawn" ||
        failures=1
    [ -f "$HOME/Documents/Tavlora/Guest.pro" ] && echo "ok: the profiles are in the documents folder" ||
        { echo "FAIL: no profiles in $HOME/Documents/Tavlora" >&2; failures=1; }
    kill -TERM "$pid"
    wait "$pid"
    exit $((failures + FAILURES))
) || fail "the installed program"
[ "$FAILURES" -eq 0 ]
