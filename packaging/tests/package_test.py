#!/usr/bin/env python3
"""Checks of the Debian package: build it with CPack, look at what it installs, start it.

  build     builds the .deb into WORK with cpack and extracts it into WORK/root (dpkg-deb -x)
  contents  the files, links, desktop entry, icons, metainfo and Depends of the extracted package
  start     starts the installed window headless from the PATH and waits for the port of the
            tovmar it starts from its own folder, then stops it with SIGTERM
  window-class  the same window on a virtual X display: its window class is the one the
            desktop entry names

Every step works inside WORK only.
"""
import argparse
import json
import os
import pathlib
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

APP_ID = "example.orlaxis.ValdrinVideoDownloader"
PACKAGE = "valdrin-video-downloader"
PRIVATE = "usr/lib/valdrin-video-downloader"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
TOOLS = ["yt-dlp", "ffmpeg", "ffprobe"]
# Where the window puts the server's data (AppDataLocation of organisation and program name).
DATA_FOLDER = ".local/share/Orlaxis/Valdrin Video Downloader"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message)
    return condition


def finish():
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def wait_for(predicate, timeout, step=0.05):
    """Polls predicate until it returns a true value or timeout seconds pass."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


# ---- build -------------------------------------------------------------------------------------


def build(opts):
    work = pathlib.Path(opts.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    (work / "cpack").mkdir(parents=True)
    made = run([opts.cpack, "-G", "DEB", "--config", opts.config, "-B", str(work / "cpack")])
    if made.returncode != 0:
        print(made.stdout + made.stderr)
        sys.exit("cpack failed")
    debs = sorted((work / "cpack").glob("*.deb"))
    if len(debs) != 1:
        sys.exit("expected one .deb, found %s" % [d.name for d in debs])
    root = work / "root"
    root.mkdir()
    extracted = run(["dpkg-deb", "-x", str(debs[0]), str(root)])
    if extracted.returncode != 0:
        sys.exit("dpkg-deb -x failed: " + extracted.stderr)
    control = run(["dpkg-deb", "-f", str(debs[0])])
    (work / "control").write_text(control.stdout)
    listing = run(["dpkg-deb", "-c", str(debs[0])])
    (work / "listing").write_text(listing.stdout)
    print("built and extracted " + debs[0].name)


# ---- contents ----------------------------------------------------------------------------------


def parse_control(text):
    fields, key = {}, None
    for line in text.splitlines():
        if line[:1] in (" ", "\t") and key:
            fields[key] += "\n" + line.strip()
        elif ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def dependency_names(depends):
    """Package names of a Depends field; every alternative of an "a | b" group counts."""
    names = set()
    for group in depends.split(","):
        for alternative in group.split("|"):
            name = re.sub(r"\(.*?\)|\[.*?\]|:any", "", alternative).strip()
            if name:
                names.add(name)
    return names


def owning_package(path):
    """The Debian package that ships path (tried with and without the /usr prefix)."""
    candidates = [path]
    if path.startswith("/usr/"):
        candidates.append(path[4:])
    else:
        candidates.append("/usr" + path)
    for candidate in candidates:
        found = run(["dpkg-query", "-S", candidate])
        if found.returncode == 0:
            return found.stdout.split(":", 1)[0].strip()
    return None


def desktop_entry(path):
    entry, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line.strip("[]")
        elif "=" in line and group == "Desktop Entry":
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


def png_size(path):
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def needed_libraries(elf):
    dynamic = run(["readelf", "-d", str(elf)]).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic)


def library_path(soname):
    for line in run(["ldconfig", "-p"]).stdout.splitlines():
        match = re.match(r"\s*(\S+) \((.*?)\) => (\S+)", line)
        if match and match.group(1) == soname and "x86-64" in match.group(2):
            return match.group(3)
    return None


def qml_module_dirs(qml_root, module, version):
    """The folders Qt's QML engine tries for "import module version", most specific first."""
    path = module.replace(".", "/")
    major, _, minor = version.partition(".")
    return [qml_root / ("%s.%s.%s" % (path, major, minor)), qml_root / ("%s.%s" % (path, major)),
            qml_root / path]


