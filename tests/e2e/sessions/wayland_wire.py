"""The Wayland wire protocol, as much of it as the test helpers speak: a
connection to a compositor's socket, requests with their arguments (file
descriptors go beside the message), the events that come back, and the
globals the compositor offers. No library: none that speaks it ships with
Debian for Python."""
import array
import socket
import struct
import sys


class Connection:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 2

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, *args, fds=()):
        body = b""
        for a in args:
            if isinstance(a, str):
                raw = a.encode() + b"\0"
                body += struct.pack("<I", len(raw)) + raw + b"\0" * (-len(raw) % 4)
            elif isinstance(a, float):  # wl_fixed
                body += struct.pack("<i", round(a * 256))
            else:
                body += struct.pack("<I", a)
        message = struct.pack("<II", obj, (8 + len(body)) << 16 | opcode) + body
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        self.sock.sendmsg([message], ancillary)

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

    def globals(self):
        """The registry and what it offers: interface -> (name, version)."""
        registry = self.new_id()
        self.send(1, 1, registry)  # wl_display.get_registry
        found = {}

        def on_global(obj, opcode, body):
            if obj == registry and opcode == 0:
                name = struct.unpack_from("<I", body)[0]
                interface, offset = string_at(body, 4)
                found[interface] = (name, struct.unpack_from("<I", body, offset)[0])

        self.roundtrip(on_global)
        self.registry = registry
        return found

    def bind(self, found, interface, version):
        """A new object of a global from globals(), at VERSION."""
        if interface not in found:
            sys.exit(f"the compositor offers no {interface}")
        name, offered = found[interface]
        if offered < version:
            sys.exit(f"{interface} version {offered}: this needs {version}")
        obj = self.new_id()
        self.send(self.registry, 0, name, interface, version, obj)  # wl_registry.bind
        return obj


def string_at(body, offset):
    length = struct.unpack_from("<I", body, offset)[0]
    text = body[offset + 4:offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)
