#!/usr/bin/env bash
# Makes the repository's pictures of the program from the built program:
#
#     tools/screenshots.sh [--lang en|es|all] [--out FOLDER] [BUILD]
#
#     docs/screenshots/main-window.png          the main window, a name in the figures
#     docs/screenshots/favourites-window.png    the favourites window, search by shape
#     docs/screenshots/main-window-es.png       the same in Spanish
#     docs/screenshots/favourites-window-es.png
#
# BUILD is an existing build folder (default build/); nothing is built. The
# program runs from a copy in a scratch folder, beside a store of its own (the
# build's empty one, filled with a few favourites through --import), with its
# own settings and XDG folders, a fixed set of fonts (Liberation) and a private
# display (xvfb-run, openbox as the window manager), so nothing of the user's is
# read or changed. Each language's twin is set with --language, the About
# window is left with Return, a name is typed into the main window's box,
# Ctrl+F opens the favourites window, its first link chooses search by shape,
# the name is picked in each list and the first list is opened; each window is
# cut from the screen with its frame (ImageMagick's import, at the geometry
# openbox gives the frame) and the PNG made small (optipng, when there). Every
# wait has a time limit, and the scratch folder and everything started go on
# the way out, Ctrl+C included.
#
#     --lang en|es|all   which twins to take (default all)
#     --out FOLDER       where the pictures go (default docs/screenshots/)
#
# Needs: xvfb (xvfb-run), xauth, x11-utils (xprop, xwininfo), openbox, xdotool,
# imagemagick, fonts-liberation2; optipng is optional. As root: apt-get install
# --no-install-recommends xvfb xauth x11-utils openbox xdotool imagemagick
# fonts-liberation2 optipng
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
me=$root/tools/$(basename "$0")

say() { printf 'screenshots: %s\n' "$*"; }
fail() {
    printf 'screenshots: %s\n' "$*" >&2
    exit 1
}
usage() { # [STATUS]: the comment above, on standard error unless STATUS is 0
    if [[ ${1:-2} == 0 ]]; then
        sed -n '2,/^set -euo/p' "$me" | sed -e '$d' -e 's/^# \{0,1\}//'
    else
        sed -n '2,/^set -euo/p' "$me" | sed -e '$d' -e 's/^# \{0,1\}//' >&2
    fi
    exit "${1:-2}"
}

