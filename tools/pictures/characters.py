"""The four friends (and Aoi) as flat, softly shaded figures.

Every figure is drawn on a 400 x 600 canvas: head at the top, cut off at the
thighs, so that it can stand behind the text window of the story stage. The
stage shows the pictures at different widths (front row bigger), so one
canvas serves all four.
"""
from common import svg

LINE = "#3b2b2e"


def _wrap(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 400 600">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def grad(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


# ------------------------------------------------------------ body parts

FACE = "M142,118 C140,168 168,200 200,206 C232,200 260,168 258,118 C258,72 232,58 200,58 C168,58 142,72 142,118 Z"


def neck(skin, shade):
    return (f'<path d="M182,188 L182,236 Q200,246 218,236 L218,188 Z" fill="{skin}" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M182,196 Q200,214 218,196 L218,212 Q200,226 182,212 Z" fill="{shade}" opacity="0.7"/>')


TORSO = "M104,258 Q120,232 162,226 L238,226 Q280,232 296,258 L284,340 L266,440 L134,440 L116,340 Z"
ARM_L = "M104,258 Q84,300 86,380 L90,500 L126,500 L128,392 L136,300 Z"
ARM_R = "M296,258 Q316,300 314,380 L310,500 L274,500 L272,392 L264,300 Z"


def lower_body(skin, skirt="#2b3556", skirt_shade="#1b2240"):
    pleats = "".join(f'<path d="M{150 + i * 25},{444} L{138 + i * 31},600" stroke="{skirt_shade}" stroke-width="3"/>' for i in range(5))
    return (f'<path d="M134,432 L266,432 L296,600 L104,600 Z" fill="{skirt}" stroke="{LINE}" stroke-width="2.2"/>' + pleats)


def torso_shirt(shirt="#f4f1ec", shade="#d9d4cf"):
    return (f'<path d="{TORSO}" fill="{shirt}" stroke="{LINE}" stroke-width="2.2"/>'
            f'<path d="M116,340 L134,440 L160,440 L140,330 Z" fill="{shade}" opacity="0.5"/>')


def arms(color, shade, skin, cuff=None, stripe=None):
    out = []
    for path, hx in ((ARM_L, 108), (ARM_R, 292)):
        out.append(f'<ellipse cx="{hx}" cy="{516}" rx="17" ry="21" fill="{skin}" stroke="{LINE}" stroke-width="2"/>')
        out.append(f'<path d="{path}" fill="{color}" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>')
        if stripe:
            x0 = 106 if hx < 200 else 294
            out.append(f'<path d="M{x0},{272} Q{x0 - 10 if hx < 200 else x0 + 10},{330} {x0 - 6 if hx < 200 else x0 + 6},{496}" '
                       f'fill="none" stroke="{stripe}" stroke-width="8"/>')
        if cuff:
            out.append(f'<path d="M90,{486} L126,{486} L126,500 L90,500 Z" fill="{cuff}" stroke="{LINE}" stroke-width="1.6"/>'
                       if hx < 200 else
                       f'<path d="M274,{486} L310,{486} L310,500 L274,500 Z" fill="{cuff}" stroke="{LINE}" stroke-width="1.6"/>')
    out.append(f'<path d="M104,262 Q92,320 96,420" fill="none" stroke="{shade}" stroke-width="10" opacity="0.55"/>')
    return "".join(out)


def jacket(color, shade, skin, gap=20, closed_at=None, lapel=None, buttons=False,
           stripe=None, cuff=None, zip_color=None):
    """An outer layer over the shirt: two front panels and sleeves. gap is
    half the width of the opening; closed_at, when given, is the height from
    which the panels meet (a buttoned blazer)."""
    l = 200 - gap
    r = 200 + gap
    if closed_at:
        left = f"M104,258 Q120,232 162,226 L{l},226 L200,{closed_at} L200,440 L134,440 L116,340 Z"
        right = f"M296,258 Q280,232 238,226 L{r},226 L200,{closed_at} L200,440 L266,440 L284,340 Z"
    else:
        left = f"M104,258 Q120,232 162,226 L{l},226 L{l + 4},440 L134,440 L116,340 Z"
        right = f"M296,258 Q280,232 238,226 L{r},226 L{r - 4},440 L266,440 L284,340 Z"
    out = [f'<path d="{left}" fill="{color}" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>',
           f'<path d="{right}" fill="{color}" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>',
           f'<path d="M116,340 L134,440 L164,440 L146,330 Z" fill="{shade}" opacity="0.45"/>']
    if lapel:
        bottom = closed_at if closed_at else 330
        out.append(f'<path d="M{l},226 L200,{bottom} L{l - 8},{bottom - 50} L{l - 26},246 Z" fill="{lapel}" stroke="{LINE}" stroke-width="1.6"/>')
        out.append(f'<path d="M{r},226 L200,{bottom} L{r + 8},{bottom - 50} L{r + 26},246 Z" fill="{lapel}" stroke="{LINE}" stroke-width="1.6"/>')
    if buttons and closed_at:
        for y in (closed_at + 24, closed_at + 64):
            out.append(f'<circle cx="200" cy="{y}" r="5.5" fill="#d8b45a" stroke="{LINE}" stroke-width="1.4"/>')
    if zip_color:
        out.append(f'<path d="M{l},230 L{l + 4},440 M{r},230 L{r - 4},440" stroke="{zip_color}" stroke-width="4"/>')
    out.append(arms(color, shade, skin, cuff=cuff, stripe=stripe))
    return "".join(out)


def sailor_collar(color, stripe="#f4f1ec", tie="#c24b4b"):
    return (f'<path d="M156,226 L200,312 L244,226 L284,244 L258,292 L200,330 L142,292 L116,244 Z" fill="{color}" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M134,252 L200,322 L266,252" fill="none" stroke="{stripe}" stroke-width="4"/>'
            f'<path d="M186,310 L200,324 L214,310 L226,350 L200,340 L174,350 Z" fill="{tie}" stroke="{LINE}" stroke-width="2"/>')


def shirt_collar_bow(tie):
    return (f'<path d="M178,224 L200,252 L186,262 L170,232 Z M222,224 L200,252 L214,262 L230,232 Z" fill="#f7f4ef" stroke="{LINE}" stroke-width="1.8"/>'
            f'<path d="M200,256 L172,242 L174,270 Z M200,256 L228,242 L226,270 Z" fill="{tie}" stroke="{LINE}" stroke-width="1.8"/>'
            f'<path d="M196,262 L188,300 L200,292 L212,300 L204,262 Z" fill="{tie}" stroke="{LINE}" stroke-width="1.6"/>'
            f'<circle cx="200" cy="256" r="6" fill="{tie}" stroke="{LINE}" stroke-width="1.8"/>')


def scarf(color, shade):
    return (f'<path d="M150,212 Q200,248 250,212 L262,244 Q200,290 138,244 Z" fill="{color}" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M222,260 L236,410 L204,410 L202,270 Z" fill="{color}" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M204,410 L236,410 M205,396 L235,396" stroke="{shade}" stroke-width="3"/>'
            f'<path d="M150,226 Q200,260 250,226" fill="none" stroke="{shade}" stroke-width="3"/>')


def face(skin, shade, blush="#f19a9a"):
    return (f'<path d="{FACE}" fill="{skin}" stroke="{LINE}" stroke-width="2.2"/>'
            f'<ellipse cx="166" cy="168" rx="14" ry="7" fill="{blush}" opacity="0.35"/>'
            f'<ellipse cx="234" cy="168" rx="14" ry="7" fill="{blush}" opacity="0.35"/>'
            f'<path d="M200,152 L197,164 L202,165" fill="none" stroke="{shade}" stroke-width="2" stroke-linecap="round"/>')


def eyes(iris, kind="open", brow="#3b2b2e"):
    out = []
    for side, cx in ((-1, 174), (1, 226)):
        if kind in ("open", "narrow", "down", "wide"):
            top = {"open": 122, "wide": 118, "narrow": 130, "down": 128}[kind]
            bot = 152
            out.append(f'<path d="M{cx - 17},{(top + bot) / 2 + 2} Q{cx},{top - 4} {cx + 17},{(top + bot) / 2 + 2} '
                       f'Q{cx},{bot + 4} {cx - 17},{(top + bot) / 2 + 2} Z" fill="#fff"/>')
            iy = (top + bot) / 2 + 3 + (3 if kind == "down" else 0)
            out.append(f'<clipPath id="eye{side}{kind}"><path d="M{cx - 17},{(top + bot) / 2 + 2} Q{cx},{top - 4} {cx + 17},{(top + bot) / 2 + 2} Q{cx},{bot + 4} {cx - 17},{(top + bot) / 2 + 2} Z"/></clipPath>')
            out.append(f'<g clip-path="url(#eye{side}{kind})"><ellipse cx="{cx}" cy="{iy}" rx="10.5" ry="13" fill="{iris}"/>'
                       f'<ellipse cx="{cx}" cy="{iy + 2}" rx="5" ry="7" fill="#1c1418"/>'
                       f'<ellipse cx="{cx}" cy="{iy + 7}" rx="7" ry="4" fill="#fff" opacity="0.25"/></g>')
            out.append(f'<circle cx="{cx - 4 * side - 1}" cy="{iy - 5}" r="3.6" fill="#fff"/>')
            # upper lash line
            out.append(f'<path d="M{cx - 19},{(top + bot) / 2 + 4} Q{cx},{top - 7} {cx + 19},{(top + bot) / 2 + 1 + side * 2}" '
                       f'fill="none" stroke="{LINE}" stroke-width="4.2" stroke-linecap="round"/>')
            out.append(f'<path d="M{cx - 10},{bot + 2} Q{cx},{bot + 5} {cx + 10},{bot + 2}" fill="none" stroke="{LINE}" stroke-width="1.4" opacity="0.6"/>')
        elif kind == "closed_smile":
            out.append(f'<path d="M{cx - 15},{142} Q{cx},{126} {cx + 15},{142}" fill="none" stroke="{LINE}" stroke-width="4" stroke-linecap="round"/>')
        elif kind == "closed_sad":
            out.append(f'<path d="M{cx - 15},{136} Q{cx},{146} {cx + 15},{136}" fill="none" stroke="{LINE}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(out)


def brows(kind, color):
    shapes = {
        "soft": ("M156,110 Q172,102 190,108", "M210,108 Q228,102 244,110"),
        "worried": ("M158,106 Q174,106 190,100", "M210,100 Q226,106 242,106"),
        "bold": ("M154,108 Q172,96 192,104", "M208,104 Q228,96 246,108"),
        "flat": ("M158,110 L190,108", "M210,108 L242,110"),
        "sad": ("M158,112 Q176,108 190,98", "M210,98 Q224,108 242,112"),
    }
    a, b = shapes[kind]
    return (f'<path d="{a}" fill="none" stroke="{color}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="{b}" fill="none" stroke="{color}" stroke-width="4" stroke-linecap="round"/>')


def mouth(kind):
    return {
        "smile": f'<path d="M188,180 Q200,188 212,180" fill="none" stroke="{LINE}" stroke-width="2.6" stroke-linecap="round"/>',
        "gentle": f'<path d="M191,182 Q200,186 209,182" fill="none" stroke="{LINE}" stroke-width="2.4" stroke-linecap="round"/>',
        "grin": (f'<path d="M184,176 Q200,194 216,176 Z" fill="#fff" stroke="{LINE}" stroke-width="2.4" stroke-linejoin="round"/>'
                 f'<path d="M190,185 Q200,190 210,185" fill="none" stroke="#d77a7a" stroke-width="2"/>'),
        "flat": f'<path d="M192,183 L208,183" fill="none" stroke="{LINE}" stroke-width="2.4" stroke-linecap="round"/>',
        "small_o": f'<ellipse cx="200" cy="183" rx="4" ry="3" fill="#a85a5a" stroke="{LINE}" stroke-width="1.6"/>',
        "tremble": f'<path d="M188,186 Q194,180 200,185 Q206,180 212,186" fill="none" stroke="{LINE}" stroke-width="2.4" stroke-linecap="round"/>',
        "open_smile": (f'<path d="M186,178 Q200,196 214,178 Z" fill="#b5585c" stroke="{LINE}" stroke-width="2.4" stroke-linejoin="round"/>'),
    }[kind]


def tears():
    return ('<path d="M166,150 Q160,172 166,190" fill="none" stroke="#9fd0ef" stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
            '<path d="M234,150 Q240,170 234,186" fill="none" stroke="#9fd0ef" stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
            '<circle cx="166" cy="196" r="4" fill="#bfe3f7" opacity="0.9"/>')


# ------------------------------------------------------------ hair styles

def hair_long_wavy(c, shade, hi):
    back = (f'<path d="M128,110 C112,190 96,260 112,330 C118,360 100,390 118,420 L150,400 C140,360 160,330 150,290 '
            f'L250,290 C240,330 260,360 250,400 L282,420 C300,390 282,360 288,330 C304,260 288,190 272,110 '
            f'C266,40 134,40 128,110 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2"/>')
    front = (f'<path d="M136,124 C132,70 170,44 206,46 C248,46 272,80 264,132 C256,104 246,90 236,84 '
             f'C226,104 200,112 180,110 C190,100 194,92 194,86 C178,100 160,108 150,104 C146,112 140,120 136,124 Z" '
             f'fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2"/>'
             f'<path d="M136,124 C128,170 134,210 120,250 C144,230 150,190 146,150 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M264,132 C272,170 266,210 280,250 C256,230 250,190 254,150 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M176,58 Q200,50 226,60" fill="none" stroke="{hi}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    return back, front


def hair_short_boyish(c, shade, hi):
    back = (f'<path d="M134,128 C126,70 160,40 204,42 C250,44 278,76 268,132 L262,170 L252,140 L148,140 L138,172 Z" '
            f'fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2"/>')
    front = (f'<path d="M134,130 C128,78 156,40 206,40 C252,42 280,82 268,134 L258,110 L250,124 L240,96 L226,112 '
             f'L214,88 L200,108 L186,86 L176,112 L162,94 L152,122 L144,106 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>'
             f'<path d="M204,40 L214,22 L222,44 M180,46 L176,30 L192,44" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M176,56 Q204,46 232,58" fill="none" stroke="{hi}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    return back, front


def hair_hime(c, shade, hi):
    back = (f'<path d="M130,112 C118,200 116,300 120,430 L162,430 L158,250 L242,250 L238,430 L280,430 '
            f'C284,300 282,200 270,112 C264,40 136,40 130,112 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2"/>')
    # blunt bangs cut straight just above the brows, side locks cut at the cheeks
    front = (f'<path d="M134,128 C128,66 166,42 200,42 C234,42 272,66 266,128 L262,128 L260,114 '
             f'Q200,119 140,114 L138,128 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>'
             f'<path d="M150,114 L152,104 M170,116 L171,104 M190,117 L190,105 M210,117 L210,105 M230,116 L229,104 M250,114 L248,104" '
             f'stroke="{shade}" stroke-width="2" opacity="0.8"/>'
             f'<path d="M134,124 L130,206 L156,206 L150,120 Z M266,124 L270,206 L244,206 L250,120 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M166,60 Q200,50 234,60" fill="none" stroke="{hi}" stroke-width="6" stroke-linecap="round" opacity="0.55"/>')
    return back, front


def hair_long_straight_side(c, shade, hi):
    back = (f'<path d="M128,110 C112,210 112,330 104,470 L150,450 L150,280 L250,280 L250,450 L296,470 '
            f'C288,330 288,210 272,110 C264,36 136,36 128,110 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2"/>')
    # a side-swept fringe, longer over her right eye
    front = (f'<path d="M134,136 C126,70 164,40 206,42 C250,44 276,80 268,140 C262,124 258,112 250,104 '
             f'C240,116 226,126 206,130 C188,134 170,132 156,138 C162,126 170,114 174,104 '
             f'C164,112 150,120 140,126 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>'
             f'<path d="M250,104 C256,130 252,150 244,164 C240,146 236,132 230,122 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="1.8"/>'
             f'<path d="M136,130 C126,180 132,230 118,290 L146,270 C150,220 150,170 148,130 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M266,136 C272,190 268,240 282,290 L254,270 C252,220 252,170 254,134 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M186,54 Q214,46 240,60" fill="none" stroke="{hi}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    return back, front


def hair_bob(c, shade, hi):
    back = (f'<path d="M128,116 C118,170 120,200 124,226 L276,226 C280,200 282,170 272,116 C264,40 136,40 128,116 Z" '
            f'fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2"/>')
    front = (f'<path d="M134,130 C128,70 164,42 204,42 C246,44 274,78 266,132 C258,112 248,100 238,96 '
             f'Q236,114 222,110 Q214,100 206,112 Q196,100 184,110 Q172,100 162,108 C152,112 140,122 134,130 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2.2" stroke-linejoin="round"/>'
             f'<path d="M134,128 C128,170 130,200 140,224 L160,222 C150,190 150,160 152,130 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M266,128 C272,170 270,200 260,224 L240,222 C250,190 250,160 248,130 Z" fill="url(#hairg)" stroke="{LINE}" stroke-width="2"/>'
             f'<path d="M176,56 Q204,46 232,58" fill="none" stroke="{hi}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    return back, front


# ------------------------------------------------------------ accessories

def ribbon_bow(cx, cy, color, shade):
    return (f'<g transform="translate({cx} {cy}) rotate(-18)">'
            f'<path d="M0,0 L-34,-20 Q-42,0 -34,20 Z" fill="{color}" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M0,0 L34,-20 Q42,0 34,20 Z" fill="{color}" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M-4,4 L-14,36 L-2,30 Z M4,4 L14,36 L2,30 Z" fill="{shade}" stroke="{LINE}" stroke-width="1.6"/>'
            f'<circle r="8" fill="{shade}" stroke="{LINE}" stroke-width="2"/></g>')


def maple_pin(cx, cy, color="#d2452f"):
    import math
    lobes = {-90: 20, -45: 18, -135: 18, 0: 14, 180: 14, 45: 9, 135: 9}
    pts = []
    for ang in sorted(lobes):
        for da, r in ((-16, 6), (0, lobes[ang]), (16, 6)):
            a = math.radians(ang + da)
            pts.append((ang + da, f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}"))
    pts.sort()
    d = "M" + " L".join(p for _, p in pts) + " Z"
    return (f'<path d="M{cx},{cy} L{cx + 2},{cy + 22}" stroke="{LINE}" stroke-width="2.4"/>'
            f'<path d="{d}" fill="{color}" stroke="{LINE}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="M{cx},{cy} L{cx},{cy - 14} M{cx},{cy} L{cx - 10},{cy - 9} M{cx},{cy} L{cx + 10},{cy - 9}" stroke="#8e2a1c" stroke-width="1.2"/>')


def hairclip(x, y, color):
    return (f'<rect x="{x}" y="{y}" width="30" height="9" rx="4" fill="{color}" stroke="{LINE}" stroke-width="1.8" transform="rotate(-20 {x} {y})"/>')


def wristband(x, y, color):
    return f'<rect x="{x}" y="{y}" width="34" height="18" rx="6" fill="{color}" stroke="{LINE}" stroke-width="1.8"/>'


# ------------------------------------------------------------ figures

def figure(cfg):
    skin, skin_shade = cfg["skin"]
    hc, hs, hh = cfg["hair"]
    back, front = cfg["style"](hc, hs, hh)
    defs = grad("hairg", hc, hs)
    parts = [back, lower_body(skin), torso_shirt(), neck(skin, skin_shade),
             cfg.get("collar", ""), cfg["outer"](skin), cfg.get("over", ""),
             face(skin, skin_shade, cfg.get("blush", "#f19a9a")),
             eyes(cfg["iris"], cfg.get("eyes", "open")),
             mouth(cfg.get("mouth", "gentle"))]
    if cfg.get("tears"):
        parts.append(tears())
    parts += [front, brows(cfg.get("brows", "soft"), cfg.get("brow_color", hs)), cfg.get("extra", "")]
    return defs, "".join(parts)


SAKURAKO = dict(
    skin=("#fbe3d4", "#eab9a5"), hair=("#c48c58", "#8a5a33", "#f1cc99"), style=hair_long_wavy,
    iris="#8a5a7a", eyes="open", brows="worried", mouth="gentle",
    collar=sailor_collar("#2f3d62", tie="#e07c9a"),
    outer=lambda skin: jacket("#f3c6d3", "#d596aa", skin, gap=34, cuff="#f8dbe3"),
    extra=ribbon_bow(252, 70, "#e8829f", "#c25a7c")
    + '<circle cx="143" cy="172" r="4.5" fill="#fdf6ee" stroke="#3b2b2e" stroke-width="1.2"/>'
    + '<path d="M100,470 Q108,462 118,470" stroke="#d9b86a" stroke-width="3" fill="none"/>',
)

NATSUMI = dict(
    skin=("#f0c39d", "#d49a72"), hair=("#5a3b25", "#33200f", "#8f6a4a"), style=hair_short_boyish,
    iris="#6b4a2a", eyes="wide", brows="bold", mouth="grin", blush="#e6866b",
    collar=sailor_collar("#2f3d62", tie="#2b3f6b"),
    outer=lambda skin: jacket("#e58a3a", "#b9652a", skin, gap=30, stripe="#2b3f6b", zip_color="#c9c9c9"),
    extra='<rect x="91" y="478" width="36" height="20" rx="6" fill="#f4f1ec" stroke="#3b2b2e" stroke-width="1.8"/>'
          '<rect x="273" y="478" width="36" height="20" rx="6" fill="#2b3f6b" stroke="#3b2b2e" stroke-width="1.8"/>',
)

MOMIJI = dict(
    skin=("#fae6d9", "#e4b9a6"), hair=("#221d2b", "#0e0b12", "#4d4560"), style=hair_hime,
    iris="#5a2e2a", eyes="down", brows="soft", mouth="small_o",
    collar=shirt_collar_bow("#b8322e"),
    outer=lambda skin: jacket("#27324f", "#161d33", skin, gap=22, closed_at=330, lapel="#34426a", buttons=True),
    extra=f'<g transform="translate(246 100) scale(1.35) translate(-246 -100)">{maple_pin(246, 100)}</g>',
)

FUBUKI = dict(
    skin=("#fbeee8", "#e2c6c0"), hair=("#d2dbea", "#8d9bb8", "#ffffff"), style=hair_long_straight_side,
    iris="#4f86b5", eyes="narrow", brows="flat", mouth="flat", blush="#e8b4c0",
    collar=sailor_collar("#2a3552", tie="#6f9cc7"),
    outer=lambda skin: jacket("#3b4d73", "#232f4d", skin, gap=30, lapel="#4a5e88"),
    over=scarf("#eaf1f8", "#a8bcd4"),
)

AOI = dict(
    skin=("#fde8da", "#ecbfa9"), hair=("#2a2230", "#120e18", "#5b5070"), style=hair_bob,
    iris="#4a3a5a", eyes="open", brows="soft", mouth="smile",
    collar=sailor_collar("#2f3d62", tie="#d8a93a"),
    outer=lambda skin: jacket("#f1e3b8", "#d3bf86", skin, gap=34, cuff="#f6edd0"),
    extra=hairclip(226, 84, "#f2c94c"),
)


def character(cfg):
    def draw(w, h):
        defs, body = figure(cfg)
        return _wrap(w, h, body, defs)
    return draw


def figure_group(cfg, **overrides):
    """The figure as (defs, group body) on its 400 x 600 canvas."""
    c = dict(cfg)
    c.update(overrides)
    return figure(c)


PICTURES = [
    ("sakurako_on.png", 800, 1200, character(SAKURAKO)),
    ("natsumi_on.png", 800, 1200, character(NATSUMI)),
    ("momiji_on.png", 700, 1050, character(MOMIJI)),
    ("fubuki_on.png", 960, 1440, character(FUBUKI)),
]
