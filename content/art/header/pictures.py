#!/usr/bin/env python3
"""Writes each region's pictures of the level's top bar as SVG art and the list the atlas tool renders them from
(pictures.txt): the two halves of the clock face (Clock<R>Left.png, Clock<R>Right.png), the region's name
(<R>Text.png) and the base under the top bar (<R>.png), for every region of the books' region files. Run it after
changing this file or the books' files:

    python3 content/art/header/pictures.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
BOOKS = os.path.join(HERE, "..", "..", "files", "progress", "Books")
# The regions' colours, in the order of the region files (as the profile's region pictures).
PALETTE = ["#e0a020", "#3d8fd6", "#4fb04a", "#8a4fd0", "#d04a4a", "#2f8a8a", "#c2843a"]
INK = (0x1c, 0x14, 0x38)
GOLD = "#f2c14e"


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def toward_ink(colour, share):
    """The colour taken part of the way to the bar's ink, so that the clock's figures stay readable over it."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c * (1 - share) + k * share):02x}" for c, k in zip(rgb, INK))


def clock_half(colour, right):
    # A half disc of radius 38 about the clock's centre (the straight edge of each half on the centre line).
    edge, sweep = (0, 1) if right else (38, 0)
    ring = toward_ink(colour, 0.35)
    return svg(38, 76, f'<path d="M{edge} 0 A38 38 0 0 {sweep} {edge} 76 Z" fill="{toward_ink(colour, 0.7)}"/>'
                       f'<path d="M{edge} 8 A30 30 0 0 {sweep} {edge} 68" fill="none" stroke="{ring}" '
                       f'stroke-width="2" opacity="0.8"/>')


def name_banner(title, colour):
    return svg(224, 52, f'<rect x="3" y="3" width="218" height="46" rx="23" fill="{toward_ink(colour, 0.25)}" '
                        f'stroke="{GOLD}" stroke-width="4"/>'
                        f'<text x="112" y="34" font-family="sans-serif" font-size="22" font-weight="bold" '
                        f'fill="#fff4d0" text-anchor="middle">{title}</text>')


# The width of the top bar it lies under (make_ui.py's BAR_W).
BAR_W = 380


def bar_base(colour):
    # Drawn under the bar: only its trim below the bar's lower edge and round the lower corners shows.
    return svg(BAR_W, 104, f'<path d="M14 40 H{BAR_W - 14} V82 Q{BAR_W - 14} 102 {BAR_W - 34} 102 H34 Q14 102 14 82 Z" '
                           f'fill="{colour}" stroke="{GOLD}" stroke-width="3"/>')


def main():
    lines = ["# SVG WIDTH HEIGHT OUTPUT (under atlas/android_16_9/); written by pictures.py"]
    # A region keeps its colour, and so its art, in every book that has it; the first book comes first.
    books = sorted(os.listdir(BOOKS), key=lambda book: (book != "Vellumar", book))
    colours = {}
    for book in books:
        countries = os.path.join(BOOKS, book, "countries.xml")
        if not os.path.exists(countries):
            continue
        text = open(countries).read()
        for ident, title in re.findall(r'<country id="([^"]*)" title="([^"]*)"', text):
            colour = colours.setdefault(ident, PALETTE[len(colours) % len(PALETTE)])
            for art, body, w, h, output in (
                    (f"clock_{ident}_left.svg", clock_half(colour, False), 38, 76, f"Clock{ident}Left.png"),
                    (f"clock_{ident}_right.svg", clock_half(colour, True), 38, 76, f"Clock{ident}Right.png"),
                    (f"name_{ident}.svg", name_banner(title, colour), 224, 52, f"{ident}Text.png"),
                    (f"bar_{ident}.svg", bar_base(colour), BAR_W, 104, f"{ident}.png")):
                with open(os.path.join(HERE, art), "w") as f:
                    f.write(body + "\n")
                lines.append(f"{art} {w} {h} header/{book}/{output}")
    with open(os.path.join(HERE, "pictures.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
