#!/bin/bash
# Runs a test program on a private X server (Xvfb), with a private session bus and a private
# fcitx5 (pinyin beside the US keyboard), its Qt windows using fcitx5 through Qt's own
# input-method module. Exits 77 (skipped) where the machine has no Xvfb, fcitx5, its Qt 6
# module, xdotool or the session bus's tools.
# Usage: real_input_method.sh <test program> [its arguments]
set -u
for tool in Xvfb fcitx5 fcitx5-remote xdotool dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
plugin=$(find /usr/lib /usr/lib64 -path '*qt6/plugins/platforminputcontexts/*fcitx5*' 2>/dev/null | head -1)
[ -n "$plugin" ] || { echo "skipped: fcitx5's Qt 6 module is not installed"; exit 77; }

work=$(mktemp -d)
pids=()  # the servers started, ended (and waited for) in the reverse order
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
PROFILE

# Full-width mode (where its module is installed) comes on and off with Shift+Space.
mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf"
printf '[Hotkey]\n0=Shift+space\n' >"$XDG_CONFIG_HOME/fcitx5/conf/fullwidth.conf"

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
# The private session bus; its address, chosen by the bus itself.
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && [ -s "$work/bus" ] && break
  sleep 0.1
done
display=$(head -1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
bus=$(head -1 "$work/bus")
[ -n "$bus" ] || { echo "the session bus did not start"; cat "$work/bus.log"; exit 1; }
export DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS="$bus"

# The program starts once fcitx5 owns its bus name (asking fcitx5 itself sooner would have the
# bus start a second one).
fcitx5 --replace >"$work/fcitx5.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q "boolean true" && break
  sleep 0.1
done
QT_IM_MODULE=fcitx QT_QPA_PLATFORM=xcb KC_REAL_INPUT_METHOD=1 "$@"
