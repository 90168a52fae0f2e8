# Shared by the Wayland session tests: a compositor of the session under test
# run headless as an ordinary user (compositors refuse to run as root), the
# real program as its client, and what the program played (recorded from a
# sound server of the test's own, as in the other end-to-end tests, whose
# helpers are sourced from the folder above).
# Usage: . lib.sh PROGRAM
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../lib.sh
. "$here/../lib.sh" "$1"
# The compositor's user reaches the folder; the program's runtime folder
# stays private to it.
chmod 755 "$WORK"
mkdir -p "$WORK/rec"
install -d -m 700 "$WORK/app-runtime"
SESSION_USER=qirazo-test
SESSION_PIDS=()
# The session's processes are runuser's children: each is ended itself, not
# only the runuser that waits for it, so that none still writes into $WORK
# while it is removed.
end_session() {
  local i pids=()
  for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
    pids+=($(pgrep -P "${SESSION_PIDS[$i]}" 2>/dev/null) "${SESSION_PIDS[$i]}")
  done
  [ ${#pids[@]} -gt 0 ] || return 0
  kill "${pids[@]}" 2>/dev/null || true
  for i in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$i" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$i" 2>/dev/null || true
  done
}
trap 'end_session; cleanup' EXIT

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing_part "$tool is not installed"
  done
}

# True when VERSION is MINIMUM or later: at_least MINIMUM VERSION
at_least() {
  [ "$(printf '%s\n' "$1" "$2" | sort -V | head -n 1)" = "$1" ]
}

# Runs a command as the session's user: as root through runuser (the user is
# made on first use), as anyone else directly. The environment is only what
# is given, so nothing of the caller's desktop leaks into the session.
as_user() {
  if [ "$(id -u)" -ne 0 ]; then
    env -i PATH=/usr/bin:/bin HOME="$HOME" "$@"
    return
  fi
  make_user
  runuser -u "$SESSION_USER" -- env -i PATH=/usr/bin:/bin HOME="$(getent passwd "$SESSION_USER" | cut -d: -f6)" "$@"
}

# As root: makes the session's user unless it is there (another test running
# side by side may be making it at the same moment).
make_user() {
  id "$SESSION_USER" >/dev/null 2>&1 ||
    useradd -m "$SESSION_USER" 2>/dev/null || id "$SESSION_USER" >/dev/null 2>&1 ||
    missing_part "cannot make the user $SESSION_USER"
}

# The session's runtime folder, owned by its user.
make_runtime() {
  RUNTIME="$WORK/runtime"
  install -d -m 700 "$RUNTIME"
  [ "$(id -u)" -ne 0 ] || { make_user && chown "$SESSION_USER" "$RUNTIME"; }
}

# Waits until the socket PATH exists (at most 20 s), or fails with LOG.
wait_socket() {
  for _ in $(seq 200); do
    [ -S "$1" ] && return 0
    kill -0 "${SESSION_PIDS[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  cat "$2"
  fail "no socket $1"
}

# Starts the program as a client of the session at the Wayland socket
# $WAYLAND_SOCKET (and of X at $SESSION_DISPLAY when the session has it), as
# the session's own menu entry would: only the session's variables set, so
# the program chooses its way itself. It plays into the test's own sound
# server, recorded into $WORK/out.raw.
start_session_program() {
  [ -n "$PULSE_PID" ] || SOUND_RUNTIME="$WORK/sound-runtime" start_sound_server
  local -a vars=(WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$WORK/app-runtime"
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP="$SESSION_DESKTOP" PULSE_SERVER="$PULSE_SERVER")
  [ -n "${SESSION_DISPLAY:-}" ] && vars+=(DISPLAY="$SESSION_DISPLAY")
  (cd "$WORK/rec" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    -u QT_SCALE_FACTOR "${vars[@]}" "$@" "$PROGRAM" >"$WORK/app.log" 2>&1) &
  APP_PID=$!
}

# Starts headless sway with an output of 1280 x 1024 logical pixels at SCALE
# (1 unless given), without Xwayland, and sets WAYLAND_SOCKET and SWAYSOCK.
# Further arguments are lines added to sway's configuration.
start_sway() {
  local scale=${1:-1}
  shift $(($# > 0 ? 1 : 0))
  need sway swaymsg grim wtype
  make_runtime
  local size
  size=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1280 * s, 1024 * s }')
  cat >"$WORK/sway.config" <<CONFIG
output HEADLESS-1 resolution $size position 0,0 scale $scale
xwayland disable
CONFIG
  [ $# -eq 0 ] || printf '%s\n' "$@" >>"$WORK/sway.config"
  chmod 644 "$WORK/sway.config"
  as_user XDG_RUNTIME_DIR="$RUNTIME" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$WORK/sway.config" >"$WORK/sway.log" 2>&1 &
  SESSION_PIDS+=($!)
  for _ in $(seq 200); do
    SWAYSOCK=$(compgen -G "$RUNTIME/sway-ipc.*.sock" | head -n 1) || true
    WAYLAND_SOCKET=$(compgen -G "$RUNTIME/wayland-[0-9]" | head -n 1) || true
    [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_SOCKET" ] && swaymsg -s "$SWAYSOCK" -t get_outputs >/dev/null 2>&1 &&
      break
    kill -0 "${SESSION_PIDS[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_SOCKET" ] || { cat "$WORK/sway.log"; fail "sway did not start"; }
  SESSION_DESKTOP=sway
  export SWAYSOCK
}

# Prints the windows sway shows, one a line: app id, title (blanks as _),
# then the frame and the client area in logical pixels as x y width height.
sway_windows() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("type") in ("con", "floating_con") and n.get("pid"):
        r, w = n["rect"], n["window_rect"]
        d = n["deco_rect"]
        top = r["y"] - d["height"] if n["type"] == "con" else r["y"]
        print(n.get("app_id") or "-", n["name"].replace(" ", "_"), n["type"],
              r["x"], top, r["width"], r["height"] + (r["y"] - top),
              r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}

# Waits (20 s at most) for a window titled TITLE (blanks as _) and sets
# APPID, KIND (con: tiled, floating_con: floating), FX FY FW FH (its frame)
# and CX CY CW CH (its client area).
wait_sway_window() {
  local line=""
  for _ in $(seq 200); do
    line=$(sway_windows | awk -v t="$1" '$2 == t' | head -n 1) || true
    [ -n "$line" ] && break
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$line" ] || { cat "$WORK/app.log"; fail "no window '$1' in sway's tree"; }
  read -r APPID _ KIND FX FY FW FH CX CY CW CH <<<"$line"
}

# Types on a virtual keyboard. The keyboard is new to the program each time,
# so it is given a moment to be taken on before the first key and after the
# last. Arguments are wtype's.
keys() {
  WAYLAND_DISPLAY="$WAYLAND_SOCKET" XDG_RUNTIME_DIR="$WORK/app-runtime" \
    timeout 20 wtype -s 700 "$@" -s 300
}

# Starts a session D-Bus daemon as the session's user at $RUNTIME/NAME.
start_bus() {
  need dbus-daemon
  as_user XDG_RUNTIME_DIR="$RUNTIME" dbus-daemon --session --nofork --address="unix:path=$RUNTIME/$1" \
    >"$WORK/$1.log" 2>&1 &
  SESSION_PIDS+=($!)
  for _ in $(seq 100); do
    [ -S "$RUNTIME/$1" ] && return 0
    sleep 0.05
  done
  cat "$WORK/$1.log"
  fail "no D-Bus daemon at $RUNTIME/$1"
}

# Starts GNOME Shell as a GNOME Wayland session has it (gnome-shell --wayland
# --headless, on private session and system buses, its settings in a file of
# its own) with a monitor of 1280 x 1024 logical pixels at SCALE (1 unless
# given), and GNOME's X settings daemon, which tells X clients the scale as
# in a real session. Sets WAYLAND_SOCKET, SESSION_DISPLAY and XAUTHORITY
# (its Xwayland) and GNOME_VERSION.
start_gnome() {
  local scale=${1:-1} size features=""
  need gnome-shell xprop
  [ -x /usr/libexec/gsd-xsettings ] || missing_part "gnome-settings-daemon is not installed"
  /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || missing_part "python3-gi is not installed"
  GNOME_VERSION=$(gnome-shell --version | grep -o '[0-9][0-9.]*' | head -n 1)
  make_runtime
  # The shell's Xwayland makes its socket there as the session's user; a
  # fresh system may not have the folder yet, or only as root made it.
  if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %a /tmp/.X11-unix 2>/dev/null)" != 1777 ]; then
    install -d /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  fi
  # The shell asks the system bus for logind and others; a bus of its own
  # without them lets it start, as in a container.
  start_bus bus
  start_bus system
  # GNOME as installed scales by whole numbers only; the display settings
  # offer fractional scales with its experimental framebuffer scaling, and
  # from GNOME 47 on another one lets X clients draw at the screen's own
  # resolution there (an older shell would drop the whole setting for a name
  # it does not know).
  install -d "$RUNTIME/config/glib-2.0/settings"
  if [ "$scale" != "${scale%.*}" ]; then
    features="'scale-monitor-framebuffer'"
    if at_least 47 "$GNOME_VERSION"; then features+=", 'xwayland-native-scaling'"; fi
    printf '[org/gnome/mutter]\nexperimental-features=[%s]\n' "$features" \
      >"$RUNTIME/config/glib-2.0/settings/keyfile"
  fi
  [ "$(id -u)" -ne 0 ] || chown -R "$SESSION_USER" "$RUNTIME/config"
  GNOME_VARS=(XDG_RUNTIME_DIR="$RUNTIME" DBUS_SESSION_BUS_ADDRESS="unix:path=$RUNTIME/bus"
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$RUNTIME/system" XDG_CONFIG_HOME="$RUNTIME/config"
    GSETTINGS_BACKEND=keyfile)
  size=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1280 * s, 1024 * s }')
  as_user "${GNOME_VARS[@]}" gnome-shell --wayland --headless --virtual-monitor "$size" \
    >"$WORK/shell.log" 2>&1 &
  SESSION_PIDS+=($!)
  shell ready || { cat "$WORK/shell.log"; fail "GNOME Shell did not start"; }
  [ "$scale" = 1 ] || shell scale "$scale" || fail "GNOME did not take scale $scale"
  WAYLAND_SOCKET=$RUNTIME/wayland-0
  wait_socket "$WAYLAND_SOCKET" "$WORK/shell.log"
  SESSION_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$WORK/shell.log" | head -n 1)
  [ -n "$SESSION_DISPLAY" ] || { cat "$WORK/shell.log"; fail "GNOME Shell started no Xwayland"; }
  XAUTHORITY=$(compgen -G "$RUNTIME/.mutter-Xwaylandauth.*" | head -n 1) || true
  export DISPLAY=$SESSION_DISPLAY XAUTHORITY
  SESSION_DESKTOP=GNOME
  as_user "${GNOME_VARS[@]}" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" /usr/libexec/gsd-xsettings \
    >"$WORK/xsettings.log" 2>&1 &
  SESSION_PIDS+=($!)
  # At a whole scale the X screen is in the monitor's pixels and the daemon
  # says 96 dpi times the scale, once it has read the monitors' setting.
  local dpi='[0-9]+'
  [ "$scale" != "${scale%.*}" ] || dpi=$((96 * scale))
  for _ in $(seq 100); do
    xprop -root RESOURCE_MANAGER 2>/dev/null | grep -qE "Xft\.dpi:[^0-9]*$dpi([^0-9]|\$)" && return 0
    kill -0 "${SESSION_PIDS[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  cat "$WORK/xsettings.log"
  fail "GNOME's X settings daemon set no Xft.dpi ($dpi): $(xprop -root RESOURCE_MANAGER 2>&1)"
}

shell() { as_user "${GNOME_VARS[@]}" /usr/bin/python3 "$here/gnome_shell.py" "$@"; }

# Waits (20 s at most) for the program's X window titled exactly TITLE to be
# mapped and sets WIN to it, with the client area's place (client_geometry).
# Only the program's own windows count: GNOME Shell's frames are X windows of
# another client, titled as the windows they frame.
wait_x_window() {
  WIN=""
  for _ in $(seq 200); do
    # An X server that never finishes starting keeps a client waiting.
    WIN=$(timeout 5 xdotool search --all --pid "$APP_PID" --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$WIN" ] && xwininfo -id "$WIN" 2>/dev/null | grep -q IsViewable && break
    WIN=""
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$WIN" ] || { cat "$WORK/app.log"; fail "no window '$1'"; }
  client_geometry
}

# Sets FX FY FW FH to the frame of the window WIN (X), from the extents the
# window manager gives it; polls until it has them (5 s at most).
x_frame() {
  local l=0 r=0 t=0 b=0
  for _ in $(seq 50); do
    read -r l r t b < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g; s/[^0-9 ].*/0 0 0 0/')
    [ $((l + r + t + b)) -gt 0 ] && break
    sleep 0.1
  done
  client_geometry
  FX=$((X - l)) FY=$((Y - t)) FW=$((WIDTH + l + r)) FH=$((HEIGHT + t + b))
}

# Fails unless the rectangle FX FY FW FH is centred on a W x H screen within
# two pixels. centred WHAT W H
centred() {
  local dx=$((FX - ($2 - FW) / 2)) dy=$((FY - ($3 - FH) / 2))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$1 ${FW}x$FH at $FX,$FY is not centred on $2x$3"
}

# Starts KWin as a Plasma Wayland session has it (kwin_wayland --virtual, on a
# private D-Bus session bus, without Xwayland) with an output of 1280 x 1024
# logical pixels (KWin counts its size in them) at SCALE (1 unless given),
# and sets WAYLAND_SOCKET.
start_kwin() {
  local scale=${1:-1}
  need kwin_wayland
  /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || missing_part "python3-gi is not installed"
  make_runtime
  start_bus bus
  # The installed binary carries a file capability, which this container's
  # kernel refuses to run for an ordinary user: a plain copy does not.
  cp /usr/bin/kwin_wayland "$WORK/kwin_wayland"
  # KWin hands its fake-input protocol (the test's pointer and keys) only to
  # clients it trusts: KWin 5 to programs whose menu entry asks for it, KWin
  # 6 by rules a test cannot meet. This private compositor trusts every
  # client, and lets any caller take screenshots.
  KWIN_VARS=(XDG_RUNTIME_DIR="$RUNTIME" DBUS_SESSION_BUS_ADDRESS="unix:path=$RUNTIME/bus"
    XDG_CACHE_HOME="$RUNTIME/cache" XDG_CONFIG_HOME="$RUNTIME/config"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1)
  # The scripts' print() is a debug message of KWin's.
  as_user "${KWIN_VARS[@]}" QT_LOGGING_RULES=kwin_scripting.debug=true \
    "$WORK/kwin_wayland" --virtual --width 1280 --height 1024 --scale "$scale" \
    --socket wayland-0 --no-lockscreen >"$WORK/kwin.log" 2>&1 &
  SESSION_PIDS+=($!)
  WAYLAND_SOCKET=$RUNTIME/wayland-0
  wait_socket "$WAYLAND_SOCKET" "$WORK/kwin.log"
  SESSION_DESKTOP=KDE
  KWIN_LISTINGS=0
}

kwin() { as_user "${KWIN_VARS[@]}" /usr/bin/python3 "$here/kwin.py" "$@"; }

# Waits (20 s at most) for KWin to list a window titled TITLE (blanks as _)
# and sets CLASS, ENTRY, FX FY FW FH (frame) and CX CY CW CH (client area),
# in logical pixels.
wait_kwin_window() {
  local line="" listing
  for _ in $(seq 40); do
    KWIN_LISTINGS=$((KWIN_LISTINGS + 1))
    listing=$KWIN_LISTINGS
    { echo "var MARKER = $listing;"; cat "$here/kwin_windows.js"; } >"$WORK/list-$listing.js"
    kwin windows "$WORK/list-$listing.js" || fail "KWin runs no script"
    for _ in $(seq 10); do
      grep -aq "qirazo-list|$listing\$" "$WORK/kwin.log" && break
      sleep 0.05
    done
    line=$(grep -a "qirazo-window|$listing|$1|" "$WORK/kwin.log" | head -n 1) || true
    [ -n "$line" ] && break
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.5
  done
  [ -n "$line" ] || { cat "$WORK/app.log"; fail "KWin lists no window '$1'"; }
  IFS='|' read -r _ _ _ CLASS ENTRY frame client <<<"${line#*js: }"
  read -r FX FY FW FH <<<"$frame"
  read -r CX CY CW CH <<<"$client"
}

# Passes (exit 0) when the screenshot SHOT, taken in the output's own pixels
# at SCALE, shows the letter button أ of the main window whose client area
# is at CX CY (logical pixels; both empty: anywhere, for a compositor that
# tells no one where a window is) drawn for that scale, pixel for pixel; fails
# otherwise. At a fractional scale the compositor and the toolkit must agree
# on it (the fractional-scale protocol, Qt 6.5 on the toolkit's side): where
# COMPOSITOR-VERSION is below MINIMUM or Qt below 6.5, the window is drawn at
# the next whole scale and shrunk and every picture is soft whatever the
# program does; the test says so and is skipped (77) there. MINIMUM "-": no
# version draws that way at a fractional scale; HOW says what it does instead.
# check_letter_drawing SHOT SCALE SOURCE-DIR COMPOSITOR COMPOSITOR-VERSION MINIMUM [HOW]
check_letter_drawing() {
  local shot=$1 scale=$2 source=$3 name=$4 version=$5 minimum=$6 how=${7:-} percent left top result qt
  percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 + 0.5 }')
  left=- top=-
  [ -z "${CX:-}${CY:-}" ] ||
    read -r left top < <(awk -v s="$scale" -v x="$CX" -v y="$CY" 'BEGIN { printf "%d %d\n", x * s + 0.5, y * s + 0.5 }')
  if result=$(/usr/bin/python3 "$here/../../support/letterdrawing.py" "$shot" \
    "$source/resources/pictures/$percent/letter01.bmp" "$left" "$top" "$scale" 2>&1); then
    echo "$name at scale $scale: $result"
    exit 0
  fi
  if [ "$percent" != $((percent / 100 * 100)) ]; then
    qt=$(basename "$(compgen -G '/usr/lib/*/libQt6Core.so.6.*.*' | head -n 1)" | sed 's/libQt6Core.so.//')
    if [ "$minimum" = - ] || ! at_least "$minimum" "$version" || ! at_least 6.5 "$qt"; then
      if [ -n "$how" ]; then
        echo "$name $version $how: $result"
      else
        echo "$name $version and Qt $qt draw scale $scale at the next whole scale, shrunk: $result"
      fi
      exit 77
    fi
  fi
  fail "$name at scale $scale: $result"
}
