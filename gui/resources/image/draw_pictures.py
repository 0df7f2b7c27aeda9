#!/usr/bin/env python3
"""Write the pictures drawn for this program: logo, program name, backgrounds, empty states,
thumbnail placeholder, check boxes, radio buttons, window buttons, loading and live signs.

    gui/resources/image/draw_pictures.py

Pictures that look the same on every theme go to main/, the others to light/ and dark/ with the
same file names, so a theme picks its set by folder. The program name is set in Inter and turned
into outlines (wordmark.py), so no font is needed to draw it. Rewrites image.qrc at the end.
"""
import pathlib

import vendor_icons
import wordmark

HERE = pathlib.Path(__file__).resolve().parent

PALETTE = {
    "light": {
        "bg": "#F3F6FA", "glow": "#2563EB", "glow_opacity": "0.10", "glow2": "#7C9CFF",
        "surface": "#FFFFFF", "surface_alt": "#EEF2F7", "line": "#DCE3EA", "line_strong": "#C4CDD8",
        "text": "#1B2330", "text2": "#5B6676", "accent": "#2563EB", "accent_soft": "#E8F0FF",
        "accent_soft2": "#C9DAFF", "control_border": "#848E9E", "control_fill": "#FFFFFF",
        "disable_fill": "#F1F4F8", "disable_border": "#D5DBE3", "disable_mark": "#A9C1F2",
        "check_fill": "#2563EB", "window_button": "#3A4452", "panel_fill": "#FFFFFF",
        "panel_opacity": "0.72", "music": "#7C3AED",
    },
    "dark": {
        "bg": "#111419", "glow": "#3B7BFF", "glow_opacity": "0.16", "glow2": "#6D5BFF",
        "surface": "#1B1F27", "surface_alt": "#252B35", "line": "#2E3542", "line_strong": "#3A4352",
        "text": "#E6E9EF", "text2": "#A3ACB9", "accent": "#6EA0FF", "accent_soft": "#1E2A44",
        "accent_soft2": "#2C3F66", "control_border": "#7A8494", "control_fill": "#1B1F27",
        "disable_fill": "#20242C", "disable_border": "#363D49", "disable_mark": "#34496F",
        "check_fill": "#3D7BFF", "window_button": "#C9CFD8", "panel_fill": "#1B1F27",
        "panel_opacity": "0.72", "music": "#A78BFA",
    },
}


def svg(w, h, body, view=None):
    view = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{view}">\n'
            + body.strip() + "\n</svg>\n")


def logo_mark(x, y, size, gid="mark"):
    """The program's mark: a rounded blue square holding a downward play triangle over a bar."""
    k = size / 64
    return f"""
<defs>
<linearGradient id="{gid}" x1="{x}" y1="{y}" x2="{x + size}" y2="{y + size}" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#4F8CFF"/>
<stop offset="1" stop-color="#1F4FD8"/>
</linearGradient>
</defs>
<g transform="translate({x} {y}) scale({k:.5f})">
<rect x="2" y="2" width="60" height="60" rx="15" fill="url(#{gid})"/>
<path d="M17.5 17h29c2.4 0 3.8 2.7 2.4 4.6l-14.5 19.9c-1.2 1.6-3.6 1.6-4.8 0l-14.5-19.9c-1.4-1.9 0-4.6 2.4-4.6z" fill="#FFFFFF"/>
<rect x="17" y="46" width="30" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.85"/>
</g>"""


def logo():
    return svg(64, 64, logo_mark(0, 0, 64, "bg"))


def app_name(c):
    name, _ = wordmark.outline("SemiBold", 20, 66, 64, "Valdrin", -0.2)
    tag, _ = wordmark.outline("Medium", 12.5, 66, 82, "Video Downloader")
    return svg(216, 150, logo_mark(20, 46, 38) + f"""
<path d="{name}" fill="{c['text']}"/>
<path d="{tag}" fill="{c['text2']}"/>""")


