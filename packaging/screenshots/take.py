#!/usr/bin/env python3
"""Takes the AppStream screenshots of packaging/screenshots/ with the headless game: the title at
night, the chapter map of a returning player, a puzzle half solved and the same puzzle cleared, in
English and in Korean.

    packaging/screenshots/take.py [build/ravelune]
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "packaging", "screenshots")
CHAPTER, STAGE = 1, 5  # a 10 x 10 picture a fresh player may open
# A player in chapter 3 with its first steps cleared: the map shows its place half opened.
RETURNING = {"int": {"iGameNum": 5, "iChapter": 3, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 1, "iPopHow2": 1,
                     "iPopHow3": 1, "iAutoX": 1, "iBgm": 1, "iSound": 1},
             "string": {"sClearInfo": ",".join(["1"] * 14 + ["0"] * 266)}}


def read_rgba_png(path):
    """Rows of (r, g, b, a) of an 8-bit RGBA PNG without interlacing, top row first."""
    data = open(path, "rb").read()
    pos, chunks = 8, {}
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + length])
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: only 8-bit RGBA without interlacing is read here")
    raw, stride, rows, previous = zlib.decompress(b"".join(chunks[b"IDAT"])), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def solution_taps():
    """Taps on every picture cell of the stage, on the board as play_screen.json lays it out."""
    assets = os.path.join(ROOT, "assets")
    record = json.load(open(os.path.join(assets, "JsonFiles", "Chapter", f"chapter{CHAPTER:02d}.json")))
    stage = record["stages"][STAGE - 1]
    atlas = read_rgba_png(os.path.join(assets, "atlas.png"))
    x0, y0, w, h = stage["x"], stage["y"], stage["w"], stage["h"]
    cell = 480 / w
    return [f"tap {234 + cell * (c + 0.5):.1f} {410 + cell * (r + 0.5):.1f}"
            for r in range(h) for c in range(w) if atlas[y0 + r][x0 + c][3] == 255]


def run(binary, lang, script, extra, shots, prefs=None):
    with tempfile.TemporaryDirectory() as scratch:
        if prefs:
            os.makedirs(os.path.join(scratch, "data"))
            with open(os.path.join(scratch, "data", "prefs.json"), "w") as f:
                json.dump(prefs, f)
        with open(os.path.join(scratch, "run.txt"), "w") as f:
            f.write(script)
        env = dict(os.environ, TZ="Etc/GMT-12" if extra == "night" else os.environ.get("TZ", "UTC"))
        args = [binary, "--headless", "--lang", lang, "--seed", "7", "--ads", "none", "--data-dir",
                os.path.join(scratch, "data"), "--script", os.path.join(scratch, "run.txt"),
                "--screenshot-dir", OUT]
        if extra == "play":
            args += ["--play", f"{CHAPTER}:{STAGE}"]
        subprocess.run(args, env=env, check=True, stderr=subprocess.DEVNULL)
    for name in shots:
        print(os.path.join(OUT, name + ".png"))


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "ravelune")
    taps = solution_taps()
    half = len(taps) * 3 // 5
    for lang in ("en", "ko"):
        suffix = "" if lang == "en" else "-ko"
        run(binary, lang, f"wait 9\nshot title{suffix}\n", "night", [f"title{suffix}"])
        run(binary, lang, f"wait 8\ntap 384 1012\nwait 3\nshot map{suffix}\n", "map", [f"map{suffix}"], RETURNING)
        script = "wait 6\n" + "\n".join(taps[:half]) + f"\nwait 1\nshot board{suffix}\n" + \
                 "\n".join(taps[half:]) + f"\nwait 4\nshot clear{suffix}\n"
        run(binary, lang, script, "play", [f"board{suffix}", f"clear{suffix}"])


if __name__ == "__main__":
    main()
