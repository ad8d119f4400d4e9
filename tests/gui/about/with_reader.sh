#!/usr/bin/env bash
# Runs a test program on a private X display with a private session and
# accessibility bus and Qt's AT-SPI bridge on, twice: beside a client of that
# bus named "orca", which stands for a screen reader, then beside one named
# "driver", which reads nothing aloud (a test driver, an on-screen keyboard).
# The client is gdbus watching the bus, run under that name, as a reader's
# process is named. One display serves both runs: X servers started one right
# after another can take each other's socket as they go.
# QAccessible::isActive() is true there once the bridge has found the bus.
# (Neither QAccessible::setActive() nor an update handler makes it true in
# Qt 6.4; the offscreen platform has no bridge at all.)
#
#     with_reader.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

if [[ ${TESSARON_INSIDE_BUS:-} != 1 ]]; then
    export TESSARON_INSIDE_BUS=1
    # A display number not used just before: xvfb-run -a takes the first free
    # one, and a server of a run just before, still going, can take the new
    # server's socket with it as it goes.
    display=$((200 + RANDOM % 700))
    while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
        display=$((200 + RANDOM % 700))
    done
    exec timeout -k 5 300 dbus-run-session -- \
        xvfb-run -n "$display" -s "-screen 0 1280x1024x24" "$0" "$@"
fi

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
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TESSARON_TEST_ACCESSIBILITY_BUS=1
export XDG_CONFIG_HOME=$scratch
for client in orca driver; do
    ln -sf "$(command -v gdbus)" "$scratch/$client"
    "$scratch/$client" monitor --address "$address" --dest org.a11y.atspi.Registry >/dev/null 2>&1 &
    watcher=$!
    reader=0
    [[ $client == orca ]] && reader=1
    echo "with_reader.sh: beside a client named $client"
    # Now and then, on these machines, the first connection to a display just
    # started is refused; the program is tried again then, and only then.
    for attempt in 1 2 3; do
        status=0
        TESSARON_TEST_SCREEN_READER=$reader "$@" 2>"$scratch/err" || status=$?
        cat "$scratch/err" >&2
        grep -q "could not connect to display" "$scratch/err" || break
        echo "with_reader.sh: the display refused a connection (try $attempt)" >&2
        sleep 1
    done
    [[ $status -eq 0 ]] || exit "$status"
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    watcher=
done
