#!/usr/bin/env python3
"""Writes the book screens' symbols of the in-level pack (ZRWui.json: "story", the screen after a won level of a
story or puzzle book, and "congratulationsPopup"), with their SVG art (bk_*.svg) and atlas entries between the
"# book symbols" markers. Other symbols of the pack are kept as they are. Run it after changing this file:

    python3 content/art/ui/booklayouts.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mappack"))
import maplayouts as m  # noqa: E402
from maplayouts import art, button, button_art, group, label, leaf, panel, sprite, star_path  # noqa: E402

BEGIN, END = "# book symbols: written by booklayouts.py", "# end of book symbols"
# Where the scene or the puzzle lies: the left page, 480 x 360 (the story pictures' and puzzle pictures' size).
HOLDER = (80, 130, 480, 360)
BOOK_FRAMES = 32


def book_art():
    art("bk_dim", 8, 8, '<rect width="8" height="8" fill="#120c1c" opacity="0.82"/>')
    art("bk_pad", 8, 8, '<rect width="8" height="8" fill="#000000" opacity="0"/>')
    # A page drawn at half size and shown at twice it: the pack keeps to one page.
    art("bk_page", 256, 272, '<rect x="2" y="2" width="252" height="268" rx="10" fill="#f7ecd2" stroke="#8a5a2a" stroke-width="3"/>'
        '<rect x="10" y="10" width="236" height="252" rx="6" fill="none" stroke="#d8c098" stroke-width="2"/>')
    art("bk_spine", 16, 272, '<rect width="16" height="272" fill="#6b4318"/><rect x="6" width="4" height="272" fill="#3a2410"/>')
    # Drawn thin: shown at four times its size, it rings the picture without covering it.
    art("bk_frame", 124, 94, '<rect x="1.5" y="1.5" width="121" height="91" rx="2" fill="none" stroke="#8a5a2a" stroke-width="1"/>')
    art("bk_paper", 90, 110, '<path d="M6 6 H78 L86 16 V104 H6 Z" fill="#fffaf0" stroke="#b08a58" stroke-width="3"/>'
        '<path d="M78 6 V16 H86" fill="#e8d8b8" stroke="#b08a58" stroke-width="2"/>')
    for i in range(6):
        r = 14 + i * 12
        art(f"bk_glow{i}", 180, 180, f'<circle cx="90" cy="90" r="{r}" fill="#fff3a0" opacity="{0.55 - i * 0.08:.2f}"/>'
            + "".join(f'<path d="M90 90 L{90 + (r + 14) * math.cos(a):.1f} {90 + (r + 14) * math.sin(a):.1f}" '
                      f'stroke="#ffd23a" stroke-width="4" opacity="0.8"/>' for a in [k * math.pi / 6 + i * 0.2 for k in range(12)]))
    art("bk_star", 40, 40, star_path(20, 20, 18, "#ffd23a"))
    button_art("bk_green", 240, 70, "#4fb04a", "#1f5a1c", shape="pill")
    panel("bk_popup", 560, 320, "#fdf0d0", "#6b4318", radius=22)


def pill(name, x, y, text_value):
    return button(name, x, y, [f"bk_green{k}" for k in ("Up", "Over", "Down", "Off")], 240, 70,
                  [label("continue_label", 10, 14, text_value, 32, 220, 42, color=0xFFFFFF, field="text_efct")])


def main_animation():
    # The paper with the level's prize leaves the book's spine and settles on the right page.
    frames = [[]]
    start, end = (470, 250), (760, 60)
    for f in range(2, BOOK_FRAMES + 1):
        t = min(1.0, (f - 2) / 22)
        x = start[0] + (end[0] - start[0]) * t
        y = start[1] + (end[1] - start[1]) * t - math.sin(t * math.pi) * 90
        s = 0.4 + 0.6 * t
        paper = group("paperA", round(x), round(y), [leaf("bk_paper"), group("prize", 10, 12, [leaf("bk_pad", 0, 0, 8.75, 8.75)])])
        paper["scaleX"] = paper["scaleY"] = round(s, 3)
        frames.append([paper])
    return sprite("MainAnimation", 0, 0, frames)


def piece_animation():
    frames = [[leaf(f"bk_glow{min(5, i // 4)}", 0, 0, 1, 1, round(1 - i / 30, 2))] for i in range(24)]
    frames[0] = []
    return sprite("PieceAnimation", 568 - 90, 320 - 90, frames)


def finish_animation():
    # Frame 1 is empty: the clip stands there while the screen is the story's.
    frames = [[]]
    for i in range(20):
        stars = []
        for k in range(8):
            a = k * math.pi / 4
            r = 30 + i * 9
            stars.append(group(f"star{k}", round(240 + r * math.cos(a) - 20), round(180 + r * math.sin(a) - 20),
                               [leaf("bk_star")]))
        frames.append(stars)
    return sprite("finishPuzzleAnimation", HOLDER[0], HOLDER[1], frames)


def story():
    hx, hy, hw, hh = HOLDER
    clips = [
        leaf("bk_dim", 0, 0, 1136 / 8, 640 / 8),
        leaf("bk_page", 60, 50, 2, 2),
        leaf("bk_page", 560, 50, 2, 2),
        leaf("bk_spine", 552, 50, 1, 2),
        group("storyHolder", hx, hy, [leaf("bk_pad", 0, 0, hw / 8, hh / 8)]),
        None,
        label("storyText_label", 600, 320, "", 28, 440, 160, color=0x4A3010, field="levelCompleted_magicObject_efct"),
        label("piecesFoundText_label", 600, 250, "", 34, 440, 80, color=0x4A3010, field="text_efct"),
        pill("ContinueTextBtn", 700, 500, "Continue"),
        main_animation(),
        piece_animation(),
        finish_animation(),
    ]
    # The frame is a group so that it can be named.
    clips[5] = group("storyFrameX", hx - 8, hy - 8, [leaf("bk_frame", 0, 0, (hw + 16) / 124, (hh + 16) / 94)])
    return group("story", 0, 0, clips)


def congratulations():
    return group("congratulationsPopup", 0, 0, [
        leaf("bk_dim", 0, 0, 1136 / 8, 1136 / 8),
        group("popup", 288, 160, [
            leaf("bk_popup"),
            label("title_label", 20, 30, "Congratulations!", 44, 520, 60, color=0x4A3010, field="text_efct"),
            label("message_label", 20, 110, "You have finished the book.", 28, 520, 80, color=0x4A3010, field="text_efct"),
            pill("ContinueTextBtn", 160, 220, "Continue"),
        ]),
    ])


def main():
    m.ART.clear()
    book_art()
    pack_path = os.path.join(HERE, "ZRWui.json")
    with open(pack_path) as f:
        pack = json.load(f)
    for node in (story(), congratulations()):
        pack["pos"][node["name"]] = node
    with open(pack_path, "w") as f:
        json.dump(pack, f, indent=1)
        f.write("\n")
    atlas_path = os.path.join(HERE, "atlas.txt")
    with open(atlas_path) as f:
        lines = f.read().split("\n")
    if BEGIN in lines:
        lines = lines[:lines.index(BEGIN)] + lines[lines.index(END) + 1:]
    while lines and lines[-1] == "":
        lines.pop()
    lines.append(BEGIN)
    for name, (text_, w, h) in m.ART.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(text_ + "\n")
        lines.append(f"svg name={name} file={name}.svg width={w} height={h} trim=no")
    lines.append(END)
    with open(atlas_path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
