"""Keys named by their place on a US keyboard, as Linux input event codes.

A key is the key, not what the current layout types on it: "c" is the key
that types c on a US keyboard whatever layout is set. X servers number the
same keys as these codes + 8.

A stroke is keys joined by "+", pressed in order and released in reverse:
"ctrl+c", "alt+f", "capslock"."""

# The letter and digit rows, from their first key.
ROWS = {2: "1234567890", 16: "qwertyuiop", 30: "asdfghjkl", 44: "zxcvbnm"}
NAMED = {
    "ctrl": 29, "shift": 42, "alt": 56, "return": 28, "enter": 28, "escape": 1,
    "esc": 1, "delete": 111, "left": 105, "right": 106, "up": 103, "down": 108,
    "tab": 15, "space": 57, "backspace": 14, "capslock": 58, "home": 102, "end": 107,
}


def code(name):
    """The input event code of the key NAME."""
    name = name.lower()
    if name in NAMED:
        return NAMED[name]
    for first, keys in ROWS.items():
        if len(name) == 1 and name in keys:
            return first + keys.index(name)
    raise SystemExit("unknown key: " + name)


def stroke_codes(stroke):
    """The codes of a stroke's keys, in the order they are pressed."""
    return [code(k) for k in stroke.split("+")]
