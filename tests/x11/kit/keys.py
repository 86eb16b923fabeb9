# SPDX-License-Identifier: GPL-3.0-or-later
"""Key names for `xdotool key`, each key of a combination that needs no Shift given by its
keycode. Given a key by its name, xdotool 3.20160805 also holds the modifiers of the first
entry for that key's level in the key type's map; xkeyboard-config 2.48 (forky) lists Control
and Alt among the entries of F1's plain level (type CTRL+ALT), so that `ctrl+F1` came out as
Ctrl+Alt+F1. A key given by its keycode is pressed with the modifiers named and no others."""

from Xlib import XK, display


def by_keycode(display_name, keys):
    """The xdotool key names, each part that is a key's plain symbol replaced by its keycode."""
    conn = display.Display(display_name)
    try:
        return [_combination(conn, key) for key in keys]
    finally:
        conn.close()


def _combination(conn, key):
    parts = []
    for part in key.split("+"):
        keysym = XK.string_to_keysym(part)
        keycode = conn.keysym_to_keycode(keysym) if keysym != XK.NoSymbol else 0
        # xdotool reads "9" as the digit's symbol: keycodes below 10 (Escape's 9) stay named.
        plain = keycode >= 10 and conn.keycode_to_keysym(keycode, 0) == keysym
        parts.append(str(keycode) if plain else part)
    return "+".join(parts)
