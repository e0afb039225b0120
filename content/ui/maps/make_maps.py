#!/usr/bin/env python3
"""Draws the chapter maps: map<N>_step<K>.svg for the ten chapters and their three steps.

Each chapter is one place of Rae's journey; every element of it appears from a given step on, and
the colours come out of a pale haze as the chapter is cleared (step 1 sparse and pale, step 3 full
of colour and landmarks). Run it after changing a drawing, then tools/ui_art/render.sh.
"""
import math
import os
import random

W, H = 768, 1248
HAZE = {1: 0.58, 2: 0.28, 3: 0.0}
HERE = os.path.dirname(os.path.abspath(__file__))


def mix(hex_color, step, haze="#EEF1EE"):
    a = HAZE[step]
    c = [int(hex_color[i:i + 2], 16) for i in (1, 3, 5)]
    h = [int(haze[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(c[i] * (1 - a) + h[i] * a) for i in range(3))


class Map:
    def __init__(self, step, haze="#EEF1EE"):
        self.step, self.haze, self.parts, self.defs = step, haze, [], []

    def c(self, hex_color):
        return mix(hex_color, self.step, self.haze)

    def add(self, svg, from_step=1):
        if self.step >= from_step:
            self.parts.append(svg)

    def gradient(self, name, top, bottom):
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></linearGradient>' % (name, self.c(top), self.c(bottom)))
        return "url(#%s)" % name

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="780" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (W, H, "".join(self.defs), "\n".join(self.parts)))


# Shapes ------------------------------------------------------------------------------------------

def hill(m, y, amp, color, seed, from_step=1, waves=2.0):
    r = random.Random(seed)
    ph = r.uniform(0, 6)
    pts = []
    for i in range(0, 17):
        x = W * i / 16
        pts.append((x, y - amp * math.sin(ph + waves * math.pi * i / 16) - amp * 0.3 * math.sin(ph * 2 + 5 * i / 16)))
    d = "M0,%d " % H + " ".join("L%.0f,%.0f" % p for p in pts) + " L%d,%d Z" % (W, H)
    m.add('<path d="%s" fill="%s"/>' % (d, color if color.startswith("url") else m.c(color)), from_step)


def round_tree(m, x, y, s, leaf="#4FA372", from_step=1):
    m.add('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="3" fill="%s"/>' % (x - s * 0.12, y - s * 0.2, s * 0.24, s * 0.7, m.c("#7A5236")) +
          '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, y - s * 0.45, s * 0.5, m.c(leaf)) +
          '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#FFFFFF" opacity="0.25"/>' % (x - s * 0.16, y - s * 0.6, s * 0.18), from_step)


def pine(m, x, y, s, leaf="#2F7D5B", snow=False, from_step=1):
    parts = '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x - s * 0.08, y - s * 0.2, s * 0.16, s * 0.4, m.c("#6B4A33"))
    for k in range(3):
        top = y - s * (1.2 - k * 0.3)
        half = s * (0.32 + k * 0.12)
        parts += '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s"/>' % (x, top, x - half, top + s * 0.55, x + half, top + s * 0.55, m.c(leaf))
        if snow:
            parts += '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#FFFFFF" opacity="0.85"/>' % (x, top, x - half * 0.45, top + s * 0.22, x + half * 0.45, top + s * 0.22)
    m.add(parts, from_step)


def cloud(m, x, y, s, from_step=1, color="#FFFFFF", opacity=0.9):
    m.add('<g fill="%s" opacity="%.2f"><ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f"/><circle cx="%.0f" cy="%.0f" r="%.0f"/>'
          '<circle cx="%.0f" cy="%.0f" r="%.0f"/></g>' % (m.c(color), opacity, x, y, s, s * 0.32, x - s * 0.3, y - s * 0.2, s * 0.35, x + s * 0.25, y - s * 0.28, s * 0.42), from_step)


def flower(m, x, y, s, petal, from_step=1):
    p = "".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + s * math.cos(a), y + s * math.sin(a), s * 0.7, m.c(petal))
                for a in [i * 2 * math.pi / 5 for i in range(5)])
    m.add('<rect x="%.1f" y="%.1f" width="2.5" height="%.0f" fill="%s"/>' % (x - 1.2, y, s * 3, m.c("#4E8F4A")) + p +
          '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, s * 0.55, m.c("#FFD24A")), from_step)


def house(m, x, y, s, wall="#F4E3C3", roof="#D9604C", from_step=1, chimney=True):
    parts = ""
    if chimney:
        parts += '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x + s * 0.18, y - s * 1.05, s * 0.14, s * 0.35, m.c("#8E5A44"))
    parts += ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x - s * 0.45, y - s * 0.6, s * 0.9, s * 0.6, m.c(wall)) +
              '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s"/>' % (x - s * 0.58, y - s * 0.58, x, y - s * 1.05, x + s * 0.58, y - s * 0.58, m.c(roof)) +
              '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="2" fill="%s"/>' % (x - s * 0.12, y - s * 0.32, s * 0.24, s * 0.32, m.c("#7A5236")) +
              '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x + s * 0.18, y - s * 0.48, s * 0.18, s * 0.16, m.c("#9FD3E6")))
    m.add(parts, from_step)