def main_bg(c):
    return svg(1180, 767, f"""
<defs>
<radialGradient id="g1" cx="140" cy="60" r="520" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{c['glow']}" stop-opacity="{c['glow_opacity']}"/>
<stop offset="1" stop-color="{c['glow']}" stop-opacity="0"/>
</radialGradient>
<radialGradient id="g2" cx="1120" cy="760" r="560" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{c['glow2']}" stop-opacity="{c['glow_opacity']}"/>
<stop offset="1" stop-color="{c['glow2']}" stop-opacity="0"/>
</radialGradient>
</defs>
<rect width="1180" height="767" fill="{c['bg']}"/>
<rect width="1180" height="767" fill="url(#g1)"/>
<rect width="1180" height="767" fill="url(#g2)"/>""")


def splash_bg(c):
    # Rounded like the splash window; the logo, the name and the tag line are drawn over it.
    # The rings stay clear of the rounded corners (QtSvg has no clip paths).
    return svg(680, 397, f"""
<defs>
<linearGradient id="base" x1="0" y1="0" x2="680" y2="397" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{c['surface']}"/>
<stop offset="1" stop-color="{c['bg']}"/>
</linearGradient>
<radialGradient id="glow" cx="600" cy="60" r="420" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{c['glow']}" stop-opacity="{float(c['glow_opacity']) * 1.8:.2f}"/>
<stop offset="1" stop-color="{c['glow']}" stop-opacity="0"/>
</radialGradient>
<radialGradient id="glow2" cx="40" cy="400" r="360" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{c['glow2']}" stop-opacity="{c['glow_opacity']}"/>
<stop offset="1" stop-color="{c['glow2']}" stop-opacity="0"/>
</radialGradient>
</defs>
<rect width="680" height="397" rx="12" fill="url(#base)"/>
<rect width="680" height="397" rx="12" fill="url(#glow)"/>
<rect width="680" height="397" rx="12" fill="url(#glow2)"/>
<g fill="none" stroke="{c['glow']}" stroke-width="1.5">
<circle cx="620" cy="330" r="110" stroke-opacity="0.10"/>
<circle cx="620" cy="330" r="170" stroke-opacity="0.08"/>
<circle cx="620" cy="330" r="230" stroke-opacity="0.06"/>
<circle cx="620" cy="330" r="290" stroke-opacity="0.04"/>
</g>
<rect x="0.5" y="0.5" width="679" height="396" rx="11.5" fill="none" stroke="{c['line']}"/>""")


def empty_panel(c, hover=False):
    stroke = c["accent"] if hover else c["line_strong"]
    fill = c["accent_soft"] if hover else c["panel_fill"]
    return svg(440, 320, f"""
<rect x="1" y="1" width="438" height="318" rx="16" fill="{fill}" fill-opacity="{c['panel_opacity']}" stroke="{stroke}" stroke-width="1.5" stroke-dasharray="6 5"/>""")


def empty_downloading(c):
    # A video card with a download badge.
    return svg(120, 96, f"""
<ellipse cx="60" cy="88" rx="40" ry="4" fill="{c['text2']}" fill-opacity="0.12"/>
<rect x="14" y="14" width="80" height="58" rx="10" fill="{c['surface']}" stroke="{c['line_strong']}" stroke-width="1.5"/>
<rect x="14.75" y="14.75" width="78.5" height="12" rx="9.25" fill="{c['surface_alt']}"/>
<rect x="14.75" y="22" width="78.5" height="5" fill="{c['surface_alt']}"/>
<circle cx="23" cy="21" r="2" fill="{c['line_strong']}"/>
<circle cx="30" cy="21" r="2" fill="{c['line_strong']}"/>
<circle cx="37" cy="21" r="2" fill="{c['line_strong']}"/>
<rect x="24" y="34" width="60" height="30" rx="6" fill="{c['accent_soft']}"/>
<path d="M50 42.5v13a1 1 0 0 0 1.5 .85l10.5 -6.5a1 1 0 0 0 0 -1.7l-10.5 -6.5a1 1 0 0 0 -1.5 .85z" fill="{c['accent']}"/>
<circle cx="92" cy="68" r="15" fill="{c['accent']}"/>
<circle cx="92" cy="68" r="15" fill="none" stroke="{c['surface']}" stroke-width="3"/>
<path d="M92 61v13M86.5 69l5.5 5.5l5.5 -5.5" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M104 18l1.2 3.3l3.3 1.2l-3.3 1.2l-1.2 3.3l-1.2 -3.3l-3.3 -1.2l3.3 -1.2z" fill="{c['accent']}" fill-opacity="0.6"/>
<circle cx="8" cy="40" r="2.5" fill="{c['accent']}" fill-opacity="0.35"/>""")


