#!/usr/bin/env python3
"""Writes the built-in rating popup: its SVG art, atlas.txt and the layout ratebox.json (the message
"ConfirmationDescriptionText_label.descriptionText_efct" and the buttons "yesBtn", "laterBtn", "neverBtn" and
"xBtn"). Run it after changing this file:

    python3 content/art/ratebox/ratebox.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mappack"))
import maplayouts as m  # noqa: E402

W, H = 620, 400


def art():
    m.ART.clear()
    m.panel("rb_panel", W, H, "#fff3dc", "#8a5a2a", radius=26)
    star = "".join(m.star_path(60 + 50 * k, 46, 20, "#ffd23a") for k in range(5))
    m.art("rb_stars", 300, 92, star)
    m.button_art("rb_green", 250, 64, "#4fb04a", "#1f5a1c", shape="pill")
    m.button_art("rb_blue", 250, 64, "#3b5a9a", "#1a2a5a", shape="pill")
    m.button_art("rb_grey", 250, 64, "#8a7a66", "#4a3a2a", shape="pill")
    cross = '<path d="M16 16 L32 32 M32 16 L16 32" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
    m.button_art("rb_cross", 48, 48, "#d04a4a", "#6a1010", icon=cross)
    m.art("hitPad", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>')


def pill(name, x, y, colour, value):
    looks = [f"rb_{colour}{k}" for k in ("Up", "Over", "Down", "Off")]
    return m.button(name, x, y, looks, 250, 64, [m.label("label", 10, 12, value, 28, 230, 40)])


def layout():
    return m.group("ratebox", 0, 0, [
        m.leaf("rb_panel"),
        m.leaf("rb_stars", (W - 300) / 2, 18),
        m.group("ConfirmationDescriptionText_label", 40, 116, [
            m.text("descriptionText_efct", 0, 0, "", 28, W - 80, 96, color=0x4A3010),
        ]),
        pill("yesBtn", (W - 250) / 2, 222, "green", "Rate now"),
        pill("laterBtn", 40, 306, "blue", "Later"),
        pill("neverBtn", W - 290, 306, "grey", "Never"),
        m.button("xBtn", W - 58, 10, [f"rb_cross{k}" for k in ("Up", "Over", "Down", "Off")], 48, 48),
    ])


def main():
    art()
    for name, (text, _, _) in m.ART.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(text + "\n")
    lines = ["# The rating popup's built-in atlas: written by ratebox.py.", "atlas xml=ratebox.xml image=ratebox.png",
             "max-size 1024", "padding 2"]
    lines += [f"svg name={n} file={n}.svg width={w} height={h} trim=no" for n, (_, w, h) in m.ART.items()]
    with open(os.path.join(HERE, "atlas.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(HERE, "ratebox.json"), "w") as f:
        json.dump({"pos": layout(), "atlases": [{"file": "ratebox.xml"}]}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
