#!/bin/sh
# Runs a command on a display of its own with a window manager, as a person's desktop has
# one: a virtual X server (Xvfb) on a free display number, openbox managing its windows,
# the command with DISPLAY set and Qt on its X11 platform. Both are stopped when the
# command ends, whatever its result, which is this script's result.
#
#   with_window_manager.sh COMMAND [ARGUMENTS...]
#
# Fails with 2 when Xvfb, openbox or xprop is missing, or when the server or the window
# manager does not come up within ten seconds.
set -u
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "with_window_manager: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane_x11.XXXXXX") || exit 2
server=""
manager=""
stop() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Xvfb picks a display number no other server holds and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
server=$!
waited=0
until [ -s "$work/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 100 ]; then
    echo "with_window_manager: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 2
  fi
  sleep 0.1; waited=$((waited + 1))
done
DISPLAY=":$(tr -d '\n' <"$work/display")"
export DISPLAY

# openbox with its own settings folders, so that no user's configuration changes its ways.
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The window manager manages once it names its check window on the root window.
waited=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$manager" 2>/dev/null || [ "$waited" -ge 100 ]; then
    echo "with_window_manager: openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 2
  fi
  sleep 0.1; waited=$((waited + 1))
done

QT_QPA_PLATFORM=xcb "$@"
