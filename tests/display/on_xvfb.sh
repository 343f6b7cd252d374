#!/usr/bin/env bash
# Runs a test program on a real display of its own: an X server in memory
# (Xvfb) with a window manager (openbox), so that windows are activated,
# focused and clicked as a window system does it, not as Qt's offscreen
# platform pretends. Usage: on_xvfb.sh program [arguments]
set -euo pipefail
for p in Xvfb openbox; do
  command -v "$p" >/dev/null || { echo "on_xvfb.sh: $p is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
dir=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# The server picks a free display and writes its number once it listens.
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "on_xvfb.sh: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
HOME="$dir" openbox >"$dir/openbox.log" 2>&1 &
wm=$!
sleep 1
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" "$@"