def empty_converting(c):
    # A film card with a music badge.
    holes = "".join(f'<rect x="{x}" y="{y}" width="5" height="4" rx="1" fill="{c["surface"]}"/>'
                    for x in (22, 81) for y in (24, 33, 42, 51, 60))
    return svg(120, 96, f"""
<ellipse cx="60" cy="88" rx="40" ry="4" fill="{c['text2']}" fill-opacity="0.12"/>
<rect x="16" y="16" width="76" height="56" rx="10" fill="{c['surface_alt']}" stroke="{c['line_strong']}" stroke-width="1.5"/>
{holes}
<rect x="32" y="24" width="44" height="40" rx="5" fill="{c['accent_soft']}"/>
<path d="M49 36.5v15a1 1 0 0 0 1.5 .85l12 -7.5a1 1 0 0 0 0 -1.7l-12 -7.5a1 1 0 0 0 -1.5 .85z" fill="{c['accent']}"/>
<circle cx="92" cy="68" r="15" fill="{c['music']}"/>
<circle cx="92" cy="68" r="15" fill="none" stroke="{c['surface']}" stroke-width="3"/>
<path d="M89.5 73.5v-11l8 -2v11" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="87.5" cy="73.5" r="2.5" fill="#FFFFFF"/>
<circle cx="95.5" cy="71.5" r="2.5" fill="#FFFFFF"/>
<path d="M104 18l1.2 3.3l3.3 1.2l-3.3 1.2l-1.2 3.3l-1.2 -3.3l-3.3 -1.2l3.3 -1.2z" fill="{c['music']}" fill-opacity="0.6"/>
<circle cx="8" cy="40" r="2.5" fill="{c['accent']}" fill-opacity="0.35"/>""")


def empty_finished(c):
    # An empty tray.
    return svg(108, 108, f"""
<circle cx="54" cy="52" r="44" fill="{c['accent_soft']}"/>
<ellipse cx="54" cy="92" rx="30" ry="3.5" fill="{c['text2']}" fill-opacity="0.12"/>
<rect x="36" y="24" width="36" height="34" rx="4" fill="{c['surface']}" stroke="{c['line_strong']}" stroke-width="1.5"/>
<path d="M43 34h22M43 41h16" stroke="{c['line_strong']}" stroke-width="2" stroke-linecap="round"/>
<path d="M26 56l8 -12h40l8 12v18a6 6 0 0 1 -6 6h-44a6 6 0 0 1 -6 -6z" fill="{c['surface']}" stroke="{c['line_strong']}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M26.75 56h16.25l3 6h16l3 -6h16.25v18a5.25 5.25 0 0 1 -5.25 5.25h-44a5.25 5.25 0 0 1 -5.25 -5.25z" fill="{c['accent']}" fill-opacity="0.14"/>
<path d="M26 56h17l3 6h16l3 -6h17" fill="none" stroke="{c['accent']}" stroke-width="1.5" stroke-linejoin="round"/>""")


def thumb_placeholder(c):
    return svg(98, 64, f"""
<rect width="98" height="64" rx="8" fill="{c['surface_alt']}"/>
<rect x="0.5" y="0.5" width="97" height="63" rx="7.5" fill="none" stroke="{c['line']}"/>
<circle cx="49" cy="32" r="13" fill="{c['surface']}" fill-opacity="0.9"/>
<path d="M45.5 26.5v11a1 1 0 0 0 1.5 .85l8.8 -5.5a1 1 0 0 0 0 -1.7l-8.8 -5.5a1 1 0 0 0 -1.5 .85z" fill="{c['text2']}"/>""")


