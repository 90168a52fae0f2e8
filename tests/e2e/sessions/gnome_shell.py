"""Talks to a GNOME Shell on the session bus: GNOME answers its window list
and screenshot interfaces only to callers it allows: the owners of org.gnome.Screenshot
(screenshots) and of the desktop portal's GTK back end (the window list), so
this takes those names first.

Usage: gnome_shell.py ready            waits for the shell
       gnome_shell.py windows          one line per window: wm-class|title
       gnome_shell.py screenshot PATH
       gnome_shell.py scale SCALE      sets the monitor's scale, as GNOME's
                                       display settings do"""
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None, 0, 10000, None).unpack()


def own(name):
    call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
         GLib.Variant("(su)", (name, 4)))


def leave_overview():
    # The shell shows the overview once it has started; the screenshot is
    # of the windows in place.
    call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
         GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive", GLib.Variant("b", False))))


own("org.gnome.Screenshot")
own("org.freedesktop.impl.portal.desktop.gtk")
command = sys.argv[1]
if command == "ready":
    # Its name is on the bus a moment before its objects are.
    for _ in range(300):
        try:
            leave_overview()
            break
        except GLib.Error:
            time.sleep(0.1)
    else:
        sys.exit("GNOME Shell did not answer on the bus")
elif command == "windows":
    (windows,) = call("org.gnome.Shell", "/org/gnome/Shell/Introspect", "org.gnome.Shell.Introspect",
                      "GetWindows")
    for props in windows.values():
        print(f"{props.get('wm-class', '')}|{props.get('title', '')}")
elif command == "screenshot":
    leave_overview()
    time.sleep(1)  # the overview's closing animation
    ok, _ = call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                 "org.gnome.Shell.Screenshot", "Screenshot",
                 GLib.Variant("(bbs)", (False, False, sys.argv[2])))
    if not ok:
        sys.exit("GNOME Shell took no screenshot")
elif command == "scale":
    config = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
              "org.gnome.Mutter.DisplayConfig")
    serial, monitors, _, _ = call(*config, "GetCurrentState")
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(m for m in modes if m[6].get("is-current"))
    # The scales GNOME offers for the mode: those that give the screen a whole
    # number of logical pixels; fractional ones only with its experimental
    # framebuffer scaling.
    wanted = float(sys.argv[2])
    scale = min(mode[5], key=lambda s: abs(s - wanted))
    if abs(scale - wanted) > 0.001:
        sys.exit(f"GNOME offers no scale {wanted} for {mode[1]}x{mode[2]}, only {mode[5]}")
    # Applied for this session only (method 1): GNOME asks no confirmation.
    call(*config, "ApplyMonitorsConfig",
         GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})",
                      (serial, 1, [(0, 0, scale, 0, True, [(connector, mode[0], {})])], {})))
else:
    sys.exit(f"unknown command {command}")
