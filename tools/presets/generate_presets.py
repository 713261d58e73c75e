#!/usr/bin/env python3
"""Writes the four preset configuration files into assets/presets/.

This script is the source of the presets: edit it and run it again, then commit both.
    python3 tools/presets/generate_presets.py
"""
import json
import pathlib

ROWS, COLS, LAYERS, MACROS = 6, 18, 8, 8
TOOL_VERSION = "1.0.0"
ABSENT = 0xFFFFFFFF

# Behavior type codes.
UNDEFINED, BLUETOOTH, CAPS_WORD, KEY_PRESS, MACRO, MOMENTARY, MOUSE, OUTPUTS, TRANSPARENT = 0, 2, 3, 6, 10, 12, 13, 15, 23
BT_CLEAR, BT_NEXT, BT_PREV, BT_SELECT = 0, 1, 2, 3
OUT_TOGGLE, OUT_USB, OUT_BLE = 0, 1, 2
MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE, MOUSE_4, MOUSE_5 = 1, 2, 4, 8, 16

# Modifier bits in the top byte of a key value.
L_CTRL, L_SHIFT, L_ALT, L_GUI = 0x01, 0x02, 0x04, 0x08

# Keyboard-page usages (page 0x07) and consumer-page usages (page 0x0C).
def kb(usage):
    return 0x070000 | usage

def consumer(usage):
    return 0x0C0000 | usage

LETTERS = {chr(ord("A") + i): kb(0x04 + i) for i in range(26)}
DIGITS = {str((i + 1) % 10): kb(0x1E + i) for i in range(10)}
F = {n: kb(0x3A + n - 1) if n <= 12 else kb(0x68 + n - 13) for n in range(1, 25)}
ENTER, ESC, BSPC, TAB, SPACE = kb(0x28), kb(0x29), kb(0x2A), kb(0x2B), kb(0x2C)
MINUS, EQUAL, LBKT, RBKT, BSLH, NUHS, SEMI, SQT, GRAVE, COMMA, DOT, SLASH = (kb(u) for u in (
    0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38))
CAPS, PSCRN, SLCK, PAUSE, INS, HOME, PGUP, DEL, END, PGDN = (kb(u) for u in (
    0x39, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E))
RIGHT, LEFT, DOWN, UP = kb(0x4F), kb(0x50), kb(0x51), kb(0x52)
APP = kb(0x65)
INT_RO, INT_KANA, INT_YEN, INT_HENKAN, INT_MUHENKAN = kb(0x87), kb(0x88), kb(0x89), kb(0x8A), kb(0x8B)
LANG1, LANG2 = kb(0x90), kb(0x91)  # on macOS: かな and 英数
LCTRL, LSHIFT, LALT, LGUI, RCTRL, RSHIFT, RALT, RGUI = (kb(u) for u in range(0xE0, 0xE8))
VOL_UP, VOL_DN, MUTE = consumer(0xE9), consumer(0xEA), consumer(0xE2)
BRI_UP, BRI_DN = consumer(0x6F), consumer(0x70)
PLAY_PAUSE, NEXT, PREV = consumer(0xCD), consumer(0xB5), consumer(0xB6)

def mod(mods, key):
    return (mods << 24) | key

# Characters as the host types them with each layout (shifted symbols differ on JIS).
US_CHARS = {"!": mod(L_SHIFT, DIGITS["1"]), "@": mod(L_SHIFT, DIGITS["2"]), "#": mod(L_SHIFT, DIGITS["3"]),
            "$": mod(L_SHIFT, DIGITS["4"]), "%": mod(L_SHIFT, DIGITS["5"]), "^": mod(L_SHIFT, DIGITS["6"]),
            "&": mod(L_SHIFT, DIGITS["7"]), "*": mod(L_SHIFT, DIGITS["8"]), "(": mod(L_SHIFT, DIGITS["9"]),
            ")": mod(L_SHIFT, DIGITS["0"]), "-": MINUS, "=": EQUAL, "_": mod(L_SHIFT, MINUS),
            "+": mod(L_SHIFT, EQUAL), "[": LBKT, "]": RBKT, "{": mod(L_SHIFT, LBKT), "}": mod(L_SHIFT, RBKT),
            "\\": BSLH, "|": mod(L_SHIFT, BSLH), "`": GRAVE, "~": mod(L_SHIFT, GRAVE)}
