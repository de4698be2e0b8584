#!/usr/bin/env python3
"""Writes the books' pictures as SVG drawings and the lists the content build renders them from: Vellumar's story
scenes (each stage's background and its layered objects, 480 x 360, the objects on clear ground) and the index's
thumbnails of its thirteen scenes, Pavina's twelve puzzle thumbnails and its ten puzzle pictures, and the puzzle's
completion banner. Run it after changing this file:

    python3 content/art/books/make_pictures.py
"""
import math
import os
import random
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
W, H = 480, 360
TW, TH = 160, 120

# A palette per stage: sky top, sky bottom, far hills, near hills, accent.
PALETTES = [
    ("#8fc8f0", "#e8f4ff", "#7fb07a", "#4f8a4a", "#f0c040"), ("#f6c48a", "#fde8c8", "#9a8a6a", "#6a5a3a", "#e06a3a"),
    ("#6a90c8", "#c8dcf0", "#5a7a9a", "#3a5a7a", "#f0e0a0"), ("#2a3a5a", "#5a6a8a", "#2f4a3a", "#1f3a2a", "#c0e0ff"),
    ("#a0d8e0", "#e8fbff", "#a08a60", "#806a40", "#ff9a5a"), ("#d8a0c8", "#f8e0f0", "#8a6a9a", "#6a4a7a", "#ffe08a"),
    ("#90d0a0", "#e0fff0", "#5a9a6a", "#3a7a4a", "#ff7a7a"), ("#c0c8d0", "#eef2f6", "#8a9098", "#5a6068", "#e0b040"),
    ("#f0b070", "#ffe8c0", "#b07a40", "#8a5a20", "#5ac0e0"), ("#404868", "#8088a8", "#3a4058", "#22283a", "#ffd060"),
    ("#7ac8f0", "#f0fbff", "#6aa0c0", "#3a7090", "#ffffff"), ("#e8e0a0", "#fffbe8", "#a8a060", "#787030", "#d04a4a"),
    ("#88b8e8", "#fff4e0", "#90b070", "#608a40", "#f0a0c0"),
]
FIGURE_COLOURS = ["#c0392b", "#2e86c1", "#8e44ad", "#d68910", "#16a085", "#7b4a2a", "#e84393", "#34495e"]


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def hills(y, amp, colour, seed, w=W, h=H):
    rnd = random.Random(seed)
    pts = [f"0,{h}"]
    for i in range(0, w + 40, 40):
        pts.append(f"{i},{y + amp * math.sin(i / 70 + seed) + rnd.uniform(-6, 6):.1f}")
    pts.append(f"{w},{h}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}"/>'


def background(stage, w=W, h=H):
    top, bottom, far, near, accent = PALETTES[(stage - 1) % len(PALETTES)]
    night = stage in (4, 10)
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>')
    if night:
        rnd = random.Random(stage)
        body += "".join(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0, h * 0.5):.0f}" r="1.6" fill="#ffffff"/>'
                        for _ in range(40))
        body += f'<circle cx="{w * 0.8:.0f}" cy="{h * 0.2:.0f}" r="{h * 0.07:.0f}" fill="#f4f0d0"/>'
    else:
        body += f'<circle cx="{w * 0.82:.0f}" cy="{h * 0.2:.0f}" r="{h * 0.08:.0f}" fill="{accent}" opacity="0.9"/>'
        for k in range(3):
            cx, cy = w * (0.15 + 0.25 * k), h * (0.12 + 0.05 * (k % 2))
            body += (f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{w * 0.07:.0f}" ry="{h * 0.04:.0f}" fill="#ffffff" opacity="0.8"/>'
                     f'<ellipse cx="{cx + w * 0.05:.0f}" cy="{cy + 4:.0f}" rx="{w * 0.05:.0f}" ry="{h * 0.03:.0f}" fill="#ffffff" opacity="0.8"/>')
    body += hills(h * 0.55, h * 0.05, far, stage, w, h) + hills(h * 0.72, h * 0.04, near, stage + 7, w, h)
    body += f'<path d="M{w * 0.45:.0f} {h} Q{w * 0.5:.0f} {h * 0.8:.0f} {w * 0.62:.0f} {h * 0.68:.0f}" stroke="#e8d8a8" stroke-width="{w * 0.04:.0f}" fill="none"/>'
    return body


