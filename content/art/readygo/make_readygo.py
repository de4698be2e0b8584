#!/usr/bin/env python3
"""Writes the ready-go clip's sources: its banner art, atlas.txt and ReadyGo.json. Run after a change and commit."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
svgs = {
    "readyBanner": (420, 130, '<rect x="4" y="4" width="412" height="122" rx="46" fill="#3b2a6b" stroke="#f2c14e" stroke-width="6"/>'),
    "goBanner": (300, 150, '<circle cx="150" cy="75" r="70" fill="#5fbf4a" stroke="#1c1438" stroke-width="6"/>'),
}


def prop(target, cx, cy, w, h, s, alpha=1):
    # Centred on the clip's origin at scale s.
    return {"target": target, "x": -w * s / 2 + cx, "y": -h * s / 2 + cy, "scaleX": s, "scaleY": s, "alpha": alpha}


def text(name, value, w, h, size):
    return {"name": name, "x": 0, "y": 0, "alpha": 1, "scaleX": 1, "scaleY": 1, "text": value, "font": "Elan Book",
            "fontSize": size, "width": w, "height": h, "color": 0xFFFFFF, "align": "center"}


frames = []
for s in (0.3, 0.6, 0.9, 1.1, 1.05, 1.0):
    frames.append({"props": [prop("readyBanner", 0, 0, 420, 130, s), prop("readyText", 0, 0, 400, 110, s)]})
frames += [{"props": [prop("readyBanner", 0, 0, 420, 130, 1), prop("readyText", 0, 0, 400, 110, 1)]}] * 12
for a in (0.7, 0.4, 0.1):
    frames.append({"props": [prop("readyBanner", 0, 0, 420, 130, 1, a), prop("readyText", 0, 0, 400, 110, 1, a)]})
for s in (0.4, 0.8, 1.2, 1.1, 1.0):
    frames.append({"props": [prop("goBanner", 0, 0, 300, 150, s), prop("goText", 0, 0, 280, 130, s)]})
frames += [{"props": [prop("goBanner", 0, 0, 300, 150, 1), prop("goText", 0, 0, 280, 130, 1)]}] * 8
for a in (0.6, 0.3):
    frames.append({"props": [prop("goBanner", 0, 0, 300, 150, 1.1, a), prop("goText", 0, 0, 280, 130, 1.1, a)]})

descriptor = {
    "pos": {"name": "ReadyGo", "clips": [{
        "name": "readyGo", "x": 518, "y": 420, "alpha": 1, "scaleX": 1, "scaleY": 1, "totalFrames": len(frames),
        "clips": [{"name": "readyBanner"}, text("readyText", "Ready?", 400, 110, 72), {"name": "goBanner"},
                  text("goText", "Go!", 280, 130, 80)],
        "frames": frames}]},
    "atlases": [{"file": "ReadyGo.xml"}],
}
for name, (w, h, body) in svgs.items():
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>')
with open(os.path.join(HERE, "atlas.txt"), "w") as f:
    f.write("# The ready-go clip's page, written by make_readygo.py with ReadyGo.json.\n")
    f.write("atlas xml=ReadyGo.xml image=ReadyGo.png\nmax-size 1024\npadding 2\n")
    for name, (w, h, _) in svgs.items():
        f.write(f"svg name={name} file={name}.svg width={w} height={h} trim=no\n")
with open(os.path.join(HERE, "ReadyGo.json"), "w") as f:
    json.dump(descriptor, f, indent=1)
    f.write("\n")