def qml_imports(source):
    """(module, version, file) of every Qt module imported by the window's QML documents."""
    found = []
    for document in sorted((source / "gui" / "qml").rglob("*.qml")):
        for line in document.read_text(encoding="utf-8").splitlines():
            match = re.match(r"\s*import\s+((?:Qt|QtQuick|Qt\w+)[\w.]*)\s+(\d+\.\d+)", line)
            if match:
                found.append((match.group(1), match.group(2), document.name))
    return found


def dlopened_libraries(source):
    names = set()
    for unit in (source / "server" / "src").glob("*.cpp"):
        names.update(re.findall(r'dlopen\("([^"]+)"', unit.read_text(encoding="utf-8")))
    return names


def contents(opts):
    work = pathlib.Path(opts.work).resolve()
    root = work / "root"
    source = pathlib.Path(opts.source)
    control = parse_control((work / "control").read_text())
    depends = dependency_names(control.get("Depends", ""))

    # The package installs below /usr only, and the private folder holds exactly the programs,
    # the settings file and the tool links (no test or benchmark binary).
    top = sorted(p.name for p in root.iterdir())
    check(top == ["usr"], "top-level folders of the package: %s" % top)
    private = root / PRIVATE
    names = sorted(p.name for p in private.iterdir()) if private.is_dir() else []
    expected = sorted(["valdrin-video-downloader", "tovmar", "config.json", "ytdlpWorker.py"]
                      + TOOLS)
    check(names == expected, "%s holds %s, expected %s" % (PRIVATE, names, expected))
    # The warm yt-dlp of the metadata queries: tovmar runs it with yt-dlp's own interpreter.
    worker = private / "ytdlpWorker.py"
    check(worker.is_file() and not worker.is_symlink()
          and worker.read_bytes() == (source / "server/src/ytdlpWorker.py").read_bytes(),
          "ytdlpWorker.py should be the server's worker program")

    # Programs, links and settings, one row each: path, kind, what it must be.
    rows = [
        ("usr/bin/valdrin-video-downloader", "link", "../lib/valdrin-video-downloader/"
         "valdrin-video-downloader"),
        (PRIVATE + "/valdrin-video-downloader", "elf", None),
        (PRIVATE + "/tovmar", "elf", None),
    ] + [(PRIVATE + "/" + tool, "link", "/usr/bin/" + tool) for tool in TOOLS]
    for relative, kind, target in rows:
        path = root / relative
        if kind == "link":
            check(path.is_symlink() and os.readlink(path) == target,
                  "%s should be a link to %s" % (relative, target))
        else:
            check(path.is_file() and not path.is_symlink() and os.access(path, os.X_OK)
                  and path.read_bytes()[:4] == b"\x7fELF", "%s should be a program" % relative)
    launcher = root / "usr/bin/valdrin-video-downloader"
    check(launcher.resolve() == (private / "valdrin-video-downloader").resolve(),
          "the launcher on the PATH should lead to the window in the private folder")
    config = private / "config.json"
    check(config.is_file() and json.loads(config.read_text()) ==
          json.loads((source / "server/config.json").read_text()),
          "config.json should be the server's settings file")

    # Desktop entry: valid, and everything it names is in the package.
    desktop = root / "usr/share/applications" / (APP_ID + ".desktop")
    if check(desktop.is_file(), "desktop entry %s missing" % desktop.name):
        validated = run(["desktop-file-validate", str(desktop)])
        problems = [line for line in (validated.stdout + validated.stderr).splitlines()
                    if ": error:" in line or ": warning:" in line]
        check(validated.returncode == 0 and not problems,
              "desktop-file-validate: %s" % (validated.stdout + validated.stderr))
        entry = desktop_entry(desktop)
        for key, value in [("Type", "Application"), ("Name", "Valdrin Video Downloader"),
                           ("Categories", "AudioVideo;Network;"), ("Icon", APP_ID),
                           ("StartupWMClass", "Valdrin Video Downloader"),
                           ("Terminal", "false")]:
            check(entry.get(key) == value, "desktop entry %s=%r, expected %r" %
                  (key, entry.get(key), value))
        for key in ["GenericName", "Comment"]:
            check(bool(entry.get(key)), "desktop entry has no %s" % key)
        program = entry.get("Exec", "").split(" ")[0]
        check((root / "usr/bin" / program).exists(),
              "Exec=%s is not a program the package puts on the PATH" % program)

    # Icons: the SVG and every PNG size, each PNG really of its size.
    hicolor = root / "usr/share/icons/hicolor"
    svg = hicolor / "scalable/apps" / (APP_ID + ".svg")
    if check(svg.is_file(), "scalable icon missing"):
        check(ET.parse(svg).getroot().tag.endswith("svg"), "the scalable icon is not an SVG")
    for size in ICON_SIZES:
        png = hicolor / ("%dx%d/apps" % (size, size)) / (APP_ID + ".png")
        check(png.is_file() and png_size(png) == (size, size),
              "%s should be a %dx%d PNG (is %s)" % (png.relative_to(root), size, size,
                                                    png_size(png) if png.is_file() else None))

    # AppStream metainfo: valid, and it agrees with the desktop entry and the package.
    metainfo = root / "usr/share/metainfo" / (APP_ID + ".metainfo.xml")
    if check(metainfo.is_file(), "metainfo missing"):
        validated = run(["appstreamcli", "validate", "--no-net", str(metainfo)])
        check(validated.returncode == 0, "appstreamcli validate: " + validated.stdout)
        component = ET.parse(metainfo).getroot()
        check(component.findtext("id") == APP_ID, "metainfo id %r" % component.findtext("id"))
        check(component.findtext("launchable[@type='desktop-id']") == desktop.name,
              "metainfo launchable should name %s" % desktop.name)
        releases = component.findall("releases/release")
        check(bool(releases) and releases[0].get("version") == control.get("Version"),
              "the newest metainfo release should be the package version %s" %
              control.get("Version"))
        check(bool(releases) and re.fullmatch(r"\d{4}-\d{2}-\d{2}", releases[0].get("date", "")),
              "the metainfo release needs a date")
        for binary in component.findall("provides/binary"):
            check((root / "usr/bin" / binary.text).exists(),
                  "metainfo provides binary %s, not in usr/bin" % binary.text)
        check(component.find("content_rating") is not None, "metainfo has no content rating")
        check(bool(component.findtext("metadata_license")) and
              bool(component.findtext("project_license")), "metainfo licence fields")
        check(bool(component.findall("screenshots/screenshot/image")), "metainfo screenshot")

    # Control fields.
    check(control.get("Package") == PACKAGE, "Package: %s" % control.get("Package"))
    check(control.get("Architecture") == "amd64",
          "Architecture: %s" % control.get("Architecture"))

    # Depends names every package the programs need at run time.
    needs = {}  # package -> why
    for program in ["valdrin-video-downloader", "tovmar"]:
        for soname in needed_libraries(private / program):
            path = library_path(soname)
            owner = owning_package(path) if path else None
            if check(owner is not None, "no package found for %s (%s)" % (soname, program)):
                needs.setdefault(owner, "%s links %s" % (program, soname))
    for soname in dlopened_libraries(source):
        path = library_path(soname)
        owner = owning_package(path) if path else None
        if check(owner is not None, "no package found for the opened library %s" % soname):
            needs.setdefault(owner, "tovmar opens %s" % soname)
    for tool in TOOLS:
        owner = owning_package("/usr/bin/" + tool)
        if check(owner is not None, "no package ships /usr/bin/%s" % tool):
            needs.setdefault(owner, "tovmar runs " + tool)
    qml_root = pathlib.Path(run([opts.qmake, "-query", "QT_INSTALL_QML"]).stdout.strip())
    for module, version, document in qml_imports(source):
        folders = [d for d in qml_module_dirs(qml_root, module, version) if (d / "qmldir").is_file()]
        owner = owning_package(str(folders[0] / "qmldir")) if folders else None
        if check(owner is not None, "no package found for QML module %s %s (%s)" %
                 (module, version, document)):
            needs.setdefault(owner, "%s imports %s" % (document, module))
    needs.setdefault("fonts-noto-cjk", "CJK text (Inter has no CJK glyphs)")
    for owner, why in sorted(needs.items()):
        check(owner in depends, "Depends lacks %s (%s)" % (owner, why))

    # And apt can install the package here: every name in Depends is a Debian package whose
    # version fits (a simulation; nothing is installed).
    deb = next((work / "cpack").glob("*.deb"))
    simulated = run(["apt-get", "install", "--simulate", "--no-install-recommends",
                     "-o", "Debug::NoLocking=1", str(deb)])
    check(simulated.returncode == 0 and
          re.search(r"^Inst %s " % PACKAGE, simulated.stdout, re.M) is not None,
          "apt cannot install the package: %s" % (simulated.stdout[-2000:] + simulated.stderr))


