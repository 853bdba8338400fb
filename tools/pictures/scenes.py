"""Full-screen story pictures, the memo and message pictures and the diary.

Backgrounds are drawn on a 640 x 1136 canvas (the phone's layout units) and
rendered at 1280 x 2272. The story stage fits them to the screen's height,
so the sides may be cut on wider screens: what matters stays in the middle.

What the player must read keeps to the part of the canvas that every frame
from 4:3 to 19.5:9 shows above the story's text window: x from 70 to 570
(19.5:9 cuts the sides at 58 and 582) and y from 150 to 780 (4:3 shows y 141
to 994, and its text window covers the last 200 units of that). Pictures
that fade in across the full width are placed from the top of the
screen instead: there the 4:3 text window begins at y 653.
"""
import math
import random

from common import (paper_filter, shadow_filter, blur_filter, rough_rect, text,
                    lines, tape, pin, HAND_AOI, HAND_OTHER, HAND_MARKER)
import characters as ch
import story_lines

VW, VH = 640, 1136


def scene(w, h, body, defs="", vw=VW, vh=VH):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {vw} {vh}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def vignette(gid="vig", strength=0.65, color="#05060c"):
    return (f'<radialGradient id="{gid}" cx="50%" cy="45%" r="75%">'
            f'<stop offset="55%" stop-color="{color}" stop-opacity="0"/>'
            f'<stop offset="100%" stop-color="{color}" stop-opacity="{strength}"/></radialGradient>')


# ------------------------------------------------------------------ the room

PALETTES = {
    "evening": dict(wall_top="#474a6b", wall_bot="#2e3048", sky=("#26305a", "#6c5a86", "#e89a7c"),
                    floor=("#4a3a36", "#2c2224"), curtain="#5d6f7e", curtain_shade="#3f4d5a",
                    wood="#6b4d3f", wood_dark="#4a3329", bed="#8796b0", bed_shade="#5f6c88",
                    lamp=0.55, glow="#ffcf8a", light=0.0, town="#2a2740"),
    "night": dict(wall_top="#1c2033", wall_bot="#11131f", sky=("#0b1024", "#1a2447", "#33416b"),
                  floor=("#1b1a24", "#0d0c12"), curtain="#2a3442", curtain_shade="#1a2029",
                  wood="#2d2526", wood_dark="#1c1617", bed="#3a4358", bed_shade="#262c3c",
                  lamp=0.0, glow="#9fb4e0", light=0.55, town="#080a14"),
}