CHECK = "M4.5 8.2l2.4 2.4l4.6 -4.8"


def checkbox(c, kind, state):
    """16 x 16 check box: kind unchecked / checked / half, state normal / hover / disable."""
    if kind == "unchecked":
        fill = c["disable_fill"] if state == "disable" else c["control_fill"]
        stroke = {"normal": c["control_border"], "hover": c["accent"],
                  "disable": c["disable_border"]}[state]
        return svg(16, 16, f'<rect x="0.75" y="0.75" width="14.5" height="14.5" rx="3.25" '
                           f'fill="{fill}" stroke="{stroke}" stroke-width="1.5"/>')
    fill = c["disable_mark"] if state == "disable" else c["check_fill"]
    mark = (f'<path d="{CHECK}" fill="none" stroke="#FFFFFF" stroke-width="1.8" '
            f'stroke-linecap="round" stroke-linejoin="round"/>' if kind == "checked" else
            '<rect x="4" y="7.1" width="8" height="1.8" rx="0.9" fill="#FFFFFF"/>')
    return svg(16, 16, f'<rect width="16" height="16" rx="4" fill="{fill}"/>\n{mark}')


def radio(c, kind, state):
    if kind == "unchecked":
        fill = c["disable_fill"] if state == "disable" else c["control_fill"]
        stroke = {"normal": c["control_border"], "hover": c["accent"],
                  "disable": c["disable_border"]}[state]
        return svg(16, 16, f'<circle cx="8" cy="8" r="7.25" fill="{fill}" stroke="{stroke}" '
                           f'stroke-width="1.5"/>')
    fill = c["disable_mark"] if state == "disable" else c["check_fill"]
    return svg(16, 16, f'<circle cx="8" cy="8" r="8" fill="{fill}"/>\n'
                       f'<circle cx="8" cy="8" r="3" fill="#FFFFFF"/>')


def window_button(kind, colour):
    """20 x 20 window buttons, 1 px lines on the pixel grid (2 px at 2x)."""
    body = {
        "minimise": '<path d="M5 10.5h10"/>',
        "maximise": '<rect x="5.5" y="5.5" width="9" height="9" rx="1.5"/>',
        "restore": '<rect x="5.5" y="7.5" width="7" height="7" rx="1.5"/>\n'
                   '<path d="M7.5 5.5h5.5a1.5 1.5 0 0 1 1.5 1.5v5.5"/>',
        "close": '<path d="M5.5 5.5l9 9M14.5 5.5l-9 9"/>',
    }[kind]
    return svg(20, 20, f'<g fill="none" stroke="{colour}" stroke-width="1" stroke-linecap="round" '
                       f'stroke-linejoin="round">\n{body}\n</g>')


def loading(colour, track_opacity):
    """Loading sign: a track and a quarter arc, turned by the widget that shows it."""
    return svg(48, 48, f"""
<circle cx="24" cy="24" r="20" fill="none" stroke="{colour}" stroke-opacity="{track_opacity}" stroke-width="4"/>
<path d="M24 4a20 20 0 0 1 20 20" fill="none" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>""")


def live():
    """Live sign: a red dot with two waves each side; the waves can be faded by the widget."""
    return svg(20, 16, """
<circle cx="10" cy="8" r="2.5" fill="#EF4444"/>
<g fill="none" stroke="#EF4444" stroke-width="1.5" stroke-linecap="round">
<path d="M6.2 4.5a5 5 0 0 0 0 7M13.8 4.5a5 5 0 0 1 0 7"/>
<path d="M3.4 2a8.6 8.6 0 0 0 0 12M16.6 2a8.6 8.6 0 0 1 0 12" stroke-opacity="0.55"/>
</g>""")


def live_track():
    """A glowing red segment that the live animation slides along a 4 px track."""
    return svg(120, 4, """
<defs>
<linearGradient id="s" x1="0" y1="0" x2="120" y2="0" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#EF4444" stop-opacity="0"/>
<stop offset="0.6" stop-color="#EF4444" stop-opacity="0.85"/>
<stop offset="1" stop-color="#EF4444"/>
</linearGradient>
</defs>
<rect width="120" height="4" rx="2" fill="url(#s)"/>""")