# ---- start -------------------------------------------------------------------------------------


def children(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            stat = pathlib.Path("/proc/%s/stat" % entry).read_text()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split(" ")
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def alive(pid):
    """True while pid exists and has not ended (a zombie has ended)."""
    try:
        stat = pathlib.Path("/proc/%d/stat" % pid).read_text()
    except OSError:
        return False
    return stat[stat.rindex(")") + 2] != "Z"


def listening_ports(pid):
    """TCP ports in the LISTEN state on sockets that process pid holds."""
    inodes = set()
    try:
        for fd in os.listdir("/proc/%d/fd" % pid):
            try:
                target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
            except OSError:
                continue
            if target.startswith("socket:["):
                inodes.add(target[8:-1])
    except OSError:
        return set()
    ports = set()
    for table in ["/proc/net/tcp", "/proc/net/tcp6"]:
        try:
            lines = pathlib.Path(table).read_text().splitlines()[1:]
        except OSError:
            continue
        for line in lines:
            fields = line.split()
            if fields[3] == "0A" and fields[9] in inodes:
                ports.add(int(fields[1].rsplit(":", 1)[1], 16))
    return ports


def http_status_line(port):
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        body = b"{}"
        connection.sendall(b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json"
                           b"\r\nContent-Length: 2\r\nConnection: close\r\n\r\n" + body)
        return connection.recv(4096).split(b"\r\n", 1)[0].decode("latin-1")


class InstalledWindow:
    """The installed window started by name from the PATH, as the desktop entry starts it, with
    a temporary HOME and runtime folder; its diagnostics (standard error) are collected."""

    def __init__(self, work, extra_env):
        self.root = work / "root"
        self.sandbox = pathlib.Path(tempfile.mkdtemp(prefix="start-", dir=work))
        self.home = self.sandbox / "home"
        runtime = self.sandbox / "runtime"
        self.home.mkdir()
        runtime.mkdir(mode=0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "DBUS_", "QT_")) and
               key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update({
            "HOME": str(self.home), "XDG_RUNTIME_DIR": str(runtime),
            "QT_QUICK_BACKEND": "software", "TOVMAR_SHUTDOWN_COMMAND": "/bin/true",
            "PATH": str(self.root / "usr/bin") + os.pathsep +
                    os.environ.get("PATH", "/usr/bin:/bin"),
        })
        env.update(extra_env)
        program = shutil.which("valdrin-video-downloader", path=env["PATH"])
        check(program == str(self.root / "usr/bin/valdrin-video-downloader"),
              "the PATH finds %s instead of the installed launcher" % program)
        self.process = subprocess.Popen(["valdrin-video-downloader"], env=env,
                                        cwd=str(self.sandbox), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.log = []
        self.reader = threading.Thread(target=lambda: self.log.extend(
            line.decode("utf-8", "replace") for line in self.process.stderr), daemon=True)
        self.reader.start()
        self.server = None

    def wait_for_port(self, timeout=90):
        """The port the window read from tovmar's announcement, or None."""
        def announced():
            text = "".join(self.log)
            match = re.search(r"using port: (\d+)", text)
            if match:
                return int(match.group(1))
            ended = self.process.poll() is not None or \
                "Executable failed to start" in text or "Executable ended" in text
            return -1 if ended else None

        port = wait_for(announced, timeout)
        return port if port and port > 0 else None

    def stop(self):
        """SIGTERM, the way a session's end stops the window; True when both programs end."""
        self.process.send_signal(signal.SIGTERM)
        try:
            code = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "the window ended with %s after SIGTERM" % code)
        if self.server is not None:
            check(wait_for(lambda: not alive(self.server), 10), "tovmar outlived the window")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=30)
        if self.server is not None and alive(self.server):
            os.kill(self.server, signal.SIGKILL)
        self.reader.join(timeout=10)
        if failures:
            print("---- window log\n" + "".join(self.log))
        shutil.rmtree(self.sandbox, ignore_errors=True)