def room(p, blur=1.2, with_clock=True):
    """Aoi's room. Returns (defs, body) on the 640 x 1136 canvas."""
    rnd = random.Random(5)
    defs = (f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{p["wall_top"]}"/>'
            f'<stop offset="1" stop-color="{p["wall_bot"]}"/></linearGradient>'
            f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{p["sky"][0]}"/>'
            f'<stop offset="0.6" stop-color="{p["sky"][1]}"/><stop offset="1" stop-color="{p["sky"][2]}"/></linearGradient>'
            f'<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{p["floor"][0]}"/>'
            f'<stop offset="1" stop-color="{p["floor"][1]}"/></linearGradient>'
            f'<radialGradient id="lampglow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{p["glow"]}" stop-opacity="{p["lamp"]}"/>'
            f'<stop offset="1" stop-color="{p["glow"]}" stop-opacity="0"/></radialGradient>'
            f'<linearGradient id="moonlight" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b9c9f0" stop-opacity="{p["light"] * 0.5}"/>'
            f'<stop offset="1" stop-color="#b9c9f0" stop-opacity="{p["light"] * 0.15}"/></linearGradient>'
            + blur_filter("soft", blur) + blur_filter("glowblur", 30))
    b = []
    b.append(f'<rect width="{VW}" height="{VH}" fill="url(#wall)"/>')
    for i in range(0, VW, 32):   # faint wallpaper stripes
        b.append(f'<rect x="{i}" y="0" width="14" height="860" fill="#fff" opacity="0.025"/>')
    # window
    b.append('<rect x="150" y="170" width="340" height="400" fill="url(#sky)"/>')
    for _ in range(14):
        x, y = rnd.uniform(160, 480), rnd.uniform(180, 380)
        b.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(0.8, 1.6):.1f}" fill="#fff" opacity="{rnd.uniform(0.3, 0.8):.2f}"/>')
    b.append('<path d="M412,236 a26,26 0 1,0 20,40 a20,20 0 1,1 -20,-40 Z" fill="#f6ecd0" opacity="0.9"/>')
    town = "M150,570 L150,520 L175,520 L175,500 L200,500 L200,530 L232,530 L232,488 L250,488 L250,470 L262,470 L262,488 L280,488 L280,526 L318,526 L318,506 L346,506 L346,534 L372,534 L372,494 L400,494 L400,516 L430,516 L430,480 L452,480 L452,528 L490,528 L490,570 Z"
    b.append(f'<path d="{town}" fill="{p["town"]}"/>')
    for _ in range(10):
        x, y = rnd.uniform(160, 480), rnd.uniform(500, 560)
        b.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="4" height="5" fill="#ffd9a0" opacity="{0.5 if p["lamp"] else 0.15}"/>')
    b.append(f'<path d="M150,170 h340 v400 h-340 Z M162,182 v376 h316 v-376 Z" fill="{p["wood"]}" fill-rule="evenodd"/>')
    b.append(f'<rect x="316" y="182" width="8" height="376" fill="{p["wood"]}"/><rect x="162" y="366" width="316" height="8" fill="{p["wood"]}"/>')
    b.append(f'<rect x="136" y="566" width="368" height="16" rx="3" fill="{p["wood_dark"]}"/>')
    # curtains
    for side in (0, 1):
        x = 96 if side == 0 else 470
        d = (f"M{x},150 L{x + 74},150 Q{x + 60},360 {x + 70},600 L{x},600 Z" if side == 0 else
             f"M{x},150 L{x + 74},150 L{x + 74},600 L{x + 4},600 Q{x + 14},360 {x},150 Z")
        b.append(f'<path d="{d}" fill="{p["curtain"]}"/>')
        for k in range(3):
            fx = x + 14 + k * 20
            b.append(f'<path d="M{fx},152 Q{fx - 6 + 12 * side},380 {fx + 2},598" stroke="{p["curtain_shade"]}" stroke-width="7" fill="none" opacity="0.8"/>')
    b.append(f'<rect x="80" y="140" width="480" height="12" rx="6" fill="{p["wood_dark"]}"/>')
    # shelf with books on the right wall
    b.append(f'<rect x="520" y="640" width="120" height="10" fill="{p["wood_dark"]}"/>')
    colours = ["#7d5a6a", "#5a6f8a", "#8a7a52", "#4f6b5e", "#8b5e4e", "#6a6290"]
    x = 526
    for i in range(7):
        wdt = rnd.uniform(9, 15)
        hgt = rnd.uniform(44, 64)
        b.append(f'<rect x="{x:.0f}" y="{640 - hgt:.0f}" width="{wdt:.0f}" height="{hgt:.0f}" fill="{colours[i % 6]}" opacity="0.85"/>')
        x += wdt + 2
    # desk under the window
    b.append(f'<rect x="200" y="700" width="420" height="18" rx="3" fill="{p["wood"]}"/>')
    b.append(f'<rect x="214" y="718" width="16" height="220" fill="{p["wood_dark"]}"/><rect x="590" y="718" width="16" height="220" fill="{p["wood_dark"]}"/>')
    b.append(f'<rect x="440" y="718" width="150" height="90" fill="{p["wood_dark"]}"/><rect x="508" y="756" width="14" height="4" rx="2" fill="#c9b48a" opacity="0.6"/>')
    # lamp and its warm light
    b.append('<ellipse cx="520" cy="640" rx="170" ry="150" fill="url(#lampglow)"/>')
    b.append(f'<path d="M500,700 L540,700 L530,690 L510,690 Z M517,690 L523,690 L521,640 L519,640 Z" fill="{p["wood_dark"]}"/>')
    b.append(f'<path d="M492,646 L548,646 L536,606 L504,606 Z" fill="#e9d7b2" opacity="{0.9 if p["lamp"] else 0.35}"/>')
    # books on the desk
    b.append('<rect x="252" y="676" width="70" height="12" fill="#7b6a8a"/><rect x="256" y="664" width="62" height="12" fill="#9a7e5a"/><rect x="260" y="688" width="66" height="12" fill="#5c7088"/>')
    # photo frame
    b.append('<rect x="344" y="660" width="30" height="38" fill="#d8c8a6"/><rect x="348" y="664" width="22" height="30" fill="#8aa0b8"/>')
    # floor and rug
    b.append(f'<rect x="0" y="860" width="{VW}" height="{VH - 860}" fill="url(#floor)"/>')
    for i in range(8):
        y = 860 + i * 36 + i * i * 2.2
        b.append(f'<path d="M0,{y:.0f} L{VW},{y:.0f}" stroke="#000" stroke-width="1.5" opacity="0.25"/>')
    b.append(f'<rect x="0" y="854" width="{VW}" height="8" fill="{p["wood_dark"]}"/>')
    # bed on the left
    b.append(f'<rect x="-20" y="700" width="190" height="230" rx="16" fill="{p["bed_shade"]}"/>')
    b.append(f'<path d="M-20,760 L150,760 Q176,770 172,800 L164,930 L-20,930 Z" fill="{p["bed"]}"/>')
    b.append(f'<rect x="-10" y="720" width="120" height="40" rx="18" fill="#e8e4ec" opacity="0.8"/>')
    b.append(f'<rect x="-20" y="660" width="26" height="290" rx="6" fill="{p["wood"]}"/>')
    b.append(f'<rect x="160" y="1010" width="360" height="70" rx="30" fill="#7a6270" opacity="0.35"/>')
    if with_clock:
        b.append(alarm_clock(138, 734))
    # moonlight on the floor (night only)
    if p["light"]:
        b.append('<path d="M162,182 L478,182 L620,1100 L100,1100 Z" fill="url(#moonlight)"/>')
    body = f'<g filter="url(#soft)">{"".join(b)}</g>'
    return defs, body


