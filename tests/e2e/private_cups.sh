#!/usr/bin/env bash
# A CUPS scheduler of the test's own: its configuration, spool, logs and socket live in
# a temporary folder, it serves one queue that writes each job to a file, and it stops
# when the test ends. The machine's own CUPS, its configuration and queues are never
# touched. Source it after lib.sh, then:
#
#   private_cups_start velmora-test   # sets CUPS_SERVER (the socket) and CUPS_SPOOL
#   lpstat -h "$CUPS_SERVER" -a
#
# The queue has a PPD that passes the job through one filter that copies it unchanged:
# a raw queue runs no filter, and then CUPS writes nothing to a file device.

PRIVATE_CUPS_DIR=""
PRIVATE_CUPS_PID=""

private_cups_stop() {
  if [ -n "$PRIVATE_CUPS_PID" ]; then
    kill "$PRIVATE_CUPS_PID" 2>/dev/null
    wait "$PRIVATE_CUPS_PID" 2>/dev/null
    PRIVATE_CUPS_PID=""
  fi
  [ -n "$PRIVATE_CUPS_DIR" ] && rm -rf "$PRIVATE_CUPS_DIR"
  PRIVATE_CUPS_DIR=""
}

# Writes the scheduler's two configuration files and the queue into the folder $1.
private_cups_configure() {
  local d=$1 queue=$2
  mkdir -p "$d/etc/ppd" "$d/spool/tmp" "$d/cache" "$d/state" "$d/log" "$d/out"
  cat >"$d/etc/cups-files.conf" <<CONF
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
DataDir /usr/share/cups
ServerBin /usr/lib/cups
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
Printcap $d/printcap
FileDevice Yes
CONF
  cat >"$d/etc/cupsd.conf" <<CONF
Listen $d/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$d/etc/printers.conf" <<CONF
<Printer $queue>
Info Velmora test spool
DeviceURI file://$d/out/spool.out
State Idle
Accepting Yes
Shared No
JobSheets none none
</Printer>
CONF
  cp "$(dirname "${BASH_SOURCE[0]}")/velmora-test.ppd" "$d/etc/ppd/$queue.ppd"
  # The filter runs as CUPS's own user, which writes the device file.
  touch "$d/out/spool.out"
  chmod 0666 "$d/out/spool.out"
}

private_cups_ready() { lpstat -h "$CUPS_SERVER" -a "$1" 2>/dev/null | grep -q "^$1 accepting"; }

# Starts the scheduler with the queue $1; fails (status 1, with the reason) if it does
# not come up.
private_cups_start() {
  local queue=$1
  command -v cupsd >/dev/null && command -v lp >/dev/null || {
    echo "cupsd and lp are not installed" >&2
    return 1
  }
  # The filters run as another user when root starts the scheduler: the folder must be
  # open to them.
  PRIVATE_CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-cups.XXXXXX")
  chmod 0755 "$PRIVATE_CUPS_DIR"
  private_cups_configure "$PRIVATE_CUPS_DIR" "$queue"
  export CUPS_SERVER="$PRIVATE_CUPS_DIR/cups.sock"
  CUPS_SPOOL="$PRIVATE_CUPS_DIR/out/spool.out"
  cupsd -f -c "$PRIVATE_CUPS_DIR/etc/cupsd.conf" -s "$PRIVATE_CUPS_DIR/etc/cups-files.conf" \
    >"$PRIVATE_CUPS_DIR/log/cupsd.out" 2>&1 &
  PRIVATE_CUPS_PID=$!
  local tries=100
  while ((tries-- > 0)); do
    private_cups_ready "$queue" && return 0
    kill -0 "$PRIVATE_CUPS_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the private cupsd did not start: $(cat "$PRIVATE_CUPS_DIR"/log/* 2>/dev/null | tail -n 5)" >&2
  return 1
}
