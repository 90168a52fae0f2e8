"""A keyboard with a keyboard layout, for compositors that take keys only
from a virtual keyboard (zwp_virtual_keyboard_v1, as sway). Such a keyboard
brings its own keymap, which the compositor passes on to its clients as
it is: this one brings the keymap the compositor would make from its
settings (libxkbcommon compiles it from the layout names), keeps the
keyboard's state as the compositor would (modifiers, the layout group that
a group switch chose) and sends key codes with it, so a client gets what a
real keyboard of that layout gives it. wtype instead makes up a keymap for
the characters it types, whatever the layout.

Usage: virtual_keyboard.py SOCKET LAYOUTS [OPTIONS]
  e.g. virtual_keyboard.py /run/wayland-1 us,ara grp:caps_toggle
Reads one line at a time from standard input, strokes (keys named by their
US place joined by +, pressed in order and released in reverse: ctrl+c) and
wait:SECONDS separated by blanks, sends them, and answers "done" once the
compositor has them. The keyboard stays plugged in until the input ends."""
import ctypes
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
import wayland_wire  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "keyboard"))
import keynames  # noqa: E402

KEYMAP_FORMAT_XKB_V1 = 1
STATE_MODS_DEPRESSED, STATE_MODS_LATCHED, STATE_MODS_LOCKED = 1, 2, 4
STATE_LAYOUT_EFFECTIVE = 128


class RuleNames(ctypes.Structure):
    _fields_ = [(field, ctypes.c_char_p) for field in ("rules", "model", "layout", "variant", "options")]


def load_xkb():
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    for name in ("xkb_context_new", "xkb_keymap_new_from_names", "xkb_keymap_get_as_string",
                 "xkb_state_new"):
        getattr(xkb, name).restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.POINTER(RuleNames), ctypes.c_int]
    xkb.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_state_new.argtypes = [ctypes.c_void_p]
    xkb.xkb_state_update_key.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_int]
    xkb.xkb_state_serialize_mods.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_state_serialize_mods.restype = ctypes.c_uint32
    xkb.xkb_state_serialize_layout.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_state_serialize_layout.restype = ctypes.c_uint32
    return xkb


class Keyboard:
    def __init__(self, socket_path, layouts, options):
        self.xkb = load_xkb()
        context = self.xkb.xkb_context_new(0)
        names = RuleNames(b"evdev", b"pc105", layouts.encode(), b"", options.encode())
        keymap = self.xkb.xkb_keymap_new_from_names(context, ctypes.byref(names), 0)
        if not keymap:
            sys.exit(f"no keymap for the layouts {layouts}")
        text = self.xkb.xkb_keymap_get_as_string(keymap, KEYMAP_FORMAT_XKB_V1)
        keymap_text = ctypes.string_at(text) + b"\0"  # the receiver reads up to the NUL
        ctypes.CDLL(None).free(ctypes.c_void_p(text))
        self.state = self.xkb.xkb_state_new(keymap)
        self.sent_state = None

        self.conn = wayland_wire.Connection(socket_path)
        found = self.conn.globals()
        seat = self.conn.bind(found, "wl_seat", 1)
        manager = self.conn.bind(found, "zwp_virtual_keyboard_manager_v1", 1)
        self.keyboard = self.conn.new_id()
        self.conn.send(manager, 0, seat, self.keyboard)  # create_virtual_keyboard
        fd = os.memfd_create("keymap")
        os.write(fd, keymap_text)
        self.conn.send(self.keyboard, 0, KEYMAP_FORMAT_XKB_V1, len(keymap_text), fds=[fd])  # keymap
        os.close(fd)
        self.send_state()
        self.conn.roundtrip()
        self.start = time.monotonic()

    def send_state(self):
        mods = [self.xkb.xkb_state_serialize_mods(self.state, c)
                for c in (STATE_MODS_DEPRESSED, STATE_MODS_LATCHED, STATE_MODS_LOCKED)]
        state = (*mods, self.xkb.xkb_state_serialize_layout(self.state, STATE_LAYOUT_EFFECTIVE))
        if state != self.sent_state:
            self.conn.send(self.keyboard, 2, *state)  # modifiers
            self.sent_state = state

    def key(self, code, pressed):
        millis = int((time.monotonic() - self.start) * 1000) & 0xFFFFFFFF
        self.conn.send(self.keyboard, 1, millis, code, 1 if pressed else 0)  # key
        self.xkb.xkb_state_update_key(self.state, code + 8, 1 if pressed else 0)
        self.send_state()
        self.conn.roundtrip()
        time.sleep(0.02)

    def stroke(self, stroke):
        codes = keynames.stroke_codes(stroke)
        for code in codes:
            self.key(code, True)
        for code in reversed(codes):
            self.key(code, False)
        time.sleep(0.15)


def main():
    keyboard = Keyboard(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "")
    for line in sys.stdin:
        for action in line.split():
            if action.startswith("wait:"):
                time.sleep(float(action[5:]))
            else:
                keyboard.stroke(action)
        print("done", flush=True)


if __name__ == "__main__":
    main()