def alarm_clock(x, y, scale=0.8):
    """Aoi's alarm clock, the one with rabbit ears, standing by her pillow."""
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            '<ellipse cx="-9" cy="-34" rx="6" ry="15" fill="#e4dccb" stroke="#b04b46" stroke-width="3" transform="rotate(-12 -9 -34)"/>'
            '<ellipse cx="9" cy="-34" rx="6" ry="15" fill="#e4dccb" stroke="#b04b46" stroke-width="3" transform="rotate(12 9 -34)"/>'
            '<ellipse cx="-9" cy="-33" rx="2.5" ry="9" fill="#f2a7b4" transform="rotate(-12 -9 -33)"/>'
            '<ellipse cx="9" cy="-33" rx="2.5" ry="9" fill="#f2a7b4" transform="rotate(12 9 -33)"/>'
            '<path d="M-12,16 L-16,25 M12,16 L16,25" stroke="#b04b46" stroke-width="4"/>'
            '<circle r="20" fill="#e4dccb" stroke="#b04b46" stroke-width="5"/>'
            '<path d="M0,0 L0,-12 M0,0 L8,4" stroke="#333" stroke-width="2.5" stroke-linecap="round"/></g>')


def room_picture(palette, dim=0.25):
    def draw(w, h):
        defs, body = room(PALETTES[palette])
        defs += vignette("vig", 0.6)
        body += f'<rect width="{VW}" height="{VH}" fill="#0b0c18" opacity="{dim}"/>'
        body += f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
        return scene(w, h, body, defs)
    return draw


def sister_down(w, h):
    # Night; moonlight falls across the floor, where a still silhouette lies
    # among scattered memos. Nothing but shape and shadow.
    defs, body = room(PALETTES["night"], blur=1.5, with_clock=True)
    defs += vignette("vig", 0.8) + blur_filter("sil", 1.2)
    rnd = random.Random(9)
    memos = []
    for _ in range(9):
        x, y, a = rnd.uniform(90, 560), rnd.uniform(900, 1080), rnd.uniform(-40, 40)
        memos.append(f'<rect x="-16" y="-18" width="32" height="36" fill="#d9dce8" opacity="0.55" transform="translate({x:.0f} {y:.0f}) rotate({a:.0f})"/>')
    silhouette = ('<g filter="url(#sil)" fill="#05060b">'
                  '<ellipse cx="210" cy="990" rx="34" ry="28"/>'                       # head
                  '<path d="M180,975 Q150,960 128,985 Q140,1000 176,1004 Z"/>'           # spread hair
                  '<path d="M236,972 Q300,950 380,968 Q430,976 470,990 L468,1016 Q400,1020 330,1018 Q270,1018 236,1010 Z"/>'  # body
                  '<path d="M466,990 Q520,996 560,1010 L556,1024 Q510,1020 466,1014 Z"/>'   # legs
                  '<path d="M262,1004 Q250,1040 214,1052 L208,1044 Q236,1030 246,1004 Z"/>'  # arm reaching out
                  '</g>')
    body += "".join(memos) + silhouette
    body += f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
    return scene(w, h, body, defs)


# ------------------------------------------------------------------ Aoi and Momiji

def portrait(cfg, scale, cx, top, **over):
    defs, body = ch.figure_group(cfg, **over)
    return defs, f'<g transform="translate({cx - 200 * scale} {top}) scale({scale})">{body}</g>'


