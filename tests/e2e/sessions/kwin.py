"""Talks to KWin on the session bus.

Usage: kwin.py windows SCRIPT  runs the KWin script SCRIPT (its print() goes
                               to KWin's own output)
       kwin.py screenshot [native]
                               the whole screen as a PPM image on stdout,
                               in logical pixels or (native) the output's own;
                               exit status 3 where KWin offers none
                               (KWin lets any caller take it when started
                               with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1)"""
import os
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args=None):
    return bus.call_sync("org.kde.KWin", path, interface, method, args, None, 0, 10000, None)


command = sys.argv[1]
if command == "windows":
    # KWin's name is on the bus a moment before its objects are.
    for _ in range(200):
        try:
            call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", ("qirazo",)))
            break
        except GLib.Error:
            time.sleep(0.1)
    call("/Scripting", "org.kde.kwin.Scripting", "loadScript", GLib.Variant("(ss)", (sys.argv[2], "qirazo")))
    call("/Scripting", "org.kde.kwin.Scripting", "start")
elif command == "screenshot":
    native = sys.argv[2:] == ["native"]
    options = {"native-resolution": GLib.Variant("b", True)} if native else {}
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    index = fds.append(write_end)
    try:
        reply, _ = bus.call_with_unix_fd_list_sync(
            "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
            GLib.Variant("(a{sv}h)", (options, index)), GLib.VariantType("(a{sv})"), 0, 10000, fds, None)
    except GLib.Error as error:
        # KWin 6 takes screenshots only when it composites with OpenGL, which
        # its virtual output does only on a machine with a render device.
        if "UnknownObject" in str(error):
            print("KWin offers no screenshot (it composites without OpenGL here)", file=sys.stderr)
            sys.exit(3)
        raise
    os.close(write_end)
    del fds  # its copy of the pipe's end too, or the image never ends
    meta = reply.unpack()[0]
    data = bytearray()
    while chunk := os.read(read_end, 1 << 20):
        data += chunk
    width, height, stride = meta["width"], meta["height"], meta["stride"]
    # 32-bit pixels in the machine's order: B, G, R, A on this one.
    rgb = bytearray()
    for y in range(height):
        row = data[y * stride:y * stride + 4 * width]
        pixels = bytearray(3 * width)
        pixels[0::3], pixels[1::3], pixels[2::3] = row[2::4], row[1::4], row[0::4]
        rgb += pixels
    sys.stdout.buffer.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(rgb))
else:
    sys.exit(f"unknown command {command}")