def start(opts):
    work = pathlib.Path(opts.work).resolve()
    window = InstalledWindow(work, {"QT_QPA_PLATFORM": "offscreen"})
    try:
        port = window.wait_for_port()
        if not check(port is not None, "the window announced no server port"):
            return
        servers = [pid for pid in children(window.process.pid)
                   if pathlib.Path("/proc/%d/comm" % pid).read_text().strip() == "tovmar"]
        if not check(len(servers) == 1, "the window should have one tovmar child: %s" % servers):
            return
        server = window.server = servers[0]
        exe = os.path.realpath("/proc/%d/exe" % server)
        check(exe == str((window.root / PRIVATE / "tovmar").resolve()),
              "tovmar runs from %s, not from the window's installed folder" % exe)
        check(port in wait_for(lambda: listening_ports(server), 10),
              "tovmar does not listen on the announced port %d (%s)" %
              (port, listening_ports(server)))
        status = http_status_line(port)
        check(status.startswith("HTTP/1.1 "), "tovmar answered %r" % status)
        print("the window started %s (pid %d), listening on port %d, answering %r" %
              (exe, server, port, status))
        check((window.home / DATA_FOLDER).is_dir(), "no data folder under the temporary HOME")
        window.stop()
    finally:
        window.close()


def x_property(window_id, name, display):
    shown = run(["xprop", "-display", display, "-id", window_id, name]).stdout.strip()
    return re.findall(r'"((?:[^"\\]|\\.)*)"', shown.split("=", 1)[1]) if "=" in shown else []


