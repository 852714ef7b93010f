#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the cups-pdf printer "PDF" the default CUPS queue, so that "print" can
# be tested for real: every page printed lands as a PDF file on this machine.
#
# Run as root; safe to run again. Starts cupsd when it is not running, points
# cups-pdf at /var/spool/cups-pdf/<user> with a job number in every file name
# (so no print overwrites an earlier one), creates the queue and makes it the
# default. Needs the Debian packages cups, cups-client and printer-driver-cups-pdf.
set -eu

queue=PDF
conf=/etc/cups/cups-pdf.conf
out='/var/spool/cups-pdf/${USER}'

if [ "$(id -u)" -ne 0 ]; then
  echo "$0: run as root (it configures CUPS)" >&2
  exit 1
fi
if [ ! -f "$conf" ]; then
  echo "$0: $conf is missing; install printer-driver-cups-pdf" >&2
  exit 1
fi

# Set "Key value" in cups-pdf.conf, replacing an active or commented-out line.
set_key() {
  if grep -Eq "^#?$1[[:space:]]" "$conf"; then
    sed -i -E "s|^#?$1[[:space:]].*|$1 $2|" "$conf"
  else
    printf '%s %s\n' "$1" "$2" >>"$conf"
  fi
}
set_key Out "$out"
set_key Label 1

scheduler_running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
if ! scheduler_running; then
  cupsd
  tries=0
  until scheduler_running; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
      echo "$0: cupsd did not come up; see /var/log/cups/error_log" >&2
      exit 1
    fi
    sleep 0.1
  done
fi

ppd=$(lpinfo -m | awk '/CUPS-PDF_opt\.ppd/ { print $1; exit }')
[ -n "$ppd" ] || ppd=$(lpinfo -m | awk '/CUPS-PDF/ { print $1; exit }')
if [ -z "$ppd" ]; then
  echo "$0: CUPS knows no cups-pdf driver; install printer-driver-cups-pdf" >&2
  exit 1
fi

lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd"
lpadmin -d "$queue"
cupsenable "$queue"
cupsaccept "$queue"

echo "Default printer: $(lpstat -d | sed 's/.*: //')"
echo "Printed pages land in /var/spool/cups-pdf/<user>/job_<n>-<title>.pdf ($out in $conf)"
