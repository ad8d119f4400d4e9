#!/usr/bin/env bash
# Runs a test program on a private X display with a private session and
# accessibility bus and Qt's AT-SPI bridge on, beside one client of that bus
# named CLIENT: "orca" stands for a screen reader, any other name for a client
# that reads nothing aloud (a test driver, an on-screen keyboard). The client is
# gdbus watching the bus, run under that name, as a reader's process is named.
# QAccessible::isActive() is true there once the bridge has found the bus.
# (Neither QAccessible::setActive() nor an update handler makes it true in
# Qt 6.4; the offscreen platform has no bridge at all.)
#
#     with_reader.sh CLIENT PROGRAM [ARGUMENTS...]
set -euo pipefail

if [[ ${TESSARON_INSIDE_BUS:-} != 1 ]]; then
    export TESSARON_INSIDE_BUS=1
    exec timeout -k 5 300 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

client=$1
shift
scratch=$(mktemp -d)
trap 'kill ${watcher:-} ${bus:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# The accessibility bus's address, once its launcher answers.
address=
for _ in $(seq 50); do
    if reply=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null); then
        address=$(sed -E "s/^\\('(.*)',\\)$/\\1/" <<<"$reply")
        break
    fi
    sleep 0.1
done
[[ -n $address ]] || { echo "with_reader.sh: no accessibility bus" >&2; exit 1; }
ln -s "$(command -v gdbus)" "$scratch/$client"
"$scratch/$client" monitor --address "$address" --dest org.a11y.atspi.Registry >/dev/null 2>&1 &
watcher=$!
reader=0
[[ $client == orca ]] && reader=1
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export TESSARON_TEST_ACCESSIBILITY_BUS=1 TESSARON_TEST_SCREEN_READER=$reader
export XDG_CONFIG_HOME=$scratch
"$@"
