"""Interface pictures: memos, popup, buttons, icons, text window."""
from common import (svg, paper_filter, shadow_filter, rough_rect, text, tape,
                    pin, PAPER, PAPER_EDGE)


def memo_expand(w, h):
    # Plain cream memo; tape at the top stays inside the top 110 px.
    defs = paper_filter("p", freq=0.85, strength=0.07, seed=11)
    defs += '''<radialGradient id="v" cx="50%" cy="50%" r="75%">
      <stop offset="70%" stop-color="#fff" stop-opacity="0"/>
      <stop offset="100%" stop-color="#b89a66" stop-opacity="0.22"/></radialGradient>'''
    body = (f'<path d="{rough_rect(14, 34, w - 28, h - 50, jitter=2.5, seed=5)}" fill="#000" opacity="0.12"/>'
            f'<g filter="url(#p)"><path d="{rough_rect(8, 24, w - 22, h - 44, jitter=2.0, seed=4)}" fill="#f8f1de"/></g>'
            f'<path d="{rough_rect(8, 24, w - 22, h - 44, jitter=2.0, seed=4)}" fill="url(#v)"/>'
            + tape(w / 2, 40, 300, 64, -2.5, "#e7d7b4", 0.85))
    return svg(w, h, body, defs)


def memo(w, h):
    # Small memo of the hub grid: a pin at the top, a turned-up corner; the
    # middle, where the number goes, stays plain.
    defs = paper_filter("p", freq=0.9, strength=0.08, seed=21)
    defs += '''<linearGradient id="c" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f2e6c9"/><stop offset="1" stop-color="#d9c59c"/></linearGradient>'''
    x0, y0, x1, y1 = 16, 30, w - 18, h - 16
    fold = 46
    outline = f"M{x0},{y0} L{x1},{y0} L{x1},{y1 - fold} L{x1 - fold},{y1} L{x0},{y1} Z"
    body = (f'<path d="M{x0 + 6},{y0 + 8} L{x1 + 5},{y0 + 8} L{x1 + 5},{y1 - fold + 6} L{x1 - fold + 6},{y1 + 6} L{x0 + 6},{y1 + 6} Z" fill="#000" opacity="0.22"/>'
            f'<g filter="url(#p)"><path d="{outline}" fill="#fbf5e6"/></g>'
            f'<path d="{outline}" fill="none" stroke="#d8c8a6" stroke-width="2"/>'
            f'<path d="M{x1},{y1 - fold} L{x1 - fold + 4},{y1 - fold + 4} L{x1 - fold},{y1} Z" fill="url(#c)"/>'
            + pin(w / 2, y0 + 6, 20))
    return svg(w, h, body, defs)


def memo_finish_icon(w, h):
    # A red ink "SOLVED" stamp, open in the middle so the number shows through.
    defs = '''<filter id="ink" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="2" seed="8" result="n"/>
      <feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -2.2 1.55" result="m"/>
      <feComposite in="SourceGraphic" in2="m" operator="in"/></filter>'''
    c = w / 2
    red = "#c8322c"
    body = (f'<g filter="url(#ink)" opacity="0.78" transform="rotate(-14 {c} {c})">'
            f'<circle cx="{c}" cy="{c}" r="{c - 12}" fill="none" stroke="{red}" stroke-width="12"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 30}" fill="none" stroke="{red}" stroke-width="4"/>'
            f'<rect x="14" y="{c - 30}" width="{w - 28}" height="60" rx="6" fill="none" stroke="{red}" stroke-width="6"/>'
            + text(c, c + 17, "SOLVED", 46, "DejaVu Sans", red, anchor="middle", weight="bold", spacing=3)
            + '</g>')
    return svg(w, h, body, defs)