def mountain(m, x, y, w, h, color, snow=True, from_step=1):
    parts = '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s"/>' % (x - w / 2, y, x, y - h, x + w / 2, y, m.c(color))
    parts += '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#000000" opacity="0.08"/>' % (x, y - h, x + w / 2, y, x + w * 0.1, y)
    if snow:
        parts += '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#FFFFFF" opacity="0.95"/>' % (
            x, y - h, x + w * 0.16, y - h * 0.68, x + w * 0.05, y - h * 0.73, x - w * 0.06, y - h * 0.66, x - w * 0.16, y - h * 0.68)
    m.add(parts, from_step)


def star(m, x, y, s, color="#FFF3B0", from_step=1, opacity=1.0):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = s if i % 2 == 0 else s * 0.42
        pts.append("%.1f,%.1f" % (x + r * math.cos(a), y + r * math.sin(a)))
    m.add('<path d="M%s Z" fill="%s" opacity="%.2f"/>' % (" L".join(pts), m.c(color), opacity), from_step)


def path_road(m, d, width, color="#E9DDB1", from_step=1, dashed=True):
    m.add('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>' % (d, m.c(color), width), from_step)
    if dashed:
        m.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="4 16" stroke-linecap="round" opacity="0.8"/>' % d, from_step)


def balloon(m, x, y, s, color, from_step=1):
    m.add('<path d="M%.0f,%.0f q6,30 -4,60" fill="none" stroke="%s" stroke-width="2"/>' % (x, y + s, m.c("#6B6B6B")) +
          '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="%s"/>' % (x, y, s * 0.8, s, m.c(color)) +
          '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#FFFFFF" opacity="0.35"/>' % (x - s * 0.3, y - s * 0.35, s * 0.18, s * 0.3), from_step)


def hot_air_balloon(m, x, y, s, a, b, from_step=1):
    stripes = ""
    for k in range(-2, 3):
        stripes += '<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" stroke="%s" stroke-width="%.0f"/>' % (
            x, y - s, x + k * s * 0.45, y, x + k * s * 0.12, y + s * 0.85, m.c(b), s * 0.16)
    m.add('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, y, s, m.c(a)) + stripes +
          '<path d="M%.0f,%.0f L%.0f,%.0f M%.0f,%.0f L%.0f,%.0f" stroke="%s" stroke-width="2"/>' % (
              x - s * 0.5, y + s * 0.85, x - s * 0.22, y + s * 1.3, x + s * 0.5, y + s * 0.85, x + s * 0.22, y + s * 1.3, m.c("#6B4A33")) +
          '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="4" fill="%s"/>' % (x - s * 0.25, y + s * 1.28, s * 0.5, s * 0.36, m.c("#A86B3C")), from_step)


def bird(m, x, y, s, from_step=1, color="#44546A"):
    m.add('<path d="M%.0f,%.0f q%.0f,-%.0f %.0f,0 q%.0f,-%.0f %.0f,0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (
        x - s, y, s / 2, s / 2, s, s / 2, s / 2, s, m.c(color)), from_step)


def waves(m, y0, y1, color, from_step=1, seed=1):
    r = random.Random(seed)
    for _ in range(14):
        x, y = r.uniform(20, W - 60), r.uniform(y0, y1)
        m.add('<path d="M%.0f,%.0f q10,-7 20,0 q10,7 20,0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8"/>' % (x, y, m.c(color)), from_step)


def sun(m, x, y, r, from_step=1):
    m.add('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.35"/><circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (
        x, y, r * 1.5, m.c("#FFE9A0"), x, y, r, m.c("#FFD45E")), from_step)


def lantern(m, x, y, color, from_step=1):
    m.add('<rect x="%.0f" y="%.0f" width="20" height="26" rx="8" fill="%s"/><rect x="%.0f" y="%.0f" width="10" height="4" fill="%s"/>'
          '<circle cx="%.0f" cy="%.0f" r="16" fill="%s" opacity="0.25"/>' % (x - 10, y, m.c(color), x - 5, y - 4, m.c("#5A3E2B"), x, y + 13, m.c("#FFE7A0")), from_step)