# wait_for SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# ---------------------------------------------------------------------------
# On the private display (this script again, run by xvfb-run): takes the
# pictures of one language after another. The scratch folder and the program's
# copy come from the outer run, in the environment.
if [[ ${TESSARON_SHOTS_DISPLAY:-} == 1 ]]; then
    scratch=$TESSARON_SHOTS_SCRATCH
    bin=$scratch/bin/tessaron
    echo $$ >"$scratch/inner.pid"
    app='' wm=''
    # stop PID: ends a process this run started, and waits for it.
    stop() {
        [[ -n $1 ]] || return 0
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    }
    trap 'stop "$app"; stop "$wm"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP

    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    wm=$!
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start: $(head -c 300 "$scratch/openbox.log")"
    # The pointer away from every window, so that nothing is drawn hovered.
    xdotool mousemove 1279 1023

    # visible_window REGEX: the id of the one visible window whose title matches.
    visible_window() {
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .
    }
    # await_window REGEX WHAT: waits up to 20 s for that window and activates it.
    await_window() {
        local id
        wait_for 20 visible_window "$1" || fail "the $2 did not appear within 20 s (title /$1/)"
        id=$(visible_window "$1")
        xdotool windowactivate "$id" 2>/dev/null || true
        wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $id ]" ||
            fail "the $2 did not get the focus within 10 s"
        echo "$id"
    }
    # take ID FILE [KEY]: the window with the frame openbox gives it, and
    # whatever stands over it (an open drop-down list), cut from the whole
    # screen. KEY, sent just before, restarts a text cursor's blinking, so that
    # it shows in every picture alike.
    take() {
        local x y w h left right top bottom
        # The pointer may have moved with a window: away again, and a moment
        # for the last repaint.
        xdotool mousemove 1279 1023
        sleep 0.5
        if (($# > 2)); then
            xdotool key "$3"
            sleep 0.15
        fi
        read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF}
            /Absolute upper-left Y:/ {y = $NF} /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
            END {print x, y, w, h}')
        read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
            sed -n 's/^.*= *//p' | tr -d ,)
        [[ -n $h && -n $bottom ]] || fail "cannot read the geometry of window $1"
        import -silent -window root \
            -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
            +repage -strip "$2" || fail "cannot take window $1 into $2"
        if command -v optipng >/dev/null; then
            optipng -quiet -o2 "$2" || fail "optipng failed on $2"
        fi
    }

    for lang in $TESSARON_SHOTS_LANGS; do
        case $lang in
        en) language=english suffix='' about='^About "Tessaron v' favourites='^Favorites$' ;;
        es) language=spanish suffix=-es about='^Acerca de "Tessaron v' favourites='^Favoritos$' ;;
        esac
        say "[$lang] setting the language: tessaron --language $language"
        timeout 20 "$bin" --language "$language" >/dev/null ||
            fail "tessaron --language $language failed"

        say "[$lang] starting the program"
        "$bin" >"$scratch/program-$lang.log" 2>&1 &
        app=$!
        id=$(await_window "$about" "About window")
        say "[$lang] About window shown: pressing its button"
        xdotool key Return

        id=$(await_window '^Tessaron v' "main window")
        kill -0 "$app" 2>/dev/null || fail "the program ended: $(tail -c 300 "$scratch/program-$lang.log")"
        say "[$lang] main window shown: typing \"$TESSARON_SHOTS_NAME\""
        xdotool type --delay 60 "$TESSARON_SHOTS_NAME"
        # End moves nothing there but shows the text cursor.
        take "$id" "$TESSARON_SHOTS_OUT/main-window$suffix.png" End
        say "[$lang] wrote $TESSARON_SHOTS_OUT/main-window$suffix.png"

        say "[$lang] Ctrl+F: the favourites window"
        xdotool key --clearmodifiers ctrl+f
        id=$(await_window "$favourites" "favourites window")
        # The window opens with the focus on its first link, search by shape.
        say "[$lang] favourites window shown: choosing search by shape"
        xdotool key Return
        # The Tab chain: the two links, then the lists two by two, each pair
        # followed by its two buttons. In each list "t" picks the typed name,
        # then the first list (four sides) is opened on all its names.
        say "[$lang] picking \"$TESSARON_SHOTS_NAME\" in each list, opening the first"
        first=${TESSARON_SHOTS_NAME:0:1}
        xdotool key --delay 100 Tab Tab Tab "$first" Tab Tab Tab "$first" Tab "$first" \
            shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab "$first" alt+Down
        sleep 0.5
        take "$id" "$TESSARON_SHOTS_OUT/favourites-window$suffix.png"
        say "[$lang] wrote $TESSARON_SHOTS_OUT/favourites-window$suffix.png"

        stop "$app"
        app=''

        # Only the window manager's own windows are left.
        wait_for 10 sh -c '! xdotool search --onlyvisible --name "^Tessaron v|^Favori"' ||
            fail "the program's windows did not go"
    done
    exit 0
fi

# ---------------------------------------------------------------------------
# The outer run: arguments, the scratch copy, its store and settings.
langs='en es' out=$root/docs/screenshots build=''
while (($#)); do
    case $1 in
    --lang)
        case ${2:-} in
        en | es) langs=$2 ;;
        all) langs='en es' ;;
        *) usage ;;
        esac
        shift 2
        ;;
    --out)
        [[ -n ${2:-} ]] || usage
        out=$2
        shift 2
        ;;
    -h | --help) usage 0 ;;
    -*) usage ;;
    *)
        [[ -z $build ]] || usage
        build=$1
        shift
        ;;
    esac
done
build=${build:-$root/build}
[[ -d $build ]] || fail "no build folder at $build: run bash scripts/build.sh first"
build=$(cd "$build" && pwd)
program=$build/tessaron
[[ -x $program ]] || fail "no program at $program: run bash scripts/build.sh first"
for module in tessaron-commands.so tessaron-windows.so; do
    [[ -f $build/$module ]] || fail "no $module in $build: run bash scripts/build.sh first"
done
template=$build/install-store/TESSARON.MDB
[[ -f $template ]] || template=$build/TESSARON.MDB
[[ -f $template ]] || fail "no empty store in $build (install-store/TESSARON.MDB or TESSARON.MDB): run bash scripts/build.sh first"