def figure(kind, cx, base, colour, scale=1.0):
    s = scale
    if kind == 0:  # a wizard with a pointed hat
        return (f'<g transform="translate({cx} {base}) scale({s})"><path d="M-22 0 L-14 -60 H14 L22 0 Z" fill="{colour}"/>'
                f'<circle cx="0" cy="-72" r="14" fill="#f3d2b0"/><path d="M-20 -80 L0 -124 L20 -80 Z" fill="{colour}"/>'
                f'<path d="M-8 -64 Q0 -40 8 -64" fill="#ffffff"/></g>')
    if kind == 1:  # a small creature with big ears
        return (f'<g transform="translate({cx} {base}) scale({s})"><ellipse cx="0" cy="-22" rx="24" ry="22" fill="{colour}"/>'
                f'<circle cx="0" cy="-52" r="18" fill="{colour}"/><path d="M-14 -64 L-22 -92 L-4 -70 Z" fill="{colour}"/>'
                f'<path d="M14 -64 L22 -92 L4 -70 Z" fill="{colour}"/><circle cx="-6" cy="-54" r="3" fill="#1a1a2a"/>'
                f'<circle cx="6" cy="-54" r="3" fill="#1a1a2a"/></g>')
    if kind == 2:  # a house
        return (f'<g transform="translate({cx} {base}) scale({s})"><rect x="-36" y="-50" width="72" height="50" fill="#f0e0c0" stroke="#6a4a2a" stroke-width="3"/>'
                f'<path d="M-44 -50 L0 -88 L44 -50 Z" fill="{colour}"/><rect x="-8" y="-28" width="16" height="28" fill="#6a4a2a"/>'
                f'<rect x="18" y="-40" width="12" height="12" fill="#ffe08a"/></g>')
    if kind == 3:  # a tree
        return (f'<g transform="translate({cx} {base}) scale({s})"><rect x="-6" y="-40" width="12" height="40" fill="#6a4a2a"/>'
                f'<circle cx="0" cy="-62" r="30" fill="{colour}"/><circle cx="-18" cy="-48" r="18" fill="{colour}"/>'
                f'<circle cx="18" cy="-48" r="18" fill="{colour}"/></g>')
    if kind == 4:  # a flying page
        return (f'<g transform="translate({cx} {base - 120}) scale({s}) rotate(-12)"><path d="M-26 -34 H22 L30 -24 V34 H-26 Z" '
                f'fill="#fffaf0" stroke="#b08a58" stroke-width="2"/><path d="M-16 -16 H18 M-16 -4 H18 M-16 8 H12" stroke="{colour}" '
                f'stroke-width="3"/></g>')
    # a villager
    return (f'<g transform="translate({cx} {base}) scale({s})"><path d="M-16 0 L-10 -44 H10 L16 0 Z" fill="{colour}"/>'
            f'<circle cx="0" cy="-56" r="12" fill="#e8c0a0"/><path d="M-12 -62 Q0 -78 12 -62" fill="#5a3a1a"/></g>')


def story_files():
    """The pictures that Vellumar's book and progress files name, by stage folder."""
    files = {}
    for name in ("book.xml", "progress.xml"):
        root = ET.parse(os.path.join(ROOT, "files", "progress", "Books", "Vellumar", name)).getroot()
        for node in root.iter():
            path = node.get("path")
            if not path or "storyCharacters/stage" not in path:
                continue
            stage = int(path.rstrip("/").split("stage")[-1])
            for child in node.iter():
                if child.get("file"):
                    files.setdefault(stage, set()).add(child.get("file"))
    return files


def object_picture(stage, n):
    rnd = random.Random(stage * 100 + n)
    kind = (stage + n) % 6
    cx = 60 + (n * 97 + stage * 31) % 360
    base = 300 - (n % 3) * 12
    colour = FIGURE_COLOURS[(stage * 3 + n) % len(FIGURE_COLOURS)]
    return figure(kind, cx, base, colour, 0.9 + rnd.uniform(0, 0.3))