def popup(w, h):
    # The popup card: warm paper, a thin blue double rule; the top-right
    # corner is left plain for the close button.
    defs = paper_filter("p", freq=0.8, strength=0.06, seed=31) + shadow_filter("s", dy=8, blur=10, opacity=0.4)
    m = 22
    body = (f'<g filter="url(#s)"><rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="34" fill="#f8f1e0"/></g>'
            f'<g filter="url(#p)"><rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="34" fill="#f8f1e0"/></g>'
            f'<rect x="{m + 22}" y="{m + 22}" width="{w - 2 * m - 44}" height="{h - 2 * m - 44}" rx="22" fill="none" stroke="#6f93ab" stroke-width="4"/>'
            f'<rect x="{m + 34}" y="{m + 34}" width="{w - 2 * m - 68}" height="{h - 2 * m - 68}" rx="16" fill="none" stroke="#6f93ab" stroke-width="1.5" opacity="0.7"/>')
    return svg(w, h, body, defs)


def _button(w, h, top, bottom, edge, shine=True):
    r = h / 2 - 12
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = (f'<rect x="10" y="16" width="{w - 20}" height="{h - 24}" rx="{r}" fill="#000" opacity="0.22"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 24}" rx="{r}" fill="url(#g)" stroke="{edge}" stroke-width="5"/>')
    if shine:
        body += (f'<rect x="{r * 0.6}" y="18" width="{w - r * 1.2}" height="{(h - 24) * 0.28}" rx="{(h - 24) * 0.14}" '
                 f'fill="#fff" opacity="0.35"/>')
    return svg(w, h, body, defs)


def button0(w, h):
    return _button(w, h, "#e3f0f6", "#b9d6e5", "#5d8ba6")


def button1(w, h):
    return _button(w, h, "#fbe6d6", "#efc3a6", "#b97a55")


def button2(w, h):
    return _button(w, h, "#eef3e4", "#c9dcb8", "#6f9261")


def storylistbutton_off(w, h):
    return _button(w, h, "#c9c9c9", "#a4a4a4", "#7c7c7c", shine=False)


def _round_icon(w, inner):
    c = w / 2
    return (f'<circle cx="{c}" cy="{c + 3}" r="{c - 6}" fill="#000" opacity="0.25"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="#f6eedb" stroke="#4d7593" stroke-width="5"/>' + inner)


def close(w, h):
    c = w / 2
    d = w * 0.2
    inner = (f'<path d="M{c - d},{c - d} L{c + d},{c + d} M{c + d},{c - d} L{c - d},{c + d}" '
             f'stroke="#3c6180" stroke-width="{w * 0.09}" stroke-linecap="round"/>')
    return svg(w, h, _round_icon(w, inner))