JIS_CHARS = {"!": mod(L_SHIFT, DIGITS["1"]), "@": LBKT, "#": mod(L_SHIFT, DIGITS["3"]),
             "$": mod(L_SHIFT, DIGITS["4"]), "%": mod(L_SHIFT, DIGITS["5"]), "^": EQUAL,
             "&": mod(L_SHIFT, DIGITS["6"]), "*": mod(L_SHIFT, SQT), "(": mod(L_SHIFT, DIGITS["8"]),
             ")": mod(L_SHIFT, DIGITS["9"]), "-": MINUS, "=": mod(L_SHIFT, MINUS), "_": mod(L_SHIFT, INT_RO),
             "+": mod(L_SHIFT, SEMI), "[": RBKT, "]": NUHS, "{": mod(L_SHIFT, RBKT), "}": mod(L_SHIFT, NUHS),
             "\\": INT_YEN, "|": mod(L_SHIFT, INT_YEN), "`": mod(L_SHIFT, LBKT), "~": mod(L_SHIFT, EQUAL)}

# Drawn keys of each product layout as (row, column); every other matrix position is not a key.
US_KEYS = [(0, c) for c in (0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16)] + \
          [(1, c) for c in (0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16)] + \
          [(2, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17)] + \
          [(3, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16)] + \
          [(4, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15)] + \
          [(5, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16)]
JIS_KEYS = [(0, c) for c in (0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16)] + \
           [(1, c) for c in (0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17)] + \
           [(2, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16)] + [(3, 16)] + \
           [(3, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 17)] + \
           [(4, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16)] + \
           [(5, c) for c in (0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16)]
assert len(US_KEYS) == 84 and len(JIS_KEYS) == 86

def kp(key):
    return (KEY_PRESS, key, 0)

def mo(layer):
    return (MOMENTARY, layer, 0)

def bt(command, profile=0):
    return (BLUETOOTH, command, profile)

def out(command):
    return (OUTPUTS, command, 0)

def mkp(command):
    return (MOUSE, command, 0)

def row_keys(row, cols, keys):
    return {(row, c): kp(k) for c, k in zip(cols, keys)}

def letters(text):
    return [LETTERS[ch] for ch in text]

