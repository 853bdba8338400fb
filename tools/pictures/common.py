"""Shared drawing helpers for the game's SVG pictures.

Every picture module exposes PICTURES: a list of (file name, width, height,
function) where the function returns the SVG body (without the <svg> wrapper)
for that size. Sizes are in output pixels.
"""
import math
import random

INK_BLUE = "#2c4a6e"      # Aoi's pen
INK_DARK = "#24303f"
PAPER = "#f6eedb"
PAPER_EDGE = "#e2d3b2"

# Fonts installed from Debian packages (see tools/build_assets).
HAND_AOI = "Klee One"       # Aoi's neat pen handwriting
HAND_OTHER = "Breip"        # the other hand (the note and the forged entries)
HAND_MARKER = "Comic Neue"  # the narrator's marker notes
UI_FONT = "VL PGothic"


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def paper_filter(fid="paper", freq=0.9, strength=0.10, seed=3):
    """A fine fibrous grain multiplied over whatever it is applied to."""
    return f'''
<filter id="{fid}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="3" seed="{seed}" result="n"/>
  <feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -{strength * 2:.3f} {strength:.3f}" result="grain"/>
  <feComposite in="grain" in2="SourceGraphic" operator="atop" result="g"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="g"/></feMerge>
</filter>
<filter id="{fid}_blot" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="2" seed="{seed + 7}" result="n"/>
  <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.55  0 0 0 0 0.42  0 0 0 0 0.2  0 0 0 -0.5 0.22" result="blot"/>
  <feComposite in="blot" in2="SourceGraphic" operator="atop" result="b"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="b"/></feMerge>
</filter>'''


def shadow_filter(fid="shadow", dy=6, blur=8, opacity=0.35):
    return f'''
<filter id="{fid}" x="-20%" y="-20%" width="140%" height="140%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>
  <feOffset dy="{dy}" result="b"/>
  <feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>'''


def blur_filter(fid, sd):
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def rough_rect(x, y, w, h, jitter=3.0, seed=1, step=40):
    """A path of a rectangle whose edges wander slightly, like cut paper."""
    rnd = random.Random(seed)
    pts = []
    def edge(x0, y0, x1, y1):
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / step))
        for i in range(n):
            t = i / n
            pts.append((x0 + (x1 - x0) * t + rnd.uniform(-jitter, jitter) * (y1 != y0),
                        y0 + (y1 - y0) * t + rnd.uniform(-jitter, jitter) * (x1 != x0)))
    edge(x, y, x + w, y)
    edge(x + w, y, x + w, y + h)
    edge(x + w, y + h, x, y + h)
    edge(x, y + h, x, y)
    return "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts) + " Z"


def text(x, y, s, size, font, fill, anchor="start", weight="normal",
         extra="", rotate=0, opacity=1.0, spacing=None):
    s = (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))
    tr = f' transform="rotate({rotate} {x} {y})"' if rotate else ""
    sp = f' letter-spacing="{spacing}"' if spacing is not None else ""
    return (f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" '
            f'fill="{fill}" text-anchor="{anchor}" font-weight="{weight}" '
            f'opacity="{opacity}"{sp}{tr} {extra}>{s}</text>')


def lines(x, y, rows, size, font, fill, leading=1.35, **kw):
    out = []
    for i, row in enumerate(rows):
        if row:
            out.append(text(x, y + i * size * leading, row, size, font, fill, **kw))
    return "".join(out)


def tape(cx, cy, w, h, angle, color="#e9dcc0", opacity=0.75):
    return (f'<g transform="translate({cx} {cy}) rotate({angle})" opacity="{opacity}">'
            f'<path d="M{-w/2},{-h/2} L{w/2},{-h/2} L{w/2 - 4},{-h/4} L{w/2},0 L{w/2 - 4},{h/4} '
            f'L{w/2},{h/2} L{-w/2},{h/2} L{-w/2 + 4},{h/4} L{-w/2},0 L{-w/2 + 4},{-h/4} Z" '
            f'fill="{color}"/></g>')


def pin(cx, cy, r, color="#c2413b"):
    return (f'<g><ellipse cx="{cx + r * 0.35}" cy="{cy + r * 0.9}" rx="{r * 0.9}" ry="{r * 0.45}" fill="#000" opacity="0.18"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"/>'
            f'<circle cx="{cx - r * 0.3}" cy="{cy - r * 0.3}" r="{r * 0.35}" fill="#fff" opacity="0.45"/></g>')