def puzzle_picture(k, w=W, h=H):
    """A bright scene with large, distinct parts, so every piece shows where it belongs."""
    rnd = random.Random(500 + k)
    body = background(k + 2, w, h)
    for i in range(5):
        cx = w * (0.1 + 0.2 * i) + rnd.uniform(-10, 10)
        body += figure((k + i) % 6, round(cx), round(h * 0.9), FIGURE_COLOURS[(k + i) % len(FIGURE_COLOURS)],
                       h / 360 * (0.9 + 0.3 * (i % 2)))
    body += (f'<rect x="{w * 0.02:.0f}" y="{h * 0.03:.0f}" width="{w * 0.96:.0f}" height="{h * 0.94:.0f}" rx="{w * 0.03:.0f}" '
             f'fill="none" stroke="{FIGURE_COLOURS[k % len(FIGURE_COLOURS)]}" stroke-width="{w * 0.015:.1f}"/>')
    return body


def locked(body, w, h):
    return (body + f'<rect width="{w}" height="{h}" fill="#303030" opacity="0.7"/>'
            f'<rect x="{w / 2 - 18}" y="{h / 2 - 6}" width="36" height="28" rx="4" fill="#d8b060"/>'
            f'<path d="M{w / 2 - 11} {h / 2 - 6} V{h / 2 - 16} A11 11 0 0 1 {w / 2 + 11} {h / 2 - 16} V{h / 2 - 6}" '
            f'fill="none" stroke="#d8b060" stroke-width="5"/>')


def write(folder, name, text):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "w") as f:
        f.write(text + "\n")
    return f"{folder}/{name}"


def main():
    head = "# SVG WIDTH HEIGHT OUTPUT; written by make_pictures.py"
    vellumar = [head + " (under progress/Books/Vellumar/)"]
    for stage, files in sorted(story_files().items()):
        for file in sorted(files):
            stem = file[:-4]
            if stem == "background":
                body = background(stage)
            else:
                n = int("".join(ch for ch in stem if ch.isdigit()) or "1")
                body = object_picture(stage, n)
            src = write(f"vellumar/stage{stage}", stem + ".svg", svg(W, H, body))
            vellumar.append(f"{src} {W} {H} storyCharacters/stage{stage}/Iphone/{file}")
    for scene in range(1, 14):
        body = background(scene, TW, TH) + figure(scene % 6, TW // 2, TH - 10, FIGURE_COLOURS[scene % 8], 0.5)
        open_ = write("vellumar/book", f"scene{scene:02d}.svg", svg(TW, TH, body))
        shut = write("vellumar/book", f"scene{scene:02d}Locked.svg", svg(TW, TH, locked(body, TW, TH)))
        vellumar.append(f"{open_} {TW} {TH} book/Iphone/scene{scene:02d}.png")
        vellumar.append(f"{shut} {TW} {TH} book/Iphone/scene{scene:02d}Locked.png")
    with open(os.path.join(HERE, "vellumar.txt"), "w") as f:
        f.write("\n".join(vellumar) + "\n")

    pavina = [head + " (under progress/Books/Pavina/)"]
    for k in range(1, 13):
        body = puzzle_picture(k, TW, TH)
        open_ = write("pavina/book", f"Puzzle{k:02d}.svg", svg(TW, TH, body))
        shut = write("pavina/book", f"Puzzle{k:02d}Locked.svg", svg(TW, TH, locked(body, TW, TH)))
        pavina.append(f"{open_} {TW} {TH} book/Iphone/Puzzle{k:02d}.png")
        pavina.append(f"{shut} {TW} {TH} book/Iphone/Puzzle{k:02d}Locked.png")
    with open(os.path.join(HERE, "pavina.txt"), "w") as f:
        f.write("\n".join(pavina) + "\n")

    atlas = [head + " (under atlas/android_16_9/)"]
    for k in range(1, 11):
        src = write("pavina/puzzles", f"Puzzle{k:02d}.svg", svg(W, H, puzzle_picture(k)))
        atlas.append(f"{src} {W} {H} puzzles/Iphone/Puzzle{k:02d}.png")
    banner = ('<rect x="4" y="4" width="552" height="132" rx="30" fill="#3a2a4a" stroke="#f3d27a" stroke-width="6"/>'
              '<text x="280" y="88" font-family="Cabin, sans-serif" font-size="54" font-weight="bold" fill="#ffe8a0" '
              'text-anchor="middle">Puzzle complete!</text>')
    src = write("pavina", "puzzleComplete.svg", svg(560, 140, banner))
    atlas.append(f"{src} 560 140 deprecated/puzzle/en_US.png")
    with open(os.path.join(HERE, "atlas.txt"), "w") as f:
        f.write("\n".join(atlas) + "\n")


if __name__ == "__main__":
    main()