def sister_smile(w, h):
    # A warm memory: Aoi laughing, soft light and drifting bokeh.
    rnd = random.Random(12)
    defs = ('<radialGradient id="warm" cx="50%" cy="35%" r="80%"><stop offset="0" stop-color="#fbe3c0"/>'
            '<stop offset="0.6" stop-color="#e9b48f"/><stop offset="1" stop-color="#8a6a7c"/></radialGradient>'
            + blur_filter("bokeh", 6) + vignette("vig", 0.55, "#3a2430"))
    b = [f'<rect width="{VW}" height="{VH}" fill="url(#warm)"/>', '<g filter="url(#bokeh)">']
    for _ in range(22):
        b.append(f'<circle cx="{rnd.uniform(0, VW):.0f}" cy="{rnd.uniform(0, 800):.0f}" r="{rnd.uniform(14, 46):.0f}" '
                 f'fill="#fff6e0" opacity="{rnd.uniform(0.15, 0.4):.2f}"/>')
    b.append('</g>')
    pdefs, fig = portrait(ch.AOI, 1.75, 320, 150, eyes="closed_smile", mouth="open_smile")
    b.append(fig)
    b.append(f'<rect width="{VW}" height="{VH}" fill="#ffd9a8" opacity="0.12"/>')
    b.append(f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>')
    return scene(w, h, "".join(b), defs + pdefs)


def sister_color(w, h):
    # A still of Aoi in her room at dusk, looking at her brother.
    rdefs, rbody = room(PALETTES["evening"], blur=4)
    pdefs, fig = portrait(ch.AOI, 1.6, 320, 250, mouth="gentle", brows="soft")
    defs = rdefs + pdefs + vignette("vig", 0.5) + (
        '<radialGradient id="rim" cx="50%" cy="30%" r="60%"><stop offset="0" stop-color="#ffd9b0" stop-opacity="0.35"/>'
        '<stop offset="1" stop-color="#ffd9b0" stop-opacity="0"/></radialGradient>')
    body = (rbody + f'<rect width="{VW}" height="{VH}" fill="#1a1830" opacity="0.2"/>'
            + f'<rect width="{VW}" height="{VH}" fill="url(#rim)"/>' + fig
            + f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>')
    return scene(w, h, body, defs)


def momiji_cry(w, h):
    rnd = random.Random(4)
    defs = ('<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a3150"/>'
            '<stop offset="1" stop-color="#0e1020"/></linearGradient>'
            '<radialGradient id="spot" cx="50%" cy="30%" r="55%"><stop offset="0" stop-color="#8d9cc8" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#8d9cc8" stop-opacity="0"/></radialGradient>' + vignette("vig", 0.7))
    b = [f'<rect width="{VW}" height="{VH}" fill="url(#bg)"/>', f'<rect width="{VW}" height="{VH}" fill="url(#spot)"/>']
    for _ in range(40):
        x = rnd.uniform(0, VW)
        y = rnd.uniform(0, VH)
        b.append(f'<path d="M{x:.0f},{y:.0f} l-6,{rnd.uniform(40, 90):.0f}" stroke="#c8d4f0" stroke-width="1.2" opacity="{rnd.uniform(0.08, 0.2):.2f}"/>')
    pdefs, fig = portrait(ch.MOMIJI, 1.75, 320, 170, eyes="closed_sad", brows="sad", mouth="tremble", tears=True)
    b.append(f'<g transform="rotate(-5 320 600)">{fig}</g>')
    b.append(f'<rect width="{VW}" height="{VH}" fill="#101530" opacity="0.18"/>')
    b.append(f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>')
    return scene(w, h, "".join(b), defs + pdefs)


# ------------------------------------------------------------------ memos and messages

def desk_backdrop(defs_extra=""):
    """A dim wooden desk top seen from above, for the memo pictures."""
    rnd = random.Random(2)
    defs = ('<linearGradient id="desk" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#4a3b38"/>'
            '<stop offset="1" stop-color="#2a2124"/></linearGradient>'
            + vignette("vig", 0.7) + shadow_filter("sh", dy=5, blur=6, opacity=0.5)
            + paper_filter("paper", freq=0.9, strength=0.07, seed=4) + defs_extra)
    b = [f'<rect width="{VW}" height="{VH}" fill="url(#desk)"/>']
    y = 0
    while y < VH:
        hgt = rnd.uniform(60, 120)
        b.append(f'<rect x="0" y="{y:.0f}" width="{VW}" height="{hgt:.0f}" fill="#000" opacity="{rnd.uniform(0.0, 0.12):.2f}"/>')
        b.append(f'<path d="M0,{y:.0f} L{VW},{y + rnd.uniform(-4, 4):.0f}" stroke="#000" stroke-width="2" opacity="0.3"/>')
        for _ in range(3):
            yy = y + rnd.uniform(5, hgt - 5)
            b.append(f'<path d="M0,{yy:.0f} Q{VW / 2},{yy + rnd.uniform(-6, 6):.0f} {VW},{yy:.0f}" stroke="#6a5450" stroke-width="1" opacity="0.25" fill="none"/>')
        y += hgt
    return defs, "".join(b)


def paper_sheet(x, y, w, h, angle=0, color="#f5ecd6", seed=1, content="", tape_top=True):
    d = rough_rect(0, 0, w, h, jitter=1.5, seed=seed, step=30)
    out = (f'<g transform="translate({x} {y}) rotate({angle} {w / 2} {h / 2})">'
           f'<g filter="url(#sh)"><path d="{d}" fill="{color}"/></g>'
           f'<g filter="url(#paper)"><path d="{d}" fill="{color}"/></g>'
           + content)
    if tape_top:
        out += tape(w / 2, 4, 90, 26, -3, "#e6d6b0", 0.8)
    return out + '</g>'


def small_memo(x, y, angle, number, label, seed, font=HAND_AOI, circled=True):
    content = (text(12, 24, str(number), 16, HAND_MARKER, "#7a8a9a", weight="bold")
               + (f'<circle cx="45" cy="52" r="24" fill="none" stroke="#c8403a" stroke-width="2.5" opacity="0.85"/>' if circled else "")
               + text(45, 64, label, 30 if len(label) == 1 else 26, font, "#2c4a6e", anchor="middle", weight="600"))
    return paper_sheet(x, y, 90, 96, angle, seed=seed, content=content, tape_top=False)


GROUP_PIECES = ["GR", "OU", "P", "O", "F", "F", "I", "V", "E"]


def catch_memo_00(w, h):
    # The first memo: addressed to the brother, a riddle in pictures.
    defs, back = desk_backdrop()
    ink = "#2c4a6e"
    riddle = (
        '<g transform="translate(60 300)" stroke="#2c4a6e" stroke-width="3.5" fill="none" stroke-linecap="round" stroke-linejoin="round">'
        '<circle cx="40" cy="40" r="32"/><path d="M40,40 L40,18 M40,40 L56,48"/>'
        '<path d="M130,70 L160,14 L190,70 Z"/>'
        '<path d="M262,30 C262,10 292,10 292,30 C292,10 322,10 322,30 C322,52 292,66 292,76 C292,66 262,52 262,30 Z"/>'
        '</g>'
        + text(100, 440, "+ 3", 30, HAND_AOI, ink, anchor="middle")
        + text(250, 440, "− 1", 30, HAND_AOI, ink, anchor="middle")
        + text(412, 440, "× 2", 30, HAND_AOI, ink, anchor="middle")
        + '<path d="M60,480 L460,480" stroke="#2c4a6e" stroke-width="2" opacity="0.5"/>'
        + text(260, 540, "= ? ? ?", 40, HAND_AOI, ink, anchor="middle", weight="600"))
    content = (text(40, 110, "To: My Brother", 46, HAND_AOI, ink, weight="600")
               + '<path d="M40,126 Q200,118 360,128" stroke="#2c4a6e" stroke-width="2.5" fill="none" opacity="0.7"/>'
               + lines(40, 190, ["Only you can read this.", "Solve them all, one by one."], 27, HAND_AOI, ink, leading=1.5)
               + riddle
               + text(480, 620, "Aoi", 30, HAND_AOI, ink, anchor="end"))
    # In the upper part of the picture, small enough for 19.5:9: the
    # opening's white narration is printed below it.
    body = (back + '<g transform="translate(130 165) scale(0.73)">'
            + paper_sheet(0, 0, 520, 660, angle=-3, seed=3, content=content) + '</g>')
    body += f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
    return scene(w, h, body, defs)


def catch_memo_01(w, h):
    # The solved memos of the first block, scattered as they were found.
    defs, back = desk_backdrop()
    rnd = random.Random(31)
    spots = [(100, 180), (320, 160), (460, 290), (140, 360), (350, 420), (95, 540), (280, 580), (460, 530), (190, 670)]
    memos = "".join(small_memo(x + rnd.uniform(-10, 10), y, rnd.uniform(-25, 25), i + 1, GROUP_PIECES[i], 40 + i)
                    for i, (x, y) in enumerate(spots))
    body = back + memos + f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
    return scene(w, h, body, defs)


def memo_order(w, h):
    # The same memos lined up in the order of their numbers.
    defs, back = desk_backdrop()
    memos = []
    for i, piece in enumerate(GROUP_PIECES):
        r, c = divmod(i, 3)
        memos.append(small_memo(110 + c * 150, 200 + r * 150, [-3, 2, -1, 3, -2, 1, 2, -3, 1][i], i + 1, piece, 40 + i))
    arrows = "".join(f'<path d="M{210 + c * 150},{258 + r * 150} l30,0 m-8,-6 l8,6 l-8,6" stroke="#f3e3b0" stroke-width="3" fill="none" opacity="0.8"/>'
                     for r in range(3) for c in range(2))
    body = back + "".join(memos) + arrows + f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
    return scene(w, h, body, defs)


def message_sheet(message, pieces, heart=False, note_lines=None):
    """A sheet of the narrator's notebook: the letters of the solutions in
    boxes, and the message they spell written out underneath."""
    def draw(w, h):
        defs, back = desk_backdrop()
        ink = "#23324a"
        red = "#c8403a"
        tiles = []
        if heart:
            # the letters set out round a heart, read clockwise from its left lobe
            # (squeezed to 0.8 of its height so the message stays above the
            # text window)
            spots = [(150, 110), (240, 170), (330, 110), (420, 180), (380, 300),
                     (310, 390), (240, 460), (170, 390), (100, 300), (60, 180)]
            for (hx, hy), piece in zip(spots, pieces):
                tiles.append((hx - 31 + 10, hy * 0.8 - 31 + 20, piece))
            tiles_outline = ('<path d="M250,160 C230,80 110,60 90,160 C70,260 180,360 250,460 '
                             'C320,360 430,260 410,160 C390,60 270,80 250,160 Z" fill="#f2c6c6" opacity="0.35" '
                             'stroke="#c8403a" stroke-width="2" stroke-dasharray="8 8" '
                             'transform="translate(10 20) scale(1 0.8)"/>')
        else:
            per_row = 5 if len(pieces) > 10 else 4
            for i, piece in enumerate(pieces):
                r, c = divmod(i, per_row)
                tiles.append((30 + c * 96 + (r % 2) * 10, 90 + r * 80, piece))
        tile_svg = (tiles_outline if heart else "") + "".join(
            f'<rect x="{x:.0f}" y="{y:.0f}" width="62" height="62" rx="6" fill="#fffaf0" stroke="#8a9db0" stroke-width="2"/>'
            + text(x + 31, y + 45, piece, 36, HAND_MARKER, ink, anchor="middle", weight="bold")
            for x, y, piece in tiles)
        words = message.split()
        # The message ends above the text window on every frame (y 780).
        msg_y = 530 if heart else 430
        msg = "".join(text(260, msg_y + k * 62, word, 52, HAND_MARKER, red, anchor="middle", weight="bold") for k, word in enumerate(words))
        box_h = len(words) * 62 + 30
        underline = (f'<rect x="40" y="{msg_y - 62}" width="440" height="{box_h}" rx="22" fill="none" stroke="{red}" stroke-width="4" opacity="0.8"/>')
        arrow = (f'<path d="M260,{msg_y - 110} L260,{msg_y - 78} M248,{msg_y - 90} L260,{msg_y - 76} L272,{msg_y - 90}" '
                 f'stroke="{ink}" stroke-width="4" fill="none" stroke-linecap="round"/>')
        rules = "".join(f'<path d="M20,{y} L500,{y}" stroke="#9fb7cc" stroke-width="1.2" opacity="0.5"/>' for y in range(70, 900, 42))
        margin = '<path d="M18,40 L18,900" stroke="#e3a0a0" stroke-width="1.5" opacity="0.6"/>'
        extra = lines(40, msg_y + box_h + 10, note_lines or [], 24, HAND_MARKER, ink, leading=1.4) if note_lines else ""
        content = rules + margin + tile_svg + arrow + underline + msg + extra
        body = back + paper_sheet(60, 70, 520, 880, angle=-1.5, color="#f7f3e8", seed=7, content=content)
        body += f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
        return scene(w, h, body, defs)
    return draw


def heart(cx, cy, size, color):
    """A small hand-drawn heart centred on (cx, cy): Momiji closes all she
    writes with one (what Aoi meant by HEART SHAPE)."""
    r = size / 2
    return (f'<path d="M{cx},{cy + r * 0.9} C{cx - r * 1.6},{cy - r * 0.2} {cx - r * 0.7},{cy - r * 1.5} {cx},{cy - r * 0.45} '
            f'C{cx + r * 0.7},{cy - r * 1.5} {cx + r * 1.6},{cy - r * 0.2} {cx},{cy + r * 0.9} Z" '
            f'fill="none" stroke="{color}" stroke-width="{max(1.6, size / 9):.1f}" stroke-linejoin="round"/>')


# Breip's letters average about 0.38 of the font size across: enough to put
# a heart just after a row or a circle round one of its words.
BREIP_ADVANCE = 0.38

INK_OTHER = "#3a3550"
NOTE_ROWS = ["I saw Aoi and Sakurako", "fighting behind the gym", "on Wednesday.",
             "Sakurako looked really angry.", "", "Please don't tell anyone", "that I told you."]
NOTE_SIGN = (430, 430)  # "M.", right-aligned there, then the heart


def momiji_note_content(scale=1.0):
    ink = INK_OTHER
    return (lines(34, 84, NOTE_ROWS, 30, HAND_OTHER, ink, leading=1.45)
            + text(NOTE_SIGN[0], NOTE_SIGN[1], "M.", 32, HAND_OTHER, ink, anchor="end")
            + heart(NOTE_SIGN[0] + 28, NOTE_SIGN[1] - 10, 22, ink)
            + f'<g opacity="0.55">{ch.maple_pin(440, 40, "#d96a52")}</g>')


def momiji_memo(w, h):
    defs, back = desk_backdrop()
    # Placed from the top of the screen: above y 653, where the text window
    # begins on 4:3.
    note = paper_sheet(70, 140, 480, 470, angle=2.5, color="#f6e9ec", seed=12, content=momiji_note_content(), tape_top=False)
    fold = '<path d="M70,375 L550,395" stroke="#b8a0a8" stroke-width="1.5" opacity="0.5" transform="rotate(2.5 310 375)"/>'
    body = back + note + fold + f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
    return scene(w, h, body, defs)


# The forged entries, as chapter 2 reads them out, and Aoi's own last one.
FIVE_DAYS_AGO = story_lines.diary_entry((26, 27))
FOUR_DAYS_AGO = story_lines.diary_entry((37, 38, 39))
LAST_NIGHT = story_lines.diary_entry((46, 47, 48, 49, 50, 51))


def forged_entry(x, y, entry, size, width, leading, heading_size, run_on=False):
    """One forged entry in the other hand: its day, its rows (each line read
    out starts a row, unless run_on), and the heart that closes it. Returns
    (svg, rows, the heart's centre)."""
    day, texts = entry
    rows = story_lines.wrap([" ".join(texts)] if run_on else texts, width)
    step = size * leading
    last = rows[-1]
    hx = x + len(last) * size * BREIP_ADVANCE + size * 1.5
    hy = y + heading_size * 1.6 + (len(rows) - 1) * step - size * 0.35
    svg = (text(x, y, day, heading_size, HAND_OTHER, INK_OTHER)
           + lines(x, y + heading_size * 1.6, rows, size, HAND_OTHER, INK_OTHER, leading=leading)
           + heart(hx, hy, size * 0.8, INK_OTHER))
    return svg, rows, (hx, hy)


def memo_compair(w, h):
    # Momiji's note above, the page of the diary below: the same hand, down
    # to the heart that closes each. Placed from the top of the screen, it
    # all stays above y 653, where the text window begins on 4:3.
    defs, back = desk_backdrop()
    red = "#d23a32"
    k = 0.68  # the note's words, smaller than on her own picture
    note_w, note_h, note_top, note_angle = 520, 310, 70, -1.5
    diary_w, diary_h, diary_top, diary_angle = 520, 228, 412, 1.2
    note = paper_sheet(60, note_top, note_w, note_h, angle=note_angle, color="#f6e9ec", seed=12,
                       content=f'<g transform="scale({k})">{momiji_note_content()}</g>', tape_top=True)
    entry, rows, diary_heart = forged_entry(34, 34, FOUR_DAYS_AGO, 21, 48, 1.35, 22, run_on=True)
    diary = paper_sheet(60, diary_top, diary_w, diary_h, angle=diary_angle, color="#f8f1de", seed=15, content=entry, tape_top=True)

    def on_sheet(x, y, top, angle, sw, sh):
        # a point of a sheet's content, on the picture: sheets turn about their centre
        a = math.radians(angle)
        x, y = x - sw / 2, y - sh / 2
        return 60 + sw / 2 + x * math.cos(a) - y * math.sin(a), top + sh / 2 + x * math.sin(a) + y * math.cos(a)

    def on_note(x, y):
        return on_sheet(x * k, y * k, note_top, note_angle, note_w, note_h)

    def on_diary(x, y):
        return on_sheet(x, y, diary_top, diary_angle, diary_w, diary_h)
    # "Sakurako" opens row 3 of the note (30 px); in the diary it follows
    # "Recently I feel like " on row 0 (21 px).
    n1 = on_note(34 + 4 * 30 * BREIP_ADVANCE, 84 + 3 * 30 * 1.45 - 10)
    at = rows[0].index("Sakurako")
    d1 = on_diary(34 + (at + 4) * 21 * BREIP_ADVANCE, 34 + 22 * 1.6 - 7)
    n2 = on_note(NOTE_SIGN[0] + 28, NOTE_SIGN[1] - 10)
    d2 = on_diary(*diary_heart)
    marks = ('<g fill="none" stroke="#d23a32" stroke-width="4" opacity="0.9">'
             f'<ellipse cx="{n1[0]:.0f}" cy="{n1[1]:.0f}" rx="44" ry="17"/><ellipse cx="{d1[0]:.0f}" cy="{d1[1]:.0f}" rx="46" ry="17"/>'
             f'<circle cx="{n2[0]:.0f}" cy="{n2[1]:.0f}" r="17"/><circle cx="{d2[0]:.0f}" cy="{d2[1]:.0f}" r="18"/>'
             f'<path d="M{n1[0] - 44:.0f},{n1[1]:.0f} C{n1[0] - 110:.0f},{n1[1] + 110:.0f} {d1[0] - 110:.0f},{d1[1] - 110:.0f} {d1[0] - 46:.0f},{d1[1]:.0f}" stroke-dasharray="10 8"/>'
             f'<path d="M{n2[0] + 17:.0f},{n2[1]:.0f} C{n2[0] + 90:.0f},{n2[1] + 120:.0f} {d2[0] + 90:.0f},{d2[1] - 120:.0f} {d2[0] + 18:.0f},{d2[1]:.0f}" stroke-dasharray="10 8"/>'
             '</g>')
    labels = (text(80, 62, "the note", 30, HAND_MARKER, "#f3e3b0", weight="bold")
              + text(560, 684, "the diary", 28, HAND_MARKER, "#f3e3b0", anchor="end", weight="bold")
              + text(118, 402, "same hand!", 30, HAND_MARKER, red, weight="bold", rotate=-4))
    body = back + note + diary + marks + labels + f'<rect width="{VW}" height="{VH}" fill="url(#vig)"/>'
    return scene(w, h, body, defs)


# ------------------------------------------------------------------ the diary

def dialy01(w, h):
    # Aoi's diary, closed: a pale blue cloth cover with a name label.
    defs = (shadow_filter("sh", dy=10, blur=12, opacity=0.5) + paper_filter("cloth", freq=1.2, strength=0.12, seed=8)
            + '<linearGradient id="cov" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#9ec3dc"/>'
              '<stop offset="1" stop-color="#6f9cbf"/></linearGradient>')
    body = ('<g filter="url(#sh)"><rect x="70" y="50" width="470" height="690" rx="18" fill="#e9e2d2"/></g>'
            '<rect x="70" y="56" width="462" height="680" rx="16" fill="#f7f1e2"/>'
            '<path d="M76,70 L76,726" stroke="#d9cfb8" stroke-width="6"/>'
            '<g filter="url(#cloth)"><rect x="60" y="40" width="470" height="690" rx="18" fill="url(#cov)"/></g>'
            '<rect x="60" y="40" width="54" height="690" rx="14" fill="#5b86a8"/>'
            '<rect x="180" y="170" width="270" height="150" rx="14" fill="#fbf6ea" stroke="#d9c38a" stroke-width="5"/>'
            + text(315, 240, "DIARY", 52, HAND_MARKER, "#3d5f7e", anchor="middle", weight="bold", spacing=4)
            + text(315, 298, "Aoi", 38, HAND_AOI, "#2c4a6e", anchor="middle", weight="600")
            + '<path d="M380,520 C380,496 412,496 412,520 C412,496 444,496 444,520 C444,548 412,566 412,578 C412,566 380,548 380,520 Z" fill="#f4a6b4" stroke="#fff" stroke-width="4"/>'
            + '<circle cx="210" cy="560" r="22" fill="#f2c94c" stroke="#fff" stroke-width="4"/>'
            + '<rect x="500" y="360" width="60" height="70" rx="10" fill="#d8b45a" stroke="#8a6a2a" stroke-width="3"/>'
            + '<circle cx="530" cy="395" r="7" fill="#5a4520"/>')
    return scene(w, h, body, defs, 600, 800)


def dialy02(w, h):
    # The diary open: the left page in another hand, each entry closed with
    # a heart; the right page Aoi's, from the night before she died.
    defs = (shadow_filter("sh", dy=10, blur=12, opacity=0.5) + paper_filter("paper", freq=0.9, strength=0.07, seed=9)
            + '<linearGradient id="gut" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
              '<stop offset="0.5" stop-color="#000" stop-opacity="0.22"/><stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient>')
    ink_aoi = "#2c4a6e"
    rules = "".join(f'<path d="M{x0},{y} L{x0 + 400},{y}" stroke="#a9c0d4" stroke-width="1.2" opacity="0.6"/>'
                    for x0 in (60, 540) for y in range(120, 760, 40))
    five, five_rows, _ = forged_entry(70, 106, FIVE_DAYS_AGO, 24, 38, 1.6, 28)
    four_top = 106 + 28 * 1.6 + len(five_rows) * 24 * 1.6 + 38
    four, _, _ = forged_entry(70, four_top, FOUR_DAYS_AGO, 24, 38, 1.6, 28)
    day, texts = LAST_NIGHT
    right = (text(550, 106, day, 27, HAND_AOI, ink_aoi, weight="600")
             + lines(550, 150, story_lines.wrap(texts, 36), 22, HAND_AOI, ink_aoi, leading=1.8))
    body = ('<g filter="url(#sh)"><path d="M20,40 Q250,20 500,50 Q750,20 980,40 L980,770 Q750,750 500,780 Q250,750 20,770 Z" fill="#6f9cbf"/></g>'
            '<g filter="url(#paper)"><path d="M36,52 Q260,32 500,62 L500,764 Q260,738 36,758 Z" fill="#f8f1de"/>'
            '<path d="M964,52 Q740,32 500,62 L500,764 Q740,738 964,758 Z" fill="#f8f1de"/></g>'
            + rules + '<rect x="440" y="50" width="120" height="720" fill="url(#gut)"/>' + five + four + right)
    return scene(w, h, body, defs, 1000, 800)


PICTURES = [
    ("background_sister_room.jpg", 1280, 2272, room_picture("evening", dim=0.22)),
    ("background_sister_down.jpg", 1280, 2272, sister_down),
    ("background_sister_smile.jpg", 1280, 2272, sister_smile),
    ("background_sister_color.jpg", 1280, 2272, sister_color),
    ("background_momiji_cry.jpg", 1280, 2272, momiji_cry),
    ("background_catch_memo_00.jpg", 1280, 2272, catch_memo_00),
    ("background_catch_memo_01.jpg", 1280, 2272, catch_memo_01),
    ("background_memo_order.jpg", 1280, 2272, memo_order),
    ("background_catch_memo_02.jpg", 1280, 2272, message_sheet("GROUP OF FIVE", GROUP_PIECES)),
    ("background_catch_memo_05.jpg", 1280, 2272, message_sheet("AOIS BAG POCKET", list("AOISBAGPOCKET"))),
    ("background_catch_memo_04.jpg", 1280, 2272, message_sheet("STUDY ABROAD", list("STUDYABROAD"))),
    ("background_catch_memo_03.jpg", 1280, 2272, message_sheet("HEART SHAPE", list("HEARTSHAPE"), heart=True)),
    ("background_momiji_memo.jpg", 1280, 2272, momiji_memo),
    ("background_memo_compair.jpg", 1280, 2272, memo_compair),
    ("dialy01.png", 600, 800, dialy01),
    ("dialy02.png", 1000, 800, dialy02),
]
