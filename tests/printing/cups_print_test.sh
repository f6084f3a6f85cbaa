#!/usr/bin/env bash
# Printing against a real CUPS server: a private scheduler (its own folders and socket, no
# network) with one queue that writes every job to a file, set as the default destination.
# The test program prints a picture through it; the job must be one page with the picture
# 8 x 6 inches at the top left, titled after the profile. Then, with the queue gone (no
# default printer), printing must fail, so that the statistics screen warns.
#
#   tests/printing/cups_print_test.sh TESTS_BINARY
set -u
tests=$1
for need in cupsd:cups lpadmin:cups-client lpstat:cups-client pdfinfo:poppler-utils \
    pdfimages:poppler-utils; do
    if ! command -v "${need%%:*}" >/dev/null 2>&1 && [ ! -x "/usr/sbin/${need%%:*}" ]; then
        echo "FAIL: the command ${need%%:*} is missing: install the package ${need#*:}" >&2
        exit 1
    fi
done
PATH=$PATH:/usr/sbin
FAILURES=0
fail() {
    echo "FAIL: $1" >&2
    FAILURES=$((FAILURES + 1))
}

dir=$(mktemp -d)
mkdir -p "$dir"/{etc,spool,tmp,cache,state,log,out}
# The scheduler runs the backend as its own user, which must reach the spooled job.
chmod 755 "$dir"
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root $(id -gn)
CONF
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!
trap 'kill $cupsd_pid 2>/dev/null; wait $cupsd_pid 2>/dev/null; rm -rf "$dir"' EXIT
export CUPS_SERVER=$dir/cups.sock
# No lpoptions of the user running the test may choose another printer.
export HOME=$dir CUPS_USERCONFIG=$dir/etc
unset PRINTER LPDEST
for attempt in $(seq 1 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2; echo "FAIL: cupsd did not start" >&2; exit 1; }

# A queue without a driver passes the PDF through as it is, to a listener on a local port
# that keeps what it receives (the scheduler's own file device does not write raw jobs).
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 - "$port" "$dir/out/job.pdf" <<'LISTEN' &
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", int(sys.argv[1])))
server.listen(1)
connection, _ = server.accept()
with open(sys.argv[2] + ".part", "wb") as out:
    while True:
        data = connection.recv(65536)
        if not data:
            break
        out.write(data)
import os
os.rename(sys.argv[2] + ".part", sys.argv[2])
LISTEN
listener_pid=$!
trap 'kill $cupsd_pid $listener_pid 2>/dev/null; wait $cupsd_pid 2>/dev/null; rm -rf "$dir"' EXIT
lpadmin -p TavloraPDF -E -v "socket://127.0.0.1:$port" 2>/dev/null
lpadmin -d TavloraPDF
TAVLORA_PRINT_OUTPUT=$dir/out/job.pdf "$tests" --gtest_filter='CupsPrinting.*' || fail "the print test"

if [ -s "$dir/out/job.pdf" ]; then
    info=$(pdfinfo "$dir/out/job.pdf")
    pages=$(echo "$info" | sed -n 's/^Pages: *//p')
    [ "$pages" = 1 ] && echo "ok: one page" || fail "pages: '$pages'"
    echo "$info" | grep -q '^Title: *Kim Åberg$' && echo "ok: the title" ||
        fail "title: $(echo "$info" | grep '^Title')"
    # The picture: 800 x 600 pixels at 100 pixels an inch is 8 x 6 inches.
    image=$(pdfimages -list "$dir/out/job.pdf" | sed -n 3p)
    read -r _ _ _ width height _ _ _ _ _ _ _ xppi yppi _ <<<"$image"
    [ "$width x $height at $xppi x $yppi" = "800 x 600 at 100 x 100" ] && echo "ok: 8 x 6 inches" ||
        fail "image: $image"
    # At the top left: at 10 pixels an inch the picture's blue covers 80 x 60 pixels from the
    # page's corner, and the page is white beyond.
    pdftoppm -r 10 -png -singlefile "$dir/out/job.pdf" "$dir/page" 2>/dev/null
    bluish() { local rgb; rgb=$(convert "$dir/page.png" -format "%[hex:p{$1,$2}]" info:)
        [ $((16#${rgb:0:2})) -lt 96 ] && [ $((16#${rgb:4:2})) -gt 192 ]; }
    if bluish 1 1 && bluish 78 58 && ! bluish 82 40 && ! bluish 40 62; then
        echo "ok: at the top left, 8 x 6 inches"
    else
        fail "the picture is not at the page's top left (see $dir/page.png)"
    fi
    lpstat -W completed -o | grep -q TavloraPDF && echo "ok: the job completed" ||
        fail "no completed job: $(lpstat -W completed -o)"
else
    fail "no job was written"
    tail -n 20 "$dir/log/error_log" >&2
fi

# Without a default printer (the queue removed) nothing can be printed.
lpadmin -x TavloraPDF
TAVLORA_PRINT_OUTPUT=none "$tests" --gtest_filter='CupsPrintingNoPrinter.*' ||
    fail "printing without a printer"
[ "$FAILURES" -eq 0 ]