# The ten places ----------------------------------------------------------------------------------

def meadow(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#8FD3F0", "#E6F6F2")))
    sun(m, 600, 300, 52, 2)
    cloud(m, 170, 250, 90)
    cloud(m, 560, 420, 70, 2)
    hill(m, 620, 40, "#A8D8A0", 3)
    hill(m, 760, 50, "#8ACB84", 5)
    path_road(m, "M420,1248 C300,1120 520,1010 380,900 C290,830 420,760 360,700", 46, from_step=1)
    hill(m, 950, 40, "#6DB86A", 8, 2)
    for (x, y, s, st) in [(120, 760, 70, 1), (650, 790, 80, 1), (230, 880, 56, 2), (560, 930, 64, 2), (90, 1000, 90, 3), (690, 1040, 86, 3)]:
        round_tree(m, x, y, s, from_step=st)
    r = random.Random(1)
    for i in range(46):
        x, y = r.uniform(20, 748), r.uniform(700, 1220)
        flower(m, x, y, r.uniform(5, 8), r.choice(["#F47C9B", "#FFFFFF", "#B48AF2", "#FFB347"]), 2 if i < 20 else 3)
    house(m, 240, 690, 80, from_step=3)
    m.add('<path d="M520,640 l0,-90 M520,550 l60,18 l-60,18" stroke="%s" stroke-width="5" fill="%s"/>' % (m.c("#7A5236"), m.c("#F2A93B")), 3)
    bird(m, 260, 380, 14, 2)
    bird(m, 300, 360, 10, 3)


def forest(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#9FD6C6", "#E3F1DC")))
    m.add('<g opacity="0.6">' + "".join('<rect x="%d" y="0" width="40" height="%d" fill="#FFFFFF" opacity="0.12" transform="skewX(-12)"/>' % (x, H) for x in (200, 360, 520)) + '</g>', 3)
    hill(m, 560, 30, "#86BFA0", 2)
    for i, x in enumerate(range(-20, 800, 70)):
        pine(m, x, 640 + (i % 3) * 14, 150, "#4F9A78", from_step=1)
    hill(m, 760, 30, "#5E9E6E", 4)
    path_road(m, "M360,1248 C430,1120 300,1020 390,920 C450,860 370,800 400,740", 42, "#D9C99A")
    for (x, y, s, st) in [(110, 900, 190, 1), (660, 920, 200, 1), (200, 1080, 230, 2), (600, 1110, 220, 2), (40, 1190, 260, 3), (740, 1210, 260, 3)]:
        pine(m, x, y, s, "#2F7D5B", from_step=st)
    # mushrooms, fox and owl
    for (x, y) in [(300, 870), (520, 880), (240, 860)]:
        m.add('<rect x="%d" y="%d" width="10" height="16" fill="%s"/><path d="M%d,%d a18,13 0 0 1 36,0 Z" fill="%s"/>' % (x - 5, y - 14, m.c("#FFF4E0"), x - 18, y - 12, m.c("#E0524A")), 2)
    m.add('<g transform="translate(460,850)"><path d="M0,0 q30,-40 60,0 q-30,14 -60,0 Z" fill="%s"/><path d="M52,-6 l18,-22 l4,20 Z" fill="%s"/>'
          '<path d="M0,-2 q-30,-6 -40,14 q24,2 40,-10 Z" fill="%s"/><circle cx="60" cy="-12" r="3" fill="#222"/></g>' % (m.c("#E8833A"), m.c("#E8833A"), m.c("#F2B27A")), 3)
    m.add('<g transform="translate(640,700)"><ellipse cx="0" cy="0" rx="22" ry="28" fill="%s"/><circle cx="-8" cy="-6" r="8" fill="#FFF"/><circle cx="8" cy="-6" r="8" fill="#FFF"/>'
          '<circle cx="-8" cy="-6" r="4" fill="#222"/><circle cx="8" cy="-6" r="4" fill="#222"/><path d="M-3,2 l3,6 l3,-6 Z" fill="%s"/></g>' % (m.c("#8B6A4E"), m.c("#F2A93B")), 3)
    r = random.Random(2)
    for i in range(24):
        m.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="%s" opacity="0.8"/>' % (r.uniform(40, 720), r.uniform(700, 1200), r.uniform(2, 4), m.c("#FFF6A8")), 3)


def shore(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#8CD4F2", "#DDF3F6")))
    sun(m, 170, 300, 46, 2)
    cloud(m, 560, 260, 80)
    m.add('<rect x="0" y="560" width="%d" height="330" fill="%s"/>' % (W, m.gradient("sea", "#4FB5D8", "#7ED3E0")))
    waves(m, 590, 860, "#FFFFFF", 1, 3)
    m.add('<path d="M0,860 C180,830 360,880 520,850 C640,830 700,845 768,840 L768,1248 L0,1248 Z" fill="%s"/>' % m.c("#F2DDA6"))
    m.add('<path d="M0,880 C180,852 360,900 520,872 C640,852 700,866 768,862" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.7"/>')
    # pier and boat
    m.add('<rect x="500" y="760" width="220" height="16" fill="%s"/>' % m.c("#9B6B43") + "".join(
        '<rect x="%d" y="770" width="10" height="70" fill="%s"/>' % (x, m.c("#7A5236")) for x in (510, 570, 630, 690)), 2)
    m.add('<path d="M560,740 L660,740 L640,770 L580,770 Z" fill="%s"/><path d="M608,738 L608,650 L650,730 Z" fill="%s"/>' % (m.c("#E0524A"), m.c("#FFFFFF")), 3)
    # whale spout and lighthouse
    m.add('<path d="M150,700 q40,-30 90,0 q-40,24 -90,0 Z" fill="%s"/><path d="M196,684 q-8,-30 -20,-34 M196,684 q8,-30 20,-34" stroke="#FFFFFF" stroke-width="4" fill="none"/>' % m.c("#3C6FA8"), 3)
    m.add('<path d="M80,860 L96,640 L124,640 L140,860 Z" fill="%s"/><rect x="92" y="700" width="36" height="30" fill="%s"/><rect x="90" y="610" width="40" height="32" fill="%s"/>'
          '<path d="M86,612 L110,586 L134,612 Z" fill="%s"/>' % (m.c("#FFFFFF"), m.c("#E0524A"), m.c("#FFE48A"), m.c("#E0524A")), 2)
    r = random.Random(4)
    for i in range(18):
        x, y = r.uniform(30, 740), r.uniform(874, 900)
        col = r.choice(["#F6A6A0", "#FFFFFF", "#F7C873"])
        m.add('<path d="M%.0f,%.0f a12,12 0 0 1 24,0 Z" fill="%s"/>' % (x, y, m.c(col)), 2 if i < 9 else 3)
    m.add('<g transform="translate(260,884)"><ellipse cx="0" cy="0" rx="24" ry="16" fill="%s"/><path d="M-24,-6 l-16,-16 M24,-6 l16,-16" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
          '<circle cx="-8" cy="-16" r="4" fill="#222"/><circle cx="8" cy="-16" r="4" fill="#222"/></g>' % (m.c("#E8573F"), m.c("#E8573F")), 3)
    m.add('<g transform="translate(640,880)"><path d="M0,0 L0,-120" stroke="%s" stroke-width="12"/><path d="M0,-120 q-60,-10 -80,20 M0,-120 q60,-10 80,20 M0,-120 q-40,-40 -70,-30 M0,-120 q40,-40 70,-30" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/></g>' % (m.c("#9B6B43"), m.c("#3E9B5A")), 3)
    bird(m, 380, 420, 14, 2, "#FFFFFF")


def peaks(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#7FB6E8", "#E4EEF7")))
    cloud(m, 200, 280, 80, 1)
    mountain(m, 160, 860, 520, 420, "#8FA8C8")
    mountain(m, 560, 860, 620, 560, "#7B95BA")
    mountain(m, 380, 900, 420, 330, "#9DB4CF", True, 2)
    hill(m, 920, 30, "#7FAF86", 6)
    path_road(m, "M420,1248 C330,1150 470,1080 380,1000 C330,950 420,910 400,870", 36, "#E6D7B0")
    for (x, y, s, st) in [(90, 1000, 120, 1), (680, 1010, 130, 1), (200, 1110, 140, 2), (600, 1130, 150, 2), (60, 1200, 170, 3), (720, 1220, 170, 3)]:
        pine(m, x, y, s, "#3F8066", from_step=st)
    # tent with lantern, eagle, flag on the summit
    m.add('<path d="M470,860 L540,860 L505,800 Z" fill="%s"/><path d="M505,800 L505,860 L490,860 Z" fill="#000" opacity="0.15"/>' % m.c("#F2A93B"), 2)
    lantern(m, 560, 828, "#FFCB57", 3)
    m.add('<path d="M560,300 l0,-50 l40,14 l-40,14" stroke="%s" stroke-width="4" fill="%s"/>' % (m.c("#5A3E2B"), m.c("#E0524A")), 3)
    m.add('<path d="M280,420 q30,-24 50,-4 q20,-20 50,4 q-26,-6 -50,10 q-24,-16 -50,-10 Z" fill="%s"/>' % m.c("#6B4A33"), 3)
    bird(m, 470, 470, 12, 2)


def night(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#141B45", "#4A4A88")))
    r = random.Random(5)
    for i in range(110):
        m.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#FFFFFF" opacity="%.2f"/>' % (r.uniform(0, W), r.uniform(0, 860), r.uniform(1, 2.6), r.uniform(0.4, 1)), 1 if i < 40 else (2 if i < 75 else 3))
    for i in range(9):
        star(m, r.uniform(40, 720), r.uniform(80, 700), r.uniform(8, 14), from_step=2 if i < 4 else 3)
    m.add('<circle cx="560" cy="330" r="120" fill="%s" opacity="0.25"/><circle cx="560" cy="330" r="64" fill="%s"/><circle cx="586" cy="312" r="56" fill="%s"/>' % (
        m.c("#FFF2C2"), m.c("#FFF2C2"), m.c("#1B2354")), 1)
    m.add('<path d="M120,240 L420,520" stroke="#FFFFFF" stroke-width="3" opacity="0.7" stroke-linecap="round"/><circle cx="420" cy="520" r="5" fill="#FFFFFF"/>', 3)
    hill(m, 830, 40, "#2B3A6B", 7)
    hill(m, 960, 34, "#1F2D57", 9)
    for (x, y, s, st) in [(110, 960, 150, 1), (660, 980, 160, 1), (240, 1080, 120, 2), (560, 1100, 130, 3)]:
        pine(m, x, y, s, "#16244A", from_step=st)
    # camp fire, black cat on a rock, bats
    m.add('<ellipse cx="380" cy="870" rx="70" ry="16" fill="%s" opacity="0.5"/><path d="M360,870 q20,-60 20,-80 q10,30 26,40 q6,24 -6,40 Z" fill="%s"/><path d="M370,870 q10,-30 12,-40 q10,20 14,40 Z" fill="%s"/>' % (
        m.c("#FFB347"), m.c("#F2763A"), m.c("#FFE07A")), 2)
    m.add('<g transform="translate(0,-160)"><ellipse cx="620" cy="1020" rx="70" ry="30" fill="%s"/><path d="M600,990 q-4,-30 10,-40 l6,12 l10,-12 q10,16 4,40 Z" fill="#111522"/><path d="M626,1000 q30,-10 24,-40" fill="none" stroke="#111522" stroke-width="6" stroke-linecap="round"/>'
          '<circle cx="606" cy="966" r="2.5" fill="#FFE07A"/><circle cx="616" cy="966" r="2.5" fill="#FFE07A"/></g>' % m.c("#5A6280"), 3)
    for (x, y) in [(240, 560), (300, 600), (200, 640)]:
        m.add('<path d="M%d,%d q-10,-12 -22,-4 q6,2 8,8 q6,-6 14,-4 q8,-2 14,4 q2,-6 8,-8 q-12,-8 -22,4 Z" fill="#0E1430"/>' % (x, y), 3)
    for (x, y) in [(150, 1150), (540, 1180), (700, 1120)]:
        m.add('<circle cx="%d" cy="%d" r="4" fill="#FFF6A8"/><circle cx="%d" cy="%d" r="10" fill="#FFF6A8" opacity="0.25"/>' % (x, y, x, y), 3)


def snow(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#B9DDF2", "#F2F7FB")))
    cloud(m, 180, 260, 90, 1, "#FFFFFF")
    mountain(m, 180, 760, 500, 300, "#C5D6E6", True, 1)
    mountain(m, 600, 760, 520, 380, "#B4C8DD", True, 1)
    hill(m, 800, 36, "#F4F8FC", 10)
    hill(m, 960, 30, "#E6EFF7", 11)
    m.add('<ellipse cx="420" cy="870" rx="200" ry="36" fill="%s" opacity="0.8"/>' % m.c("#A9D4EE"), 2)
    for (x, y, s, st) in [(90, 900, 140, 1), (680, 920, 150, 1), (160, 1060, 170, 2), (620, 1080, 170, 3)]:
        pine(m, x, y, s, "#3E7A68", True, st)
    # snowman, penguins, igloo, polar bear
    m.add('<g transform="translate(0,-230)"><circle cx="300" cy="1090" r="46" fill="#FFFFFF" stroke="%s" stroke-width="3"/><circle cx="300" cy="1022" r="32" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
          '<path d="M300,1022 l26,6 l-26,4 Z" fill="%s"/><rect x="282" y="980" width="36" height="14" fill="%s"/><rect x="276" y="992" width="48" height="6" fill="%s"/>'
          '<path d="M276,1046 q24,10 48,0" stroke="%s" stroke-width="8" fill="none"/></g>' % (m.c("#C9D8E6"), m.c("#C9D8E6"), m.c("#F2863A"), m.c("#3A3A4A"), m.c("#3A3A4A"), m.c("#E0524A")), 2)
    for k, (x, y) in enumerate([(470, 850), (510, 860), (550, 848)]):
        m.add('<ellipse cx="%d" cy="%d" rx="14" ry="22" fill="#23283A"/><ellipse cx="%d" cy="%d" rx="9" ry="15" fill="#FFFFFF"/><path d="M%d,%d l6,3 l-6,3 Z" fill="%s"/>' % (
            x, y, x + 2, y + 4, x + 12, y - 12, m.c("#F2A93B")), 3 if k else 2)
    m.add('<g transform="translate(20,-300)"><path d="M520,1180 a90,80 0 0 1 180,0 Z" fill="#FFFFFF" stroke="%s" stroke-width="3"/><path d="M586,1180 a24,28 0 0 1 48,0 Z" fill="%s"/></g>' % (m.c("#BFD3E4"), m.c("#6A8BA8")), 3)
    m.add('<g transform="translate(0,-320)"><ellipse cx="150" cy="1190" rx="54" ry="30" fill="#FFFDF6" stroke="%s" stroke-width="3"/><circle cx="196" cy="1170" r="22" fill="#FFFDF6" stroke="%s" stroke-width="3"/><circle cx="204" cy="1166" r="3" fill="#222"/></g>' % (m.c("#D8D0BC"), m.c("#D8D0BC")), 3)
    r = random.Random(6)
    for i in range(70):
        m.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#FFFFFF" opacity="0.9"/>' % (r.uniform(0, W), r.uniform(0, H), r.uniform(2, 5)), 2 if i < 30 else 3)


def town(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#9BD0EE", "#F4EFE2")))
    cloud(m, 560, 250, 80)
    hill(m, 700, 24, "#B9D8A8", 12)
    r = random.Random(7)
    x = 0
    while x < W:
        w = r.uniform(70, 110)
        h = r.uniform(160, 300)
        m.add('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x, 780 - h, w, h, m.c(r.choice(["#F2D6B3", "#E8C29A", "#F6E6C8", "#DDB892"]))), 1)
        m.add('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s"/>' % (x - 6, 780 - h, x + w / 2, 780 - h - 50, x + w + 6, 780 - h, m.c(r.choice(["#C8553D", "#D9604C", "#B9473A"]))), 2)
        for wy in range(int(780 - h + 30), 760, 50):
            m.add('<rect x="%.0f" y="%d" width="16" height="22" rx="3" fill="%s"/><rect x="%.0f" y="%d" width="16" height="22" rx="3" fill="%s"/>' % (
                x + w * 0.22, wy, m.c("#8FC7DE"), x + w * 0.6, wy, m.c("#8FC7DE")), 2)
        x += w + r.uniform(4, 16)
    # clock tower
    m.add('<rect x="340" y="380" width="90" height="400" fill="%s"/><path d="M330,380 L385,300 L440,380 Z" fill="%s"/><circle cx="385" cy="450" r="30" fill="#FFFFFF" stroke="%s" stroke-width="5"/>'
          '<path d="M385,450 L385,430 M385,450 L400,458" stroke="#333" stroke-width="4" stroke-linecap="round"/>' % (m.c("#E3C79F"), m.c("#8E3B30"), m.c("#8E3B30")), 3)
    m.add('<rect x="0" y="780" width="%d" height="468" fill="%s"/>' % (W, m.c("#D8CDB8")))
    for row in range(8):
        for col in range(12):
            m.add('<rect x="%d" y="%d" width="56" height="22" rx="4" fill="%s" opacity="0.5"/>' % (col * 64 + (row % 2) * 32 - 20, 800 + row * 28, m.c("#C4B69C")), 2)
    # fountain, bus, bakery awning
    m.add('<g transform="translate(-150,-190)"><ellipse cx="380" cy="1040" rx="110" ry="30" fill="%s"/><ellipse cx="380" cy="1030" rx="92" ry="20" fill="%s"/><rect x="370" y="960" width="20" height="70" fill="%s"/>'
          '<path d="M380,960 q-40,10 -50,60 M380,960 q40,10 50,60 M380,960 l0,-30" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % (
              m.c("#B9B2A4"), m.c("#7FC8E0"), m.c("#B9B2A4"), m.c("#BDE8F6")) + '</g>', 2)
    m.add('<g transform="translate(0,-40)"><rect x="470" y="850" width="200" height="80" rx="14" fill="%s"/><rect x="490" y="864" width="150" height="28" rx="5" fill="%s"/><circle cx="510" cy="934" r="14" fill="#333"/><circle cx="640" cy="934" r="14" fill="#333"/></g>' % (
        m.c("#F2B33D"), m.c("#BFE6F4")), 3)
    m.add('<path d="M40,800 L240,800 L220,840 L60,840 Z" fill="%s"/>' % m.c("#E0524A") + "".join('<rect x="%d" y="800" width="20" height="40" fill="#FFFFFF" opacity="0.7"/>' % x for x in (70, 110, 150, 190)), 3)
    bird(m, 200, 420, 12, 2)
    bird(m, 240, 400, 10, 3)


def festival(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#3A3A7A", "#F29A7A")))
    r = random.Random(8)
    for i in range(40):
        m.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#FFFFFF" opacity="0.7"/>' % (r.uniform(0, W), r.uniform(0, 600), r.uniform(1, 2.2)), 1)
    # fireworks
    for (x, y, col, st) in [(180, 300, "#FFD45E", 2), (560, 240, "#F47C9B", 3), (420, 420, "#8FE0F2", 3)]:
        m.add("".join('<path d="M%d,%d L%.0f,%.0f" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            x, y, x + 60 * math.cos(a), y + 60 * math.sin(a), m.c(col)) for a in [k * math.pi / 6 for k in range(12)]), st)
    hill(m, 780, 20, "#4A3E6E", 13)
    # carousel
    m.add('<rect x="250" y="760" width="270" height="150" fill="%s"/><path d="M230,760 L385,640 L540,760 Z" fill="%s"/><rect x="380" y="610" width="10" height="34" fill="%s"/>'
          '<path d="M232,760 q38,26 77,0 q38,26 77,0 q38,26 77,0 q38,26 77,0" fill="%s"/>' % (m.c("#FFF0D6"), m.c("#E0524A"), m.c("#F2A93B"), m.c("#FFFFFF")), 1)
    for k, x in enumerate((290, 350, 420, 480)):
        m.add('<rect x="%d" y="790" width="4" height="100" fill="%s"/><ellipse cx="%d" cy="%d" rx="22" ry="12" fill="%s"/>' % (x, m.c("#F2A93B"), x + 2, 850 + (k % 2) * 16, m.c(["#F47C9B", "#8FC7DE", "#FFD45E", "#B48AF2"][k])), 2)
    # lantern strings
    for (y0, st) in [(560, 2), (620, 3)]:
        m.add('<path d="M0,%d Q384,%d 768,%d" fill="none" stroke="%s" stroke-width="2"/>' % (y0, y0 + 80, y0, m.c("#3A2E4A")), st)
        for k in range(1, 12):
            t = k / 12
            x = 768 * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 80) + t * t * y0
            lantern(m, x, y, ["#FF8A5B", "#FFD45E", "#F47C9B"][k % 3], st)
    m.add('<rect x="0" y="910" width="%d" height="338" fill="%s"/>' % (W, m.c("#5A4A7A")))
    for (x, y, col, st) in [(120, 700, "#F47C9B", 2), (170, 660, "#FFD45E", 2), (640, 690, "#8FE0F2", 3), (600, 640, "#B48AF2", 3), (690, 620, "#FF8A5B", 3)]:
        balloon(m, x, y, 28, col, st)
    # stalls
    for (x, col, st) in [(40, "#E0524A", 2), (560, "#3E9B8A", 3)]:
        m.add('<g transform="translate(0,-130)"><rect x="%d" y="960" width="170" height="110" fill="%s"/><path d="M%d,960 L%d,920 L%d,920 L%d,960 Z" fill="%s"/>' % (
            x, m.c("#FFF0D6"), x - 10, x + 10, x + 160, x + 180, m.c(col)) +
              "".join('<rect x="%d" y="920" width="16" height="40" fill="#FFFFFF" opacity="0.6"/>' % (x + 14 + k * 34) for k in range(5)) + '</g>', st)
    r = random.Random(9)
    for i in range(30):
        m.add('<rect x="%.0f" y="%.0f" width="8" height="4" fill="%s" transform="rotate(%d %.0f %.0f)"/>' % (
            r.uniform(0, W), r.uniform(900, 1230), m.c(r.choice(["#FFD45E", "#F47C9B", "#8FE0F2"])), r.uniform(0, 180), 0, 0), 3)


def clouds(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#5FAEE8", "#FDE8D2")))
    sun(m, 600, 280, 60, 1)
    for (x, y, s, st) in [(140, 420, 120, 1), (640, 560, 110, 1), (380, 720, 160, 1), (120, 900, 150, 2), (620, 960, 170, 2), (380, 1140, 220, 1), (40, 1180, 160, 1), (740, 1200, 160, 1)]:
        cloud(m, x, y, s, st, "#FFFFFF", 0.95)
    hot_air_balloon(m, 380, 520, 80, "#F47C9B", "#FFD45E", 1)
    hot_air_balloon(m, 150, 680, 42, "#8FC7DE", "#FFFFFF", 3)
    # kites and an aeroplane
    m.add('<path d="M600,380 l30,-40 l30,40 l-30,50 Z" fill="%s"/><path d="M630,430 q-10,40 10,80 q-20,30 0,70" fill="none" stroke="%s" stroke-width="2"/>' % (m.c("#FF8A5B"), m.c("#6B6B6B")), 2)
    m.add('<path d="M200,300 l24,-30 l24,30 l-24,40 Z" fill="%s"/>' % m.c("#6FCF97"), 3)
    m.add('<g transform="translate(520,180)"><rect x="0" y="0" width="110" height="22" rx="11" fill="%s"/><path d="M40,10 L70,-22 L84,-22 L70,10 Z M40,12 L70,44 L84,44 L70,12 Z" fill="%s"/><path d="M0,10 L-10,-12 L10,0 Z" fill="%s"/></g>' % (
        m.c("#FFFFFF"), m.c("#E0524A"), m.c("#E0524A")), 3)
    # the little roofs far below through a gap
    m.add('<ellipse cx="380" cy="1010" rx="150" ry="40" fill="%s" opacity="0.8"/>' % m.c("#9ED6A0"), 2)
    for k in range(6):
        m.add('<rect x="%d" y="%d" width="14" height="10" fill="%s"/>' % (290 + k * 30, 1000 + (k % 2) * 12, m.c("#D9604C")), 3)
    for (x, y) in [(300, 360), (330, 340), (460, 860)]:
        bird(m, x, y, 12, 2, "#FFFFFF")


def home(m):
    m.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, m.gradient("sky", "#F7C58E", "#FBEFD8")))
    sun(m, 200, 360, 70, 1)
    cloud(m, 580, 280, 80, 2, "#FFF6EC")
    hill(m, 700, 40, "#B8D89A", 14)
    hill(m, 860, 30, "#9ACB82", 15)
    house(m, 400, 850, 300, "#F6E8CC", "#C8553D", 1)
    m.add('<path d="M470,530 q10,-40 -10,-70 q20,-20 10,-50" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.7"/>', 2)
    # garden: fence, gate, flower beds, vegetable rows, the balloon resting
    m.add("".join('<rect x="%d" y="880" width="16" height="70" rx="4" fill="%s"/>' % (x, m.c("#FFFFFF")) for x in range(20, 760, 34) if not 330 < x < 450) +
          '<rect x="0" y="900" width="330" height="10" fill="%s"/><rect x="450" y="900" width="318" height="10" fill="%s"/>' % (m.c("#FFFFFF"), m.c("#FFFFFF")), 2)
    m.add('<path d="M340,960 L340,870 q50,-30 100,0 L440,960" fill="none" stroke="%s" stroke-width="8"/>' % m.c("#8E5A44"), 3)
    path_road(m, "M390,1248 C380,1140 410,1040 395,960", 60, "#E9DDB1", 1, False)
    r = random.Random(10)
    for i in range(60):
        x = r.choice([r.uniform(30, 320), r.uniform(470, 740)])
        flower(m, x, r.uniform(970, 1220), r.uniform(5, 8), r.choice(["#F47C9B", "#FFFFFF", "#FFB347", "#B48AF2", "#E0524A"]), 2 if i < 25 else 3)
    round_tree(m, 100, 820, 150, "#5FAE6E", 1)
    round_tree(m, 690, 830, 130, "#6FBF7A", 2)
    hot_air_balloon(m, 640, 560, 56, "#F47C9B", "#FFD45E", 3)
    m.add('<rect x="520" y="780" width="60" height="40" rx="6" fill="%s"/><path d="M530,780 q20,-30 40,0" fill="none" stroke="%s" stroke-width="4"/>' % (m.c("#E0524A"), m.c("#6B4A33")), 3)
    bird(m, 560, 420, 12, 2)


PLACES = [meadow, forest, shore, peaks, night, snow, town, festival, clouds, home]

if __name__ == "__main__":
    for n, draw in enumerate(PLACES, start=1):
        for step in (1, 2, 3):
            m = Map(step, "#1E2650" if draw is night else "#EEF1EE")
            draw(m)
            with open(os.path.join(HERE, "map%d_step%d.svg" % (n, step)), "w") as f:
                f.write(m.svg())
