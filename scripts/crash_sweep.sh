#!/usr/bin/env bash
# Builds the crash tests and runs the whole sweep: each command that writes
# files ("Salvar", the case window's "&Fechar" and "Salvar Backup",
# "Finali&zar", the table update, the HTML editor's save) stopped dead at
# each of its file operations in a child process, the program started again
# on the same folders and every file checked. Prints the crash points and
# the time of each command. An optional count runs the sweep that many
# times (ctest runs it once).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
times="${1:-1}"
build/tests/crash_tests --gtest_repeat="$times" --gtest_brief=1