def top_level_windows(display):
    tree = run(["xwininfo", "-display", display, "-root", "-children"]).stdout
    return re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M)


def window_class(opts):
    """Under a virtual X display the window carries the class the desktop entry names in
    StartupWMClass, so the desktop ties the window to the entry and its icon."""
    work = pathlib.Path(opts.work).resolve()
    desktop = work / "root/usr/share/applications" / (APP_ID + ".desktop")
    expected_class = desktop_entry(desktop).get("StartupWMClass")
    ready_read, ready_write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ready_write), "-nolisten", "tcp",
                             "-screen", "0", "1280x800x24"], pass_fds=[ready_write],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(ready_write)
    window = None
    try:
        with os.fdopen(ready_read) as ready:
            number = ready.readline().strip()  # Xvfb writes it once the display is up
        if not check(number.isdigit(), "Xvfb did not start"):
            return
        display = ":" + number
        window = InstalledWindow(work, {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display})
        check(window.wait_for_port() is not None, "the window announced no server port")

        def program_window():
            for window_id in top_level_windows(display):
                classes = x_property(window_id, "WM_CLASS", display)
                if len(classes) == 2 and classes[1] == expected_class:
                    return window_id, classes
            return None

        found = wait_for(program_window, 30)
        shown = [(w, x_property(w, "WM_CLASS", display)) for w in top_level_windows(display)]
        if check(found is not None, "no window of class %r among %s" % (expected_class, shown)):
            window_id, classes = found
            check(classes[0] == "valdrin-video-downloader",
                  "window instance name %r" % classes[0])
            print("window %s: WM_CLASS %s" % (window_id, classes))
        window.stop()
    finally:
        if window is not None:
            window.close()
        xvfb.terminate()
        try:
            xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("step", choices=["build", "contents", "start", "window-class"])
    parser.add_argument("--work", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--cpack")
    parser.add_argument("--config")
    parser.add_argument("--qmake")
    opts = parser.parse_args()
    steps = {"build": build, "contents": contents, "start": start, "window-class": window_class}
    steps[opts.step](opts)
    finish()


if __name__ == "__main__":
    main()
