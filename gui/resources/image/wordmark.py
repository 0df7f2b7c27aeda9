#!/usr/bin/env python3
"""Print text set in Inter as one SVG path (outlines, so it renders the same with every SVG
renderer and needs no font at run time).

    wordmark.py WEIGHT SIZE X BASELINE TEXT [TRACKING]

WEIGHT is an Inter file name part (SemiBold, Medium ...), SIZE the font size in px, X and BASELINE
where the text starts, TRACKING extra space between letters in px. Prints the path's d attribute
and, on stderr, the width the text takes. Needs Debian's fonts-inter, libharfbuzz-bin
(hb-shape, for kerning) and python3-fonttools.
"""
import json
import subprocess
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


def outline(weight, size, x, baseline, text, tracking=0.0):
    path = f"/usr/share/fonts/opentype/inter/Inter-{weight}.otf"
    font = TTFont(path)
    upem = font["head"].unitsPerEm
    glyphs = font.getGlyphSet()
    shaped = json.loads(subprocess.run(
        ["hb-shape", "--output-format=json", f"--font-size={upem}", path, text],
        check=True, capture_output=True, text=True).stdout)
    scale = size / upem
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
    cursor = x
    for g in shaped:
        dx = cursor + g["dx"] * scale
        glyphs[g["g"]].draw(TransformPen(pen, (scale, 0, 0, -scale, dx, baseline - g["dy"] * scale)))
        cursor += g["ax"] * scale + tracking
    return pen.getCommands(), cursor - tracking - x


if __name__ == "__main__":
    d, width = outline(sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]),
                       sys.argv[5], float(sys.argv[6]) if len(sys.argv) > 6 else 0.0)
    print(d)
    print(f"width {width:.2f}", file=sys.stderr)