def base_layer(model, host):
    """QWERTY with the model's own legends, the host's modifiers and language keys."""
    layer = {}
    layer.update(row_keys(0, (0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16), [ESC] + [F[n] for n in range(1, 13)]))
    number_row = [DIGITS[d] for d in "1234567890"]
    if model == "us":
        layer.update(row_keys(1, (0, 1, 2, 3, 4, 5, 6), [GRAVE] + number_row[:6]))
        layer.update(row_keys(1, (9, 10, 11, 12, 13, 14, 15, 16), number_row[6:] + [MINUS, EQUAL, BSPC, DEL]))
        layer.update(row_keys(2, (0, 1, 2, 3, 4, 5), [TAB] + letters("QWERT")))
        layer.update(row_keys(2, (9, 10, 11, 12, 13, 14, 15, 16, 17), letters("YUIOP") + [LBKT, RBKT, BSLH, PGUP]))
        layer.update(row_keys(3, (0, 1, 2, 3, 4, 5), [CAPS] + letters("ASDFG")))
        layer.update(row_keys(3, (9, 10, 11, 12, 13, 14, 15, 16), letters("HJKL") + [SEMI, SQT, ENTER, PGDN]))
        layer.update(row_keys(4, (0, 1, 2, 3, 4, 5), [LSHIFT] + letters("ZXCVB")))
        layer.update(row_keys(4, (9, 10, 11, 12, 13, 14, 15), letters("NM") + [COMMA, DOT, SLASH, RSHIFT, UP]))
    else:
        # Hankaku/Zenkaku, the JIS number row with ^ and ¥, @ [ beside P, : ] beside L, ろ before Shift.
        layer.update(row_keys(1, (0, 1, 2, 3, 4, 5, 6), [GRAVE] + number_row[:6]))
        layer.update(row_keys(1, (9, 10, 11, 12, 13, 14, 15, 16, 17),
                              number_row[6:] + [MINUS, EQUAL, INT_YEN, BSPC, DEL]))
        layer.update(row_keys(2, (0, 1, 2, 3, 4, 5), [TAB] + letters("QWERT")))
        layer.update(row_keys(2, (9, 10, 11, 12, 13, 14, 15, 16), letters("YUIOP") + [LBKT, RBKT, PGUP]))
        layer[(3, 16)] = kp(ENTER)
        layer.update(row_keys(3, (0, 1, 2, 3, 4, 5), [CAPS] + letters("ASDFG")))
        layer.update(row_keys(3, (9, 10, 11, 12, 13, 14, 15, 17), letters("HJKL") + [SEMI, SQT, NUHS, PGDN]))
        layer.update(row_keys(4, (0, 1, 2, 3, 4, 5), [LSHIFT] + letters("ZXCVB")))
        layer.update(row_keys(4, (9, 10, 11, 12, 13, 14, 15, 16),
                              letters("NM") + [COMMA, DOT, SLASH, INT_RO, RSHIFT, UP]))
    # Bottom row: modifiers, the layer keys beside the thumbs, the language keys next to Space.
    if host == "macos":
        left = [kp(LCTRL), kp(LALT), kp(LGUI), mo(1), kp(LANG2), kp(SPACE)]
        right = [kp(SPACE), kp(LANG1), kp(RGUI), kp(RALT), mo(2)]
    elif model == "jis":
        left = [kp(LCTRL), kp(LGUI), kp(LALT), mo(1), kp(INT_MUHENKAN), kp(SPACE)]
        right = [kp(SPACE), kp(INT_HENKAN), kp(INT_KANA), kp(RALT), mo(2)]
    else:
        # Alt+` switches the input method on a US Windows layout.
        left = [kp(LCTRL), kp(LGUI), kp(LALT), mo(1), kp(mod(L_ALT, GRAVE)), kp(SPACE)]
        right = [kp(SPACE), kp(APP), kp(RALT), kp(RCTRL), mo(2)]
    layer.update(dict(zip([(5, c) for c in (0, 1, 2, 3, 4, 5)], left)))
    layer.update(dict(zip([(5, c) for c in (9, 10, 11, 12, 13)], right)))
    layer.update(row_keys(5, (14, 15, 16), [LEFT, DOWN, RIGHT]))
    return layer

def symbol_layer(model):
    """Numbers and symbols under the home rows, F1-F12 on the number row, F13-F24 on the F row."""
    chars = US_CHARS if model == "us" else JIS_CHARS
    sym = lambda text: [chars[ch] for ch in text]
    layer = {}
    layer.update(row_keys(0, (1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16), [F[n] for n in range(13, 25)]))
    layer.update(row_keys(1, (1, 2, 3, 4, 5, 6), [F[n] for n in range(1, 7)]))
    layer.update(row_keys(1, (9, 10, 11, 12, 13, 14), [F[n] for n in range(7, 13)]))
    layer.update(row_keys(2, (1, 2, 3, 4, 5), sym("!@#$%")))
    layer.update(row_keys(2, (9, 10, 11, 12, 13), sym("^&*()")))
    layer.update(row_keys(3, (1, 2, 3, 4, 5), [DIGITS[d] for d in "12345"]))
    layer.update(row_keys(3, (9, 10, 11, 12, 13, 14), [DIGITS[d] for d in "67890"] + sym("-")))
    layer.update(row_keys(4, (1, 2, 3, 4, 5), sym("[]{}`")))
    layer.update(row_keys(4, (9, 10, 11, 12, 13), sym("=_+\\|")))
    layer[(2, 14)] = kp(chars["~"])
    return layer