missing=()
for tool in xvfb-run Xvfb xauth openbox xdotool xprop xwininfo import identify; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
fonts=/usr/share/fonts/truetype/liberation2
[[ -f $fonts/LiberationSans-Regular.ttf ]] || missing+=("$fonts (fonts-liberation2)")
((${#missing[@]} == 0)) || fail "missing: ${missing[*]}; as root: apt-get install --no-install-recommends xvfb xauth x11-utils openbox xdotool imagemagick fonts-liberation2"
command -v optipng >/dev/null || say "no optipng: the pictures are only stripped"

mkdir -p "$out" || fail "cannot make $out"
out=$(cd "$out" && pwd)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-screenshots.XXXXXX")
display_run=''
cleanup() {
    local status=$? pid
    set +e
    trap '' INT TERM HUP
    # The run on the display ends what it started (the program, openbox) as
    # it goes; xvfb-run then ends its X server.
    if [[ -n $display_run ]] && kill -0 "$display_run" 2>/dev/null; then
        pid=$(cat "$scratch/inner.pid" 2>/dev/null)
        [[ -n $pid ]] && kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$display_run" 2>/dev/null || break
            sleep 0.2
        done
        kill "$display_run" 2>/dev/null
        wait "$display_run" 2>/dev/null
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

say "copying the program from $build to $scratch/bin"
mkdir -p "$scratch/bin" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime" "$scratch/fontcache"
chmod 700 "$scratch/runtime"
cp "$program" "$scratch/bin/tessaron"
# The two modules it loads, the help files and a store of its own beside it:
# a store beside the program is the one it uses.
cp "$build/tessaron-commands.so" "$build/tessaron-windows.so" "$scratch/bin/"
cp "$build"/*.hlp "$scratch/bin/" 2>/dev/null || true
cp "$template" "$scratch/bin/TESSARON.MDB"
chmod u+w "$scratch/bin/TESSARON.MDB"
bin=$scratch/bin/tessaron

export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Nothing of the desktop the script was started from: no browser opens, and Qt
# takes its own plain theme and Fusion style at one scale.
export BROWSER=/bin/true
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP \
    XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
    QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion QT_ENABLE_HIGHDPI_SCALING=0 QT_IM_MODULE=none
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

# A fixed set of fonts: the Liberation faces only, every family asked for
# (Arial, sans-serif, openbox's "sans") mapped to them, drawn one way.
cat >"$scratch/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$scratch/fontcache</cachedir>
  <alias binding="same"><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>sans</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Sans Serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Arial</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>Liberation Serif</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>Liberation Mono</family></prefer></alias>
  <match target="pattern"><edit name="family" mode="append_last"><string>Liberation Sans</string></edit></match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
XML
export FONTCONFIG_FILE=$scratch/fonts.conf
unset FONTCONFIG_PATH

# The scratch store must start empty, so that the pictures show only the
# names below.
rows=$(timeout 20 "$bin" --favourites csv | tail -n +2 | wc -l) ||
    fail "tessaron --favourites csv failed on the scratch store"
((rows == 0)) || fail "the store copied from $template holds $rows favourites already; it should be the build's empty one"

# A few favourites, each name in some families (r four sides, c circle or
# ellipse, t three sides, p more than four sides), with the addresses the
# program itself forms.
favourites=(abc:rctp tessaron:rctp wikipedia:rt casa:cp mundo:rcp correo:tp noticias:rp)
say "filling the scratch store: ${favourites[*]}"
{
    echo 'address,name,family'
    for entry in "${favourites[@]}"; do
        name=${entry%%:*} families=${entry#*:}
        timeout 20 "$bin" --codes "$name" | while IFS=$'\t' read -r family _code address; do
            if [[ $families == *"$family"* ]]; then
                printf '%s,%s,%s\n' "$address" "$name" "$family"
            fi
        done
    done
} >"$scratch/favourites.csv"
wanted=$(($(wc -l <"$scratch/favourites.csv") - 1))
report=$(timeout 60 "$bin" --import "$scratch/favourites.csv" 2>&1) ||
    fail "the import failed: $report"
say "$report"
[[ $report == *": $wanted added"* ]] || fail "the import did not add the $wanted rows: $report"

say "starting a private display (xvfb-run, 1280x1024x24) with openbox"
TESSARON_SHOTS_DISPLAY=1 TESSARON_SHOTS_SCRATCH=$scratch TESSARON_SHOTS_OUT=$out \
    TESSARON_SHOTS_LANGS=$langs TESSARON_SHOTS_NAME=tessaron \
    xvfb-run -a -s '-screen 0 1280x1024x24 -dpi 96 -noreset' bash "$me" &
display_run=$!
status=0
wait "$display_run" || status=$?
display_run=''
((status == 0)) || fail "the run on the private display failed (status $status)"
for lang in $langs; do
    suffix=''
    [[ $lang == es ]] && suffix=-es
    for f in "$out/main-window$suffix.png" "$out/favourites-window$suffix.png"; do
        say "$(identify -format '%f: %wx%h' "$f"), $(stat -c %s "$f") bytes"
    done
done
say "done"
