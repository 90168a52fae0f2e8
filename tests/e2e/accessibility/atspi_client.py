#!/usr/bin/env python3
"""Reads and drives the running program through AT-SPI, as a screen reader.

Usage: atspi_client.py STEP
  tree        the main window's controls by role and name, and the menus
  press       presses the ب button
  selectall   Label1 shows ب; opens EDITION and chooses Select All, which
              selects the text
  about       ABOUT > About qirazo; the about window's controls
Exits 1 with a message on the first thing that is not as it should be.
"""
import sys
import time

import pyatspi

TITLE = "QIRAZO  3.45"
# The caption labels in letter order; Label1 shows no letter yet.
CAPTIONS = ["", "A", "B", "J", "D", "HA", "W", "Z", "H", "T", "Y", "K", "L", "M", "N",
            "S", "A", "F", "S", "KA", "R", "CH", "T", "TH", "KH", "DT", "DT", "DT", "GH"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def window(title, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and w.name == title:
                    return w
        time.sleep(0.2)
    fail("no window named %r on the accessibility bus" % title)


# Newer AT-SPI (Debian 13) calls a push button "button"; one name for both.
RENAMED_ROLES = {"button": "push button"}


def role(node):
    name = node.getRoleName()
    return RENAMED_ROLES.get(name, name)


def find(root, role_name, name):
    for node, _ in walk(root):
        if role(node) == role_name and node.name == name:
            return node
    fail("no %s named %r" % (role_name, name))


def do(node, *names):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            action.doAction(i)
            return
    fail("%r has no action %s" % (node.name, names))


def key_binding(node):
    action = node.queryAction()
    return action.getKeyBinding(0) if action.nActions else ""


def check_tree():
    main = window(TITLE)
    nodes = list(walk(main))
    for node, depth in nodes:
        print("  " * depth + "%s %r" % (role(node), node.name))
    labels = [n.name for n, _ in nodes if role(n) == "label"]
    if labels != CAPTIONS:
        fail("labels %r" % labels)
    buttons = [n.name for n, _ in nodes if role(n) == "push button"]
    for name in ("ب B", "غ GH", "lecture read"):
        if name not in buttons:
            fail("no button named %r" % name)
    if len(buttons) != 29:
        fail("%d buttons, not 29" % len(buttons))
    me = find(main, "text", "النص text")
    if not me.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the text area is not editable")
    bars = [n for n, _ in nodes if role(n) == "menu bar"]
    if len(bars) != 1:
        fail("%d menu bars" % len(bars))
    bar = bars[0]
    tops = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    if [t.name for t in tops] != ["FILE", "EDITION", "ABOUT"]:
        fail("menu bar items %r" % [t.name for t in tops])
    if any(role(t) != "menu item" for t in tops):
        fail("menu bar items are %r" % [role(t) for t in tops])
    edition = tops[1].getChildAtIndex(0)
    if role(edition) != "popup menu":
        fail("EDITION holds a %s" % role(edition))
    items = [(c.name, key_binding(c))
             for c in (edition.getChildAtIndex(i) for i in range(edition.childCount))]
    expected = [("Cut", "Ctrl+X"), ("Copy", "Ctrl+C"), ("Paste", "Ctrl+V"),
                ("Select All", "Ctrl+A"), ("Undo", "Ctrl+Z"), ("Delete", "Suppr")]
    if items != expected:
        fail("EDITION items %r" % items)
    exit_item = tops[0].getChildAtIndex(0).getChildAtIndex(0)
    if exit_item.name != "خروج exit":
        fail("FILE item %r" % exit_item.name)


def press_letter():
    do(find(window(TITLE), "push button", "ب B"), "press")


def select_all():
    main = window(TITLE)
    # Label1 now shows the letter pressed, and says so.
    find(main, "label", "ب")
    me = find(main, "text", "النص text")
    text = me.queryText()
    length = text.characterCount
    if length == 0:
        fail("the text area is empty")
    edition = find(main, "menu item", "EDITION")
    do(edition, "showmenu", "press")
    menu = edition.getChildAtIndex(0)
    time.sleep(0.3)
    if not menu.getState().contains(pyatspi.STATE_SHOWING):
        fail("EDITION did not open")
    cut = menu.getChildAtIndex(0)
    if cut.getState().contains(pyatspi.STATE_ENABLED):
        fail("Cut is enabled with nothing selected")
    select = menu.getChildAtIndex(3)
    if not select.getState().contains(pyatspi.STATE_ENABLED):
        fail("Select All is disabled")
    do(select, "press")
    time.sleep(0.3)
    if text.getNSelections() != 1 or text.getSelection(0) != (0, length):
        fail("selection after Select All: %r of %d" %
             ([text.getSelection(i) for i in range(text.getNSelections())], length))


def about():
    main = window(TITLE)
    top = find(main, "menu item", "ABOUT")
    do(top, "showmenu", "press")
    time.sleep(0.3)
    do(top.getChildAtIndex(0).getChildAtIndex(0), "press")
    w = window("about qirazo")
    if role(w) != "frame":
        fail("the about window is a %s" % role(w))
    nodes = list(walk(w))
    for node, depth in nodes:
        print("  " * depth + "%s %r" % (role(node), node.name))
    find(w, "label", "قيرازو النسخة  3.45 ")
    find(w, "push button", "موافــق   ok")
    texts = [n for n, _ in nodes if role(n) == "text"]
    if len(texts) != 2 or not all(t.name for t in texts):
        fail("the about window's text boxes: %r" % [t.name for t in texts])
    if "qirazo@" not in texts[0].queryText().getText(0, -1) + texts[1].queryText().getText(0, -1):
        fail("the about texts are not readable")


STEPS = {"tree": check_tree, "press": press_letter, "selectall": select_all, "about": about}

if __name__ == "__main__":
    STEPS[sys.argv[1]]()
    print("ok: " + sys.argv[1])
