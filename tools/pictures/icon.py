#!/usr/bin/env python3
"""The program's icon: a pinned memo with a question mark under a magnifying
glass, on a night-blue tile. Writes one SVG; tools/build_icon renders it.

usage: icon.py OUT.svg
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import svg, pin, INK_BLUE, PAPER  # noqa: E402


def icon(size=512):
    s = size / 512
    defs = '''<linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2d3a5c"/><stop offset="1" stop-color="#161d33"/></linearGradient>
    <radialGradient id="lens" cx="40%" cy="35%" r="70%">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#cfe3f2" stop-opacity="0.15"/></radialGradient>'''
    body = (
        f'<g transform="scale({s})">'
        '<rect x="16" y="16" width="480" height="480" rx="96" fill="url(#tile)"/>'
        # the memo, a little askew
        '<g transform="rotate(-6 240 250)">'
        '<rect x="112" y="92" width="268" height="316" rx="10" fill="#000" opacity="0.3" transform="translate(10 12)"/>'
        f'<rect x="112" y="92" width="268" height="316" rx="10" fill="{PAPER}"/>'
        '<path d="M322,408 L380,350 L380,408 Z" fill="#d9c59c"/>'
        f'<path d="M200,190 C200,140 300,136 300,188 C300,228 250,232 250,272 L250,294" fill="none" '
        f'stroke="{INK_BLUE}" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<circle cx="250" cy="344" r="19" fill="{INK_BLUE}"/>'
        + pin(246, 104, 22) +
        '</g>'
        # the magnifying glass over the memo's corner
        '<line x1="392" y1="392" x2="458" y2="458" stroke="#5a3a22" stroke-width="40" stroke-linecap="round"/>'
        '<circle cx="340" cy="340" r="82" fill="url(#lens)" stroke="#c9a23a" stroke-width="22"/>'
        '</g>')
    return svg(size, size, body, defs)


if __name__ == "__main__":
    with open(sys.argv[1], "w") as f:
        f.write(icon())