def control_layer(host):
    """Bluetooth profiles and outputs, media, mouse buttons, navigation and the edit shortcuts."""
    shortcut = L_GUI if host == "macos" else L_CTRL
    layer = {}
    layer.update(dict(zip([(0, c) for c in (1, 2, 3, 4, 9)], [bt(BT_SELECT, p) for p in range(5)])))
    layer.update(dict(zip([(0, c) for c in (10, 11, 12, 13, 14, 15)],
                          [bt(BT_PREV), bt(BT_NEXT), bt(BT_CLEAR), out(OUT_USB), out(OUT_BLE), out(OUT_TOGGLE)])))
    layer.update(row_keys(1, (1, 2, 3, 4, 5, 6), [MUTE, VOL_DN, VOL_UP, PREV, PLAY_PAUSE, NEXT]))
    layer.update(row_keys(1, (9, 10, 11, 12, 13), [BRI_DN, BRI_UP, PSCRN, SLCK, PAUSE]))
    layer.update(dict(zip([(2, c) for c in (1, 2, 3, 4, 5)],
                          [mkp(MOUSE_LEFT), mkp(MOUSE_MIDDLE), mkp(MOUSE_RIGHT), mkp(MOUSE_4), mkp(MOUSE_5)])))
    layer.update(row_keys(2, (9, 10, 11, 12, 13), [PGUP, HOME, UP, END, INS]))
    layer[(3, 0)] = (CAPS_WORD, 0, 0)
    layer.update(row_keys(3, (1, 2, 3, 4), [LSHIFT, LCTRL, LALT, LGUI]))
    layer.update(row_keys(3, (9, 10, 11, 12, 13), [PGDN, LEFT, DOWN, RIGHT, DEL]))
    layer.update(row_keys(4, (1, 2, 3, 4), [mod(shortcut, LETTERS[ch]) for ch in "ZXCV"]))
    return layer

def raw(binding):
    kind, p1, p2 = binding
    return {"id": kind, "reserved": 0, "parameter1": p1, "parameter2": p2}

def full_layer(assigned, drawn, fill):
    bindings = []
    for index in range(ROWS * COLS):
        pos = divmod(index, COLS)
        if pos in assigned:
            assert pos in drawn, pos
            bindings.append(raw(assigned[pos]))
        else:
            bindings.append(raw(fill if pos in drawn else (UNDEFINED, 0, 0)))
    return bindings

def preset(model, host):
    drawn = set(US_KEYS if model == "us" else JIS_KEYS)
    layers = [base_layer(model, host), symbol_layer(model), control_layer(host)]
    layer_map = {}
    for number in range(LAYERS):
        assigned = layers[number] if number < len(layers) else {}
        # Upper layers fall through to the layer below where they assign nothing.
        fill = (UNDEFINED, 0, 0) if number == 0 else (TRANSPARENT, 0, 0)
        layer_map[str(number)] = full_layer(assigned, drawn, fill)
    macro_map = {str(m): {"config": {"bindingsCount": 0, "defaultTapMs": 30, "defaultWaitMs": 15}, "bindings": []}
                 for m in range(MACROS)}
    config = {
        "firmware": {"productCode": 2 if model == "us" else 1, "appVersionLeft": ABSENT, "appVersionRight": ABSENT},
        "keymap": {"layerMap": layer_map, "macroMap": macro_map},
        "deviceConfig": {"idleTime": 10000, "sleepTime": 600000, "sleepEnabled": True},
    }
    return {"toolVersion": TOOL_VERSION, "config": config}

def main():
    out_dir = pathlib.Path(__file__).resolve().parents[2] / "assets" / "presets"
    out_dir.mkdir(parents=True, exist_ok=True)
    for model in ("jis", "us"):
        for host in ("macos", "windows"):
            text = json.dumps(preset(model, host), separators=(",", ":"), ensure_ascii=True)
            path = out_dir / f"KORVANE_{model.upper()}_{host.upper()}.config"
            path.write_bytes(text.encode("ascii"))
            print(path.name, len(text))

if __name__ == "__main__":
    main()
