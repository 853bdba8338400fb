#!/usr/bin/env python3
"""Writes the SVG source of every game picture into a folder.

usage: draw.py OUT_DIR [NAME ...]
Writes OUT_DIR/<picture name>.svg and OUT_DIR/list.txt with one line
"name width height" per picture.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui          # noqa: E402
import scenes      # noqa: E402
import characters  # noqa: E402

ALL = ui.PICTURES + scenes.PICTURES + characters.PICTURES


def main():
    out = sys.argv[1]
    wanted = set(sys.argv[2:])
    os.makedirs(out, exist_ok=True)
    names = set()
    with open(os.path.join(out, "list.txt"), "w") as listing:
        for name, w, h, fn in ALL:
            assert name not in names, name
            names.add(name)
            if wanted and name not in wanted:
                continue
            with open(os.path.join(out, name + ".svg"), "w") as f:
                f.write(fn(w, h))
            listing.write(f"{name} {w} {h}\n")


if __name__ == "__main__":
    main()