def back_btn(w, h):
    c = w / 2
    s = w / 144
    inner = (f'<path d="M{c + 22 * s},{c} L{c - 24 * s},{c} M{c - 6 * s},{c - 20 * s} L{c - 26 * s},{c} L{c - 6 * s},{c + 20 * s}" '
             f'fill="none" stroke="#3c6180" stroke-width="{11 * s}" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(w, h, _round_icon(w, inner))


def history_btn(w, h):
    # An open book: the list of chapters.
    c = w / 2
    s = w / 144
    inner = (f'<g fill="none" stroke="#3c6180" stroke-width="{6 * s}" stroke-linejoin="round" stroke-linecap="round">'
             f'<path d="M{c},{c - 18 * s} C{c - 12 * s},{c - 26 * s} {c - 26 * s},{c - 26 * s} {c - 36 * s},{c - 22 * s} '
             f'L{c - 36 * s},{c + 24 * s} C{c - 26 * s},{c + 20 * s} {c - 12 * s},{c + 20 * s} {c},{c + 28 * s} Z" fill="#dfe9ef"/>'
             f'<path d="M{c},{c - 18 * s} C{c + 12 * s},{c - 26 * s} {c + 26 * s},{c - 26 * s} {c + 36 * s},{c - 22 * s} '
             f'L{c + 36 * s},{c + 24 * s} C{c + 26 * s},{c + 20 * s} {c + 12 * s},{c + 20 * s} {c},{c + 28 * s} Z" fill="#dfe9ef"/>'
             f'<path d="M{c - 28 * s},{c - 8 * s} L{c - 9 * s},{c - 6 * s} M{c - 28 * s},{c + 4 * s} L{c - 9 * s},{c + 6 * s} '
             f'M{c + 28 * s},{c - 8 * s} L{c + 9 * s},{c - 6 * s} M{c + 28 * s},{c + 4 * s} L{c + 9 * s},{c + 6 * s}" stroke-width="{3.5 * s}"/>'
             '</g>')
    return svg(w, h, _round_icon(w, inner))


def answer_input_new(w, h):
    # Stretched as a 9-slice with 40 px corners: corner radius 26 px, edges
    # uniform along their length. Mid blue-grey so that black typed text and
    # the translucent white placeholder both read.
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="#6e879b" stroke="#3f5568" stroke-width="6"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="18" fill="none" stroke="#000" stroke-opacity="0.18" stroke-width="6"/>')
    return svg(w, h, body)


def arrow_to_nextstory(w, h):
    c = w / 2
    body = (f'<g transform="translate(0 4)"><path d="M{c - 150},8 L{c + 150},8 L{c},{h - 12} Z" fill="#000" opacity="0.2"/></g>'
            f'<path d="M{c - 150},6 L{c + 150},6 L{c},{h - 14} Z" fill="#f3e9cf" stroke="#5d8ba6" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M{c - 95},22 L{c + 95},22 L{c},{h - 40} Z" fill="#8fb7cc" opacity="0.55"/>')
    return svg(w, h, body)


def text_frame2(w, h):
    # Light translucent panel; wider than the screen, so only its middle shows.
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#fbf7ee" stop-opacity="0.94"/>'
            '<stop offset="1" stop-color="#efe6d2" stop-opacity="0.92"/></linearGradient>')
    body = (f'<rect x="0" y="10" width="{w}" height="{h - 10}" fill="url(#g)"/>'
            f'<rect x="0" y="0" width="{w}" height="10" fill="#5d7f99" opacity="0.85"/>'
            f'<rect x="0" y="18" width="{w}" height="3" fill="#5d7f99" opacity="0.55"/>')
    return svg(w, h, body, defs)


def triangle(w, h):
    body = (f'<path d="M6,6 L{w - 6},6 L{w / 2},{h - 6} Z" fill="#3c6180" stroke="#f6eedb" stroke-width="3" stroke-linejoin="round"/>')
    return svg(w, h, body)


def back_button(w, h):
    return svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" rx="20" fill="#808080"/>')


def volume_icon(w, h):
    s = w / 100
    body = (f'<g transform="scale({s})" stroke-linejoin="round" stroke-linecap="round">'
            '<path d="M14,38 L30,38 L52,18 L52,82 L30,62 L14,62 Z" fill="#f6eedb" stroke="#2d3e4e" stroke-width="5"/>'
            '<path d="M64,36 Q74,50 64,64 M74,26 Q92,50 74,74" fill="none" stroke="#2d3e4e" stroke-width="11"/>'
            '<path d="M64,36 Q74,50 64,64 M74,26 Q92,50 74,74" fill="none" stroke="#f6eedb" stroke-width="5"/>'
            '</g>')
    return svg(w, h, body)


PICTURES = [
    ("memo_expand.png", 1120, 1160, memo_expand),
    ("memo.png", 340, 370, memo),
    ("memo_finish_icon.png", 260, 260, memo_finish_icon),
    ("popup.png", 1050, 1200, popup),
    ("button0.png", 520, 170, button0),
    ("button1.png", 520, 170, button1),
    ("button2.png", 1120, 170, button2),
    ("storylistbutton_off.png", 1120, 170, storylistbutton_off),
    ("close.png", 170, 170, close),
    ("back_btn.png", 144, 144, back_btn),
    ("history_btn.png", 144, 144, history_btn),
    ("answer_input_new.png", 730, 170, answer_input_new),
    ("arrow_to_nextstory.png", 340, 110, arrow_to_nextstory),
    ("text_frame2.png", 2000, 520, text_frame2),
    ("triangle.png", 64, 56, triangle),
    ("back_button.png", 260, 120, back_button),
    ("volume_icon.png", 100, 100, volume_icon),
]
