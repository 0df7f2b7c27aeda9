#!/usr/bin/env python3
"""Check the Light and Dark themes and the pictures they name.

    gui/resources/themes/check_themes.py [-v]

Fails (exit 1) when
- a theme file has a line that is neither a section, a key=value pair nor a comment, or gives one
  key of a section two different values (a line-by-line merge of two branches can leave a key in
  the wrong section; a section repeated with the same values, as such merges also leave, is fine);
- a colour is not #RRGGBB or #AARRGGBB;
- the two themes do not define the same groups and states;
- a group is missing from GROUPS.md (one listed there but not defined is only noted);
- a picture named by a theme is not a file of image/ listed in image/image.qrc;
- a file of image/ is missing from image/image.qrc or from image/ORIGINS.md;
- an SVG is not well-formed or uses an element Qt's SVG renderer ignores (it draws SVG Tiny 1.2:
  no clip paths, masks, filters, patterns, style sheets or embedded HTML);
- a text (any state but disable) has less than 4.5:1 contrast against what it is drawn on
  (the "On" column of GROUPS.md, followed down to the window colour, transparency blended).
With -v it prints every contrast figure.
"""
import fnmatch
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
IMAGE = HERE.parent / "image"
THEMES = ("Light", "Dark")
CLASSES = ("WRectangle", "WImage", "WTextView", "WTextField", "WLinearGradient")
STATES = ("hover", "press", "disable")
MIN_CONTRAST = 4.5
COLOUR_KEYS = re.compile(r"(^|\.)color$|Color$")

errors = []


def error(msg):
    errors.append(msg)


def parse_ini(path):
    sections, current = {}, None
    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1].strip(), {})
            continue
        if "=" not in line or current is None:
            error(f"{path.relative_to(HERE)}:{n}: not a key=value line in a section: {raw!r}")
            continue
        key, value = (s.strip() for s in line.split("=", 1))
        value = value.split(";", 1)[0].strip()
        if key in current and current[key] != value:
            error(f"{path.relative_to(HERE)}:{n}: {key} set twice in one section, to different values")
        if COLOUR_KEYS.search(key) and not re.fullmatch(r"#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})", value):
            error(f"{path.relative_to(HERE)}:{n}: {key}={value} is not a colour")
        current[key] = value
    return sections


