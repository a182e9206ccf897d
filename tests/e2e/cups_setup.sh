#!/usr/bin/env bash
# Sets up a local CUPS scheduler with the queue "velmora-test", whose device is the file
# /tmp/velmora-spool.out, for print_test.sh. Run as root; CI runs it before ctest.
# Safe to run again: it only changes what is not yet in place.
set -euo pipefail
cd "$(dirname "$0")"

queue=velmora-test
spool=/tmp/velmora-spool.out
conf=/etc/cups/cups-files.conf

if [ "$(id -u)" -ne 0 ]; then
  echo "cups_setup.sh: run this as root" >&2
  exit 1
fi

missing=()
for pkg in cups cups-client cups-bsd; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# CUPS refuses file: devices unless they are allowed.
changed=no
if ! grep -qx 'FileDevice Yes' "$conf"; then
  sed -i '/^[#[:space:]]*FileDevice[[:space:]]/d' "$conf"
  echo 'FileDevice Yes' >>"$conf"
  changed=yes
fi

# No service manager in CI: the scheduler runs as a plain daemon. One that is already
# running reads the changed configuration on SIGHUP.
if ! lpstat -r 2>/dev/null | grep -q 'scheduler is running'; then
  /usr/sbin/cupsd
elif [ "$changed" = yes ] && [ -s /run/cups/cupsd.pid ]; then
  kill -HUP "$(cat /run/cups/cupsd.pid)"
  sleep 1
fi
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q 'scheduler is running' && break
  sleep 0.2
done
lpstat -r | grep -q 'scheduler is running' || { echo "cups_setup.sh: cupsd did not start" >&2; exit 1; }

# Readable and emptied by the test whoever runs it; CUPS keeps the mode when it writes.
touch "$spool"
chmod 0666 "$spool"

# A raw queue (-m raw) runs no filter, and then CUPS writes nothing to a file device; the
# queue's own PPD passes the job through one filter that copies it unchanged. lpadmin
# warns that printer drivers are deprecated; they still work in CUPS 2.4.
lpadmin -p "$queue" -E -v "file://$spool" -P velmora-test.ppd
cupsenable "$queue"
cupsaccept "$queue"
for _ in $(seq 50); do
  lpstat -a "$queue" 2>/dev/null | grep -q "^$queue accepting" && break
  sleep 0.2
done
lpstat -a "$queue" | grep -q "^$queue accepting" || { echo "cups_setup.sh: $queue does not accept jobs" >&2; exit 1; }
echo "cups_setup.sh: queue $queue ready, printing to $spool"
