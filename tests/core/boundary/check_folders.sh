#!/usr/bin/env bash
# Fails when the folders of the core library include each other in a circle, or
# when anything but the command line, the program's launcher and its commands'
# module includes the command line's folder: the services under core/ are shared by the windows and
# the terminal, and a circle or a reach into cli/ means code in the wrong room.
set -euo pipefail
src=$1
edges=$(
    cd "$src"
    grep -rHo '^#include "core/[a-z]*/' core/*/ --include='*.h' --include='*.cpp' |
        sed -E 's#^core/([a-z]+)/[^:]*:\#include "core/([a-z]+)/#\1 \2#' |
        awk '$1 != $2' | sort -u
)
if ! cycle=$(tsort <<<"$edges" 2>&1 >/dev/null) || [[ -n $cycle ]]; then
    echo "the core folders include each other in a circle:"
    echo "$cycle"
    echo "$edges" | sed 's/^/  /'
    exit 1
fi
reach=$(cd "$src" && grep -rln '#include "core/cli/' --include='*.h' --include='*.cpp' . |
    grep -v '^\./core/cli/' | grep -v -x -e '\./main\.cpp' -e '\./commandsmodule\.cpp' || true)
if [[ -n $reach ]]; then
    echo "files outside the command line that include its folder:"
    echo "$reach" | sed 's/^/  /'
    exit 1
fi
echo "the core folders depend one way: $(wc -l <<<"$edges") edges, no circle"
