#!/usr/bin/env python3
"""Copy the Tabler icons the window uses into icon/ folders, one tinted copy per theme and state.

QtSvg draws `currentColor` as black and colour overlays do not render on the software scene
graph, so every colour an icon appears in is baked into its own file:

    <theme>/icon/<name>.svg           normal colour (or the icon's own colour for status icons)
    <theme>/icon/<name>_<state>.svg   hover, accent (pressed / selected), disable, white, danger

Run by hand when the list changes (needs npm and network access to the npm registry):

    gui/resources/image/vendor_icons.py            # packs @tabler/icons@VERSION into a temp dir
    gui/resources/image/vendor_icons.py DIR        # uses an unpacked package in DIR

It also rewrites image.qrc from the files present under this folder.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

VERSION = "3.57.0"
HERE = pathlib.Path(__file__).resolve().parent

# Colour of each state per theme. Text and icon colours are kept in step with themes/<Theme>/.
COLOURS = {
    "light": {
        "normal": "#5B6676", "hover": "#1B2330", "accent": "#2563EB", "disable": "#B4BCC8",
        "white": "#FFFFFF", "danger": "#DC2626", "success": "#16A34A",
        "toast_info": "#2563EB", "toast_error": "#DC2626",
    },
    "dark": {
        "normal": "#A3ACB9", "hover": "#F1F3F6", "accent": "#6EA0FF", "disable": "#4A5261",
        "white": "#FFFFFF", "danger": "#F87171", "success": "#4ADE80",
        # The toast keeps its pastel background in both themes, so its icons keep their colours.
        "toast_info": "#2563EB", "toast_error": "#DC2626",
    },
}

# name in our tree: (Tabler file, states). The first state is written without a suffix.
ICONS = {
    "nav_downloader": ("outline/download", ["normal", "hover", "accent"]),
    "nav_video2mp3": ("outline/music", ["normal", "hover", "accent"]),
    "settings": ("outline/settings", ["normal", "hover", "accent", "disable"]),
    "info": ("outline/info-circle", ["normal", "hover", "accent"]),
    "shutdown": ("outline/power", ["normal", "hover", "accent"]),
    "arrow_right": ("outline/chevron-right", ["normal", "hover", "accent"]),
    "arrow_down": ("outline/chevron-down", ["normal", "hover", "accent", "disable"]),
    "arrow_up": ("outline/chevron-up", ["normal", "hover", "accent"]),
    "close": ("outline/x", ["normal", "hover", "disable"]),
    "folder": ("outline/folder", ["normal", "hover", "accent", "disable"]),
    "folder_open": ("outline/folder-open", ["normal", "hover", "accent", "white"]),
    "edit": ("outline/pencil", ["normal", "hover", "accent", "disable"]),
    "delete": ("outline/trash", ["normal", "danger", "disable", "white"]),
    "play": ("filled/player-play", ["normal", "hover", "accent", "white"]),
    "pause": ("outline/player-pause", ["normal", "hover", "accent", "disable", "white"]),
    "resume": ("outline/player-play", ["normal", "hover", "accent", "disable", "white"]),
    "stop": ("outline/player-stop", ["normal", "hover", "accent", "disable", "white"]),
    "paste": ("outline/clipboard-text", ["normal", "hover", "accent", "white"]),
    "add_files": ("outline/file-plus", ["normal", "hover", "accent", "white"]),
    "plus": ("outline/plus", ["normal", "hover", "accent", "white"]),
    "check": ("outline/check", ["normal", "hover", "accent", "white"]),
    "download": ("outline/download", ["normal", "hover", "accent", "white"]),
    "refresh": ("outline/refresh", ["normal", "hover", "accent", "white"]),
    "external_link": ("outline/external-link", ["normal", "accent", "white"]),
    "link": ("outline/link", ["normal", "accent"]),
    "clock": ("outline/clock", ["normal"]),
    "calendar": ("outline/calendar", ["normal"]),
    "size": ("outline/database", ["normal"]),
    "bitrate": ("outline/gauge", ["normal"]),
    "sample_rate": ("outline/wave-sine", ["normal"]),
    "volume": ("outline/volume", ["normal"]),
    "language": ("outline/world", ["normal"]),
    "subtitles": ("outline/badge-cc", ["normal"]),
    "thumbnail": ("outline/photo", ["normal"]),
    "playlist": ("outline/playlist", ["normal"]),
    "alert": ("outline/alert-circle", ["danger"]),
    "status_error": ("filled/alert-circle", ["danger"]),
    "status_success": ("filled/circle-check", ["success"]),
    "status_info": ("filled/info-circle", ["accent"]),
    "status_waiting": ("outline/clock-pause", ["normal"]),
    "toast_info": ("filled/info-circle", ["toast_info"]),
    "toast_error": ("filled/alert-circle", ["toast_error"]),
}

# Outline icons are drawn a little lighter than Tabler's 2 px so that 16 and 20 px icons match
# the weight of 13-14 px text.
STROKE_WIDTH = "1.75"


def fetch(tmp):
    subprocess.run(["npm", "pack", f"@tabler/icons@{VERSION}"], cwd=tmp, check=True,
                   stdout=subprocess.DEVNULL)
    with tarfile.open(next(pathlib.Path(tmp).glob("tabler-icons-*.tgz"))) as tar:
        tar.extractall(tmp, filter="data")
    return pathlib.Path(tmp) / "package"


def tint(svg, colour, outline):
    svg = re.sub(r'\s*class="[^"]*"', "", svg)
    svg = re.sub(r'<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*/>\s*', "", svg)
    if outline:
        svg = svg.replace('stroke-width="2"', f'stroke-width="{STROKE_WIDTH}"')
    svg = svg.replace("currentColor", colour)
    # One line per element keeps the files small and their diffs readable.
    svg = re.sub(r"\s*\n\s*", " ", svg).replace("> <", ">\n<").replace(" >", ">")
    return svg.strip() + "\n"


def write_qrc():
    files = sorted(p.relative_to(HERE).as_posix() for p in HERE.rglob("*")
                   if p.is_file() and p.suffix in (".svg", ".png"))
    lines = ["<RCC>", '    <qresource prefix="/image">']
    lines += [f"        <file>{f}</file>" for f in files]
    lines += ["    </qresource>", "</RCC>", ""]
    (HERE / "image.qrc").write_text("\n".join(lines))
    return len(files)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        pkg = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else fetch(tmp)
        version = re.search(r'"version":\s*"([^"]+)"', (pkg / "package.json").read_text()).group(1)
        if version != VERSION:
            sys.exit(f"expected @tabler/icons {VERSION}, found {version}")
        for theme, colours in COLOURS.items():
            out = HERE / theme / "icon"
            shutil.rmtree(out, ignore_errors=True)
            out.mkdir(parents=True)
            for name, (source, states) in ICONS.items():
                svg = (pkg / "icons" / f"{source}.svg").read_text()
                for i, state in enumerate(states):
                    suffix = "" if i == 0 else f"_{state}"
                    (out / f"{name}{suffix}.svg").write_text(
                        tint(svg, colours[state], source.startswith("outline/")))
        shutil.copy(pkg / "LICENSE", HERE / "LICENSE.tabler-icons")
    print(f"image.qrc lists {write_qrc()} files")


if __name__ == "__main__":
    main()
