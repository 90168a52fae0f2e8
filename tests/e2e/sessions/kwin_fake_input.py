"""Pointer and keys for KWin's Wayland clients, through KWin's fake-input
protocol (org_kde_kwin_fake_input), which KWin offers to any client that
names itself. KWin implements no virtual keyboard for ordinary clients, and
no tool for this ships with Debian, so this speaks the Wayland wire protocol
itself: a few requests, no library.

Usage: kwin_fake_input.py SOCKET ACTION...
  click:X,Y     left button pressed and released at X,Y (logical pixels)
  key:CODE      a key (Linux input event code) pressed and released
  wait:SECONDS"""
import socket
import struct
import sys
import time

BTN_LEFT = 0x110


class Connection:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 2

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, *args):
        body = b""
        for a in args:
            if isinstance(a, str):
                raw = a.encode() + b"\0"
                body += struct.pack("<I", len(raw)) + raw + b"\0" * (-len(raw) % 4)
            elif isinstance(a, float):  # wl_fixed
                body += struct.pack("<i", round(a * 256))
            else:
                body += struct.pack("<I", a)
        self.sock.sendall(struct.pack("<II", obj, (8 + len(body)) << 16 | opcode) + body)

    def events(self):
        while True:
            while len(self.buffer) >= 8:
                obj, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                body, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield obj, word & 0xFFFF, body
            data = self.sock.recv(65536)
            if not data:
                sys.exit("the compositor closed the connection")
            self.buffer += data

    def roundtrip(self, on_event=lambda obj, opcode, body: None):
        callback = self.new_id()
        self.send(1, 0, callback)  # wl_display.sync
        for obj, opcode, body in self.events():
            if obj == 1 and opcode == 0:  # wl_display.error
                code = struct.unpack_from("<I", body, 4)[0]
                sys.exit(f"protocol error {code}: {string_at(body, 8)[0]}")
            if obj == callback:
                return
            on_event(obj, opcode, body)


def string_at(body, offset):
    length = struct.unpack_from("<I", body, offset)[0]
    text = body[offset + 4:offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


conn = Connection(sys.argv[1])
registry = conn.new_id()
conn.send(1, 1, registry)  # wl_display.get_registry
found = {}


def on_global(obj, opcode, body):
    if obj == registry and opcode == 0:
        name = struct.unpack_from("<I", body)[0]
        interface, offset = string_at(body, 4)
        found[interface] = (name, struct.unpack_from("<I", body, offset)[0])


conn.roundtrip(on_global)
if "org_kde_kwin_fake_input" not in found:
    sys.exit("the compositor offers no org_kde_kwin_fake_input")
name, version = found["org_kde_kwin_fake_input"]
if version < 4:
    sys.exit(f"org_kde_kwin_fake_input version {version}: keys need 4")
fake = conn.new_id()
conn.send(registry, 0, name, "org_kde_kwin_fake_input", 4, fake)  # wl_registry.bind
conn.send(fake, 0, "QIRAZO tests", "end-to-end tests of the program")  # authenticate
conn.roundtrip()
for action in sys.argv[2:]:
    kind, _, value = action.partition(":")
    if kind == "click":
        x, y = (float(v) for v in value.split(","))
        conn.send(fake, 9, x, y)  # pointer_motion_absolute
        conn.roundtrip()
        time.sleep(0.2)  # the pointer's entering the window reaches it first
        conn.send(fake, 2, BTN_LEFT, 1)  # button pressed
        conn.send(fake, 2, BTN_LEFT, 0)  # released
    elif kind == "key":
        conn.send(fake, 10, int(value), 1)  # keyboard_key pressed
        conn.send(fake, 10, int(value), 0)  # released
    elif kind == "wait":
        time.sleep(float(value))
    else:
        sys.exit(f"unknown action {action}")
    conn.roundtrip()
    time.sleep(0.1)
