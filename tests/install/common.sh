# Shared by the install tests: installing the build into a prefix, building
# the Debian package, and the checks every installed tree must pass.
# Usage: . common.sh   (bash, after set -euo pipefail)

APP_ID=org.example.Qirazo
RECORDINGS="a b g d h w z 7 8 y k l m n s 3 f c 4 r ch t th 10 dh 6 5 gh"

fail() {
  echo "FAIL: $*"
  exit 1
}

# install_to CMAKE BUILD PREFIX
install_to() {
  "$1" --install "$2" --prefix "$3" >"$3.install.log" 2>&1 ||
    { cat "$3.install.log"; fail "cmake --install into '$3' failed"; }
}

# Builds the Debian package into OUTDIR and prints the package's path.
# build_deb CPACK BUILD OUTDIR
build_deb() {
  "$1" --config "$2/CPackConfig.cmake" -G DEB -B "$3" >"$3.cpack.log" 2>&1 ||
    { cat "$3.cpack.log" >&2; fail "cpack failed"; }
  local debs=("$3"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
  fi
  echo "${debs[0]}"
}

# The value of KEY in the [Desktop Entry] group of FILE.
desktop_value() {
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

# How the desktop entry's Exec= must spell a program's path: quoted when the
# path holds a character the desktop entry format reserves.
exec_form() {
  case $1 in
    *[!A-Za-z0-9/._+-]*)
      local quoted=$1
      quoted=${quoted//\\/\\\\}
      quoted=${quoted//\"/\\\"}
      quoted=${quoted//\`/\\\`}
      quoted=${quoted//\$/\\\$}
      quoted=${quoted//\\/\\\\}
      quoted=${quoted//%/%%}
      printf '"%s"\n' "$quoted" ;;
    *) printf '%s\n' "$1" ;;
  esac
}

# check_tree ROOT PREFIX: the files of an install under PREFIX, found below
# ROOT (empty for a real install, the unpacked package otherwise).
check_tree() {
  local root=$1 prefix=$2
  local top="$root$prefix"
  [ -x "$top/bin/qirazo" ] || fail "no launcher bin/qirazo"
  grep -qx '#!/bin/sh' <<<"$(head -n 1 "$top/bin/qirazo")" || fail "the launcher is not a sh script"
  [ -x "$top/libexec/qirazo/qirazo" ] || fail "no program libexec/qirazo/qirazo"
  grep -q '^ELF' <<<"$(file -b "$top/libexec/qirazo/qirazo")" || fail "libexec/qirazo/qirazo is not a program"
  # A build-tree run path would make the installed program load the build's
  # libraries, or none once the build is gone.
  if readelf -d "$top/libexec/qirazo/qirazo" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed program keeps a run path"
  fi

  local rec="$top/share/qirazo/recordings" name count
  for name in $RECORDINGS; do
    cmp -s "$rec/$name.wav" "$SOURCE/resources/recordings/$name.wav" ||
      fail "recording $name.wav missing or different"
  done
  count=$(find "$rec" -type f | wc -l)
  [ "$count" -eq 28 ] || fail "$count files in the recordings folder, not 28"

  grep -q 'PNG image data, 32 x 32' <<<"$(file -b "$top/share/icons/hicolor/32x32/apps/$APP_ID.png")" ||
    fail "no 32x32 icon"
  grep -q 'PNG image data, 128 x 128' <<<"$(file -b "$top/share/icons/hicolor/128x128/apps/$APP_ID.png")" ||
    fail "no 128x128 icon"

  local desktop="$top/share/applications/$APP_ID.desktop"
  [ -f "$desktop" ] || fail "no desktop entry"
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
  local path exec
  path=$(desktop_value "$desktop" Path)
  [ "$path" = "$prefix/share/qirazo/recordings" ] || fail "desktop entry Path=$path"
  exec=$(desktop_value "$desktop" Exec)
  [ "$exec" = "$(exec_form "$prefix/bin/qirazo")" ] || fail "desktop entry Exec=$exec"
  [ "$(desktop_value "$desktop" Icon)" = "$APP_ID" ] || fail "desktop entry names another icon"
  [ "$(desktop_value "$desktop" StartupWMClass)" = "$APP_ID" ] || fail "the desktop entry does not name the window class"
  grep -q '@' "$desktop" && fail "unconfigured placeholder left in the desktop entry"

  # The voice recorder: a program in PATH with its own menu entry, the
  # program's icon and a window class of its own.
  [ -x "$top/bin/qirazo-voice" ] || fail "no recorder bin/qirazo-voice"
  grep -q '^ELF' <<<"$(file -b "$top/bin/qirazo-voice")" || fail "bin/qirazo-voice is not a program"
  if readelf -d "$top/bin/qirazo-voice" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed recorder keeps a run path"
  fi
  local voice="$top/share/applications/$APP_ID.Voice.desktop"
  [ -f "$voice" ] || fail "no desktop entry for the recorder"
  desktop-file-validate "$voice" || fail "desktop-file-validate rejects the recorder's desktop entry"
  [ "$(desktop_value "$voice" Name)" = "QIRAZO voice" ] || fail "the recorder's entry is not named QIRAZO voice"
  # Named in the recorder's languages.
  local key
  for key in 'Name[fr]' 'Name[ar]' 'Comment[fr]' 'Comment[ar]'; do
    [ -n "$(desktop_value "$voice" "$key")" ] || fail "the recorder's entry has no $key"
  done
  exec=$(desktop_value "$voice" Exec)
  [ "$exec" = "$(exec_form "$prefix/bin/qirazo-voice")" ] || fail "recorder's desktop entry Exec=$exec"
  [ "$(desktop_value "$voice" Icon)" = "$APP_ID" ] || fail "the recorder's entry names another icon"
  [ "$(desktop_value "$voice" StartupWMClass)" = "$APP_ID.Voice" ] ||
    fail "the recorder's entry does not name its window class"
  grep -q '@' "$voice" && fail "unconfigured placeholder left in the recorder's desktop entry"

  local metainfo="$top/share/metainfo/$APP_ID.metainfo.xml"
  [ -f "$metainfo" ] || fail "no metainfo"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
  grep -q '<screenshot' "$metainfo" || fail "no screenshot"
  grep -q '@' "$metainfo" && fail "unconfigured placeholder left in the metainfo"
  for key in 'summary xml:lang="fr"' 'summary xml:lang="ar"' 'name xml:lang="ar"'; do
    grep -q "<$key>" "$metainfo" || fail "the metainfo has no <$key>"
  done

  # Debian's copyright format: a header paragraph naming the format, then
  # Files paragraphs, each with a Copyright and a License field.
  local copyright="$top/share/doc/qirazo/copyright"
  [ -f "$copyright" ] || fail "no copyright file"
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
  awk '/^Files:/ { files++; c = l = 0; open = 1 }
       open && /^Copyright:/ { c = 1 } open && /^License:/ { l = 1 }
       /^$/ { if (open && !(c && l)) bad = 1; open = 0 }
       END { if (open && !(c && l)) bad = 1; exit !(files > 0 && !bad) }' "$copyright" ||
    fail "a Files paragraph of the copyright file lacks Copyright or License"
  gzip -t "$top/share/doc/qirazo/changelog.gz" || fail "no compressed changelog"
  grep -q 'Copyright: [0-9]' "$copyright" || fail "the copyright file has no copyright notice (years and holder)"

  # A manual page for each program in bin/, compressed, that man reads
  # without a warning and whose name line names the program.
  local page text
  for page in qirazo qirazo-voice; do
    [ -f "$top/share/man/man1/$page.1.gz" ] || fail "no manual page share/man/man1/$page.1.gz"
    gzip -t "$top/share/man/man1/$page.1.gz" || fail "manual page $page.1.gz is not gzip"
    if command -v man >/dev/null; then
      text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$top/share/man/man1/$page.1.gz" 2>"$top.man.log") ||
        fail "man cannot read $page.1.gz: $(cat "$top.man.log")"
      [ ! -s "$top.man.log" ] || fail "man warns about $page.1.gz: $(cat "$top.man.log")"
      grep -q "^ *$page - " <<<"$text" || fail "manual page $page.1.gz does not name $page"
      grep -q '@' <<<"$text" && fail "unconfigured placeholder left in $page.1.gz"
    fi
  done
  return 0
}

# check_window_class WINDOW DESKTOP-ENTRY: the running window carries the
# class task bars match to the entry's StartupWMClass, and that is the entry's
# own name.
check_window_class() {
  local want class
  want=$(desktop_value "$2" StartupWMClass)
  class=$(xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  [ -n "$want" ] && [ "$class" = "$want" ] ||
    fail "window class '$class' is not the entry's StartupWMClass '$want'"
  [ "$class.desktop" = "$(basename "$2")" ] || fail "window class '$class' is not the entry's name"
}

# find_recording WAV CAPTURE: prints where the samples of WAV (mono), each
# doubled into left and right, start in the sound captured from the sink,
# or fails (status 1) while they are not (yet) all there. A server may turn
# mono into stereo through floating point, which may take one step off a
# sample, so each may differ from the file's by one; a chime, a different
# recording or a gap differs by far more. Stretches of silence (three zero
# frames or more) are left out of both before they are compared: a loaded
# server inserts them where it ran dry, and what is checked is the content.
find_recording() {
  python3 - "$1" "$2" <<'PY'
import array, sys, wave
with wave.open(sys.argv[1]) as w:
    assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 48000)
    raw = w.readframes(w.getnframes())
mono = array.array("h")
mono.frombytes(raw)
with open(sys.argv[2], "rb") as f:
    played = f.read()
stereo = array.array("h")
stereo.frombytes(played[: len(played) // 4 * 4])

def sound(frames):
    """(position, frame) of each frame outside stretches of 3+ silent frames."""
    out, zeros = [], []
    for i, frame in enumerate(frames):
        if frame == (0, 0):
            zeros.append((i, frame))
            continue
        if len(zeros) < 3:
            out.extend(zeros)
        zeros = []
        out.append((i, frame))
    if len(zeros) < 3:
        out.extend(zeros)
    return out

def loud_from_start(frames):
    while frames and frames[0][1] == (0, 0):
        frames.pop(0)
    return frames

# Lined up at the first sound in each; the file's silence at its end is
# not waited for.
want = loud_from_start(sound([(v, v) for v in mono]))
while want and want[-1][1] == (0, 0):
    want.pop()
heard = loud_from_start(sound([(stereo[2 * i], stereo[2 * i + 1]) for i in range(len(stereo) // 2)]))
if len(heard) < len(want):
    sys.exit(1)
for (at, (left, right)), (i, (v, _)) in zip(heard, want):
    if abs(left - v) > 1 or abs(right - v) > 1:
        print(f"frame {i} of the file: heard {left} {right}, the file holds {v}")
        sys.exit(2)
print(heard[0][0] - want[0][0], len(mono))
PY
}

# wait_recording WAV CAPTURE: find_recording, waiting up to half a minute
# for the sound to be played.
wait_recording() {
  local found rc
  for _ in $(seq 300); do
    rc=0
    found=$(find_recording "$1" "$2") || rc=$?
    [ $rc -eq 1 ] || break
    sleep 0.1
  done
  echo "$found"
  return $rc
}

# expect_heard WAV SHOT WHAT: waits for WAV in the sound recorded from the
# test's sink ($WORK/out.raw) and sets HEARD to "FRAME FRAMES", where it
# starts and how long it is; if it is not heard, saves a screenshot named
# SHOT and fails, saying WHAT was not played and what was captured instead.
expect_heard() {
  local rc=0
  HEARD=$(wait_recording "$1" "$WORK/out.raw") || rc=$?
  if [ $rc -ne 0 ]; then
    screenshot "$2"
    fail "$3 was not played: ${HEARD:-too little sound};" \
      "captured $(stat -c %s "$WORK/out.raw" 2>/dev/null || echo no) bytes," \
      "levels: $(played_levels | tr '\n' ' '); log: $(cat "$WORK/app.log")"
  fi
}
