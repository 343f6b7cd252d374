#!/usr/bin/env bash
# Builds the program and saves a PNG of every window (and of each page of a
# paged window) into the folder given, "telas" by default. The windows hold
# a sample calculation (a two-year contract with its salary history, a time
# card month, overtime and the finalised summary), entered through them on
# folders of the program's own in the temporary folder; what went wrong is
# printed and ends the script with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
folder="${1:-telas}"
QT_QPA_PLATFORM=offscreen build/app/calvora_screens "$folder"
