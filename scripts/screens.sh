#!/usr/bin/env bash
# Builds the program and saves a PNG of every window (and of each page of a
# paged window) into the folder given, "telas" by default.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
folder="${1:-telas}"
QT_QPA_PLATFORM=offscreen build/app/calvora_screens "$folder"