def rgba(value, opacity=1.0):
    h = value.lstrip("#")
    a = int(h[:2], 16) / 255 if len(h) == 8 else 1.0
    h = h[-6:]
    return [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [a * opacity]


def over(top, bottom):
    a = top[3]
    return [top[i] * a + bottom[i] * (1 - a) for i in range(3)] + [1.0]


def luminance(c):
    lin = [x / 12.92 if x <= 0.03928 else ((x + 0.055) / 1.055) ** 2.4 for x in c[:3]]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def read_groups_md():
    rows = {}
    for line in (HERE / "GROUPS.md").read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 6 or not cells[0].startswith("`"):
            continue
        rows[(cells[1], cells[0].strip("`"))] = cells[5].strip("`")
    return rows


def main():
    verbose = "-v" in sys.argv
    themes = {t: {c: parse_ini(HERE / t / f"{c}.ini") for c in CLASSES} for t in THEMES}
    for t in THEMES:
        main_ini = HERE / t / "main.ini"
        if main_ini.exists():
            controls = parse_ini(main_ini).get("CONTROLS", {})
            for c in CLASSES:
                if controls.get(c) != f"{c}.ini":
                    error(f"{t}/main.ini: [CONTROLS] {c} should name {c}.ini")

    def groups(t, c):
        return {s for s in themes[t][c] if s != "GENERAL"}

    for c in CLASSES:
        light, dark = groups("Light", c), groups("Dark", c)
        for s in sorted(light - dark):
            error(f"Dark/{c}.ini lacks [{s}]")
        for s in sorted(dark - light):
            error(f"Light/{c}.ini lacks [{s}]")

    documented = read_groups_md()
    defined = {(c, s.split(":")[0]) for t in THEMES for c in CLASSES for s in groups(t, c)}
    for c, g in sorted(defined - documented.keys()):
        error(f"GROUPS.md does not list {c} group {g}")
    for c, g in sorted(documented.keys() - defined):
        if verbose:
            print(f"note: GROUPS.md lists {c} group {g}, which no theme defines yet")

    # Pictures.
    qrc = ET.parse(IMAGE / "image.qrc").getroot()
    listed = {f.text for r in qrc.iter("qresource") if r.get("prefix") == "/image" for f in r.iter("file")}
    files = {p.relative_to(IMAGE).as_posix() for p in IMAGE.rglob("*")
             if p.is_file() and p.suffix in (".svg", ".png")}
    for f in sorted(files - listed):
        error(f"image/image.qrc does not list {f}")
    for f in sorted(listed - files):
        error(f"image/image.qrc lists {f}, which does not exist")
    unsupported = {"clipPath", "mask", "filter", "pattern", "style", "foreignObject", "symbol", "marker"}
    for f in sorted(files):
        if not f.endswith(".svg"):
            continue
        try:
            root = ET.parse(IMAGE / f).getroot()
        except ET.ParseError as e:
            error(f"image/{f}: {e}")
            continue
        for el in root.iter():
            tag = el.tag.split("}")[-1]
            if tag in unsupported or any(a.endswith("clip-path") or a == "mask" or a == "filter"
                                         for a in el.attrib):
                error(f"image/{f}: <{tag}> or its attributes are not drawn by Qt's SVG renderer")
                break
    patterns = re.findall(r"`([^`]+\.(?:svg|png))`", (IMAGE / "ORIGINS.md").read_text(encoding="utf-8"))
    for f in sorted(files):
        if not any(fnmatch.fnmatchcase(f, p) for p in patterns):
            error(f"image/ORIGINS.md does not say where {f} comes from")
    for t in THEMES:
        for sec, keys in themes[t]["WImage"].items():
            src = keys.get("source")
            if src is None:
                continue
            if not src.startswith("qrc:/image/") or src[len("qrc:/image/"):] not in listed:
                error(f"{t}/WImage.ini [{sec}]: {src} is not a listed picture")

    # Contrast.
    def value(t, c, group, state, key):
        sections = themes[t][c]
        for sec in ((f"{group}:{state}",) if state != "normal" else ()) + (group, "GENERAL"):
            if key in sections.get(sec, {}):
                return sections[sec][key]
        return None

    def background(t, group, state, depth=0):
        """Opaque colour of a rectangle group in a state, laid over what it sits on."""
        if depth > 10 or group == "":
            return rgba(value(t, "WRectangle", "window_bg", "normal", "color") or "#FFFFFF")
        colour = value(t, "WRectangle", group, state, "color")
        if colour is None:
            error(f"{t}: background group {group} has no colour")
            return [1.0, 1.0, 1.0, 1.0]
        opacity = float(value(t, "WRectangle", group, state, "opacity") or 1)
        below = documented.get(("WRectangle", group), "")
        base = background(t, below, state if below else "normal", depth + 1) if below != group else \
            rgba("#FFFFFF")
        return over(rgba(colour, opacity), base)

    figures = []
    for t in THEMES:
        for c, key in (("WTextView", "color"), ("WTextField", "textColor")):
            for sec in sorted(themes[t][c]):
                if sec == "GENERAL":
                    continue
                group, _, state = sec.partition(":")
                state = state or "normal"
                if state == "disable":
                    continue
                on = documented.get((c, group), "")
                if not on:
                    error(f"GROUPS.md: {c} group {group} does not say what it is drawn on")
                    continue
                fg = value(t, c, group, state, key)
                opacity = float(value(t, c, group, state, "opacity" if c == "WTextView" else "textOpacity") or 1)
                bg = background(t, on, state)
                if c == "WTextField":
                    fill = value(t, c, group, state, "backgroundColor") or "#00000000"
                    bg = over(rgba(fill, float(value(t, c, group, state, "backgroundOpacity") or 1)), bg)
                ratio = contrast(over(rgba(fg, opacity), bg), bg)
                figures.append((t, sec, on, fg, ratio))
                if ratio < MIN_CONTRAST:
                    error(f"{t}: [{sec}] {fg} on {on} has contrast {ratio:.2f}, below {MIN_CONTRAST}")
    if verbose:
        for t, sec, on, fg, ratio in figures:
            print(f"{t:5} {sec:32} {fg:9} on {on:26} {ratio:5.2f}")
    for t in THEMES:
        ratios = [f[4] for f in figures if f[0] == t]
        if ratios:
            print(f"{t}: {len(ratios)} text colours checked, lowest contrast {min(ratios):.2f}")
    for e in errors:
        print("error:", e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