def update_new():
    """The About page's 'new version' picture: an arrow rising out of a soft badge."""
    return svg(120, 120, """
<defs>
<linearGradient id="b" x1="30" y1="20" x2="90" y2="100" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#4F8CFF"/>
<stop offset="1" stop-color="#1F4FD8"/>
</linearGradient>
</defs>
<circle cx="60" cy="60" r="54" fill="#3F80FF" fill-opacity="0.12"/>
<circle cx="60" cy="60" r="38" fill="url(#b)"/>
<path d="M60 78v-34M46 57l14 -14l14 14" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M99 20l1.6 4.4l4.4 1.6l-4.4 1.6l-1.6 4.4l-1.6 -4.4l-4.4 -1.6l4.4 -1.6z" fill="#3F80FF"/>
<path d="M18 88l1.1 3l3 1.1l-3 1.1l-1.1 3l-1.1 -3l-3 -1.1l3 -1.1z" fill="#3F80FF" fill-opacity="0.7"/>""")


def update_latest():
    """The About page's 'up to date' picture: a check in a green badge."""
    return svg(120, 120, """
<defs>
<linearGradient id="b" x1="30" y1="20" x2="90" y2="100" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#34D399"/>
<stop offset="1" stop-color="#059669"/>
</linearGradient>
</defs>
<circle cx="60" cy="60" r="54" fill="#10B981" fill-opacity="0.12"/>
<circle cx="60" cy="60" r="38" fill="url(#b)"/>
<path d="M44 61l11 11l21 -23" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M99 20l1.6 4.4l4.4 1.6l-4.4 1.6l-1.6 4.4l-1.6 -4.4l-4.4 -1.6l4.4 -1.6z" fill="#10B981"/>
<path d="M18 88l1.1 3l3 1.1l-3 1.1l-1.1 3l-1.1 -3l-3 -1.1l3 -1.1z" fill="#10B981" fill-opacity="0.7"/>""")


def write(rel, text):
    path = HERE / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    write("main/logo.svg", logo())
    write("main/loading_white.svg", loading("#FFFFFF", "0.25"))
    write("main/live.svg", live())
    write("main/live_track.svg", live_track())
    write("main/update_new.svg", update_new())
    write("main/update_latest.svg", update_latest())
    for theme, c in PALETTE.items():
        write(f"{theme}/picture/app_name.svg", app_name(c))
        write(f"{theme}/picture/main_bg.svg", main_bg(c))
        write(f"{theme}/picture/splash_bg.svg", splash_bg(c))
        write(f"{theme}/picture/empty_panel.svg", empty_panel(c))
        write(f"{theme}/picture/empty_panel_hover.svg", empty_panel(c, hover=True))
        write(f"{theme}/picture/empty_downloading.svg", empty_downloading(c))
        write(f"{theme}/picture/empty_converting.svg", empty_converting(c))
        write(f"{theme}/picture/empty_finished.svg", empty_finished(c))
        write(f"{theme}/picture/thumb_placeholder.svg", thumb_placeholder(c))
        write(f"{theme}/picture/loading.svg", loading(c["accent"], "0.18"))
        for kind in ("unchecked", "checked", "half"):
            for state in (("normal", "hover", "disable") if kind == "unchecked"
                          else ("normal", "disable")):
                suffix = "" if state == "normal" else f"_{state}"
                write(f"{theme}/control/checkbox_{kind}{suffix}.svg", checkbox(c, kind, state))
                if kind != "half":
                    write(f"{theme}/control/radio_{kind}{suffix}.svg", radio(c, kind, state))
        for kind in ("minimise", "maximise", "restore", "close"):
            write(f"{theme}/toolbar/{kind}.svg", window_button(kind, c["window_button"]))
            write(f"{theme}/toolbar/{kind}_hover.svg", window_button(kind, c["text"]))
        write(f"{theme}/toolbar/close_white.svg", window_button("close", "#FFFFFF"))
    print(f"image.qrc lists {vendor_icons.write_qrc()} files")


if __name__ == "__main__":
    main()
