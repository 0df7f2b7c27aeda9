#!/usr/bin/env python3
"""Checks of the Windows installer under wine, in a wine prefix of its own inside WORK.

  build      makes the installer with cpack (NSIS)
  install    installs it silently: the programs, the Qt DLLs, plugins and QML modules, qt.conf,
             config.json, the uninstaller and the Start-menu entry are there
  start      starts the installed window on a virtual X display: its main window appears and the
             tovmar.exe it starts from its own folder answers on its port; asked to
             close, the window ends and takes tovmar.exe with it. Prints the time from the start
             to the main window.
  download   the installed tovmar.exe with a Windows stand-in for yt-dlp (FAKE, put beside
             it for the run): a download of a link of a media server on 127.0.0.1 finishes
             and the file is in the download folder; the stand-in is taken away afterwards
  uninstall  uninstalls silently: the folder and the Start-menu entry are gone

The steps after build share WORK/wineprefix.
"""
import argparse
import functools
import http.server
import json
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import threading
import time
import urllib.request

INSTALL_DIR = "VVD-Test"  # under C:\ (no space: wine would quote the /D= argument)
TITLE = "Valdrin Video Downloader"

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


def wait_for(predicate, timeout, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def wine_env(work):
    env = dict(os.environ)
    env.update({
        "WINEPREFIX": str(work / "wineprefix"),
        "WINEDEBUG": "-all",
        # No Mono or Gecko installer prompts.
        "WINEDLLOVERRIDES": "mscoree,mshtml=",
    })
    return env


def wine(work, args, timeout=120, env=None):
    return subprocess.run(["wine"] + args, env=env or wine_env(work), capture_output=True,
                          text=True, timeout=timeout)


def installed(work):
    return work / "wineprefix" / "drive_c" / INSTALL_DIR


def shortcuts(work):
    return [p for p in (work / "wineprefix" / "drive_c").rglob("*.lnk") if TITLE in str(p)]


def processes():
    """(pid, command line, environment) of the processes that can be read."""
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                cmdline = (entry / "cmdline").read_bytes().replace(b"\0", b" ")
                environ = (entry / "environ").read_bytes()
            except OSError:
                continue
            yield int(entry.name), cmdline.decode(errors="replace"), environ


def tovmar_pids(work):
    """The tovmar.exe processes started from the installation folder."""
    return {pid for pid, cmdline, _ in processes() if INSTALL_DIR + "\\tovmar.exe" in cmdline}


def tovmar_ports(work):
    """The loopback ports tovmar.exe (under wine) listens on: 18080, or the next free one when
    another program holds it. wine may show the listening socket as its server's (the server of
    this test's prefix)."""
    prefix = ("WINEPREFIX=%s" % (work / "wineprefix")).encode()
    owners = tovmar_pids(work) | {pid for pid, cmdline, environ in processes()
                                  if "wineserver" in cmdline and prefix in environ}
    listening = subprocess.run(["ss", "-ltnpH"], capture_output=True, text=True).stdout
    ports = set()
    for line in listening.splitlines():
        if any("pid=%d," % pid in line for pid in owners):
            ports.add(int(line.split()[3].rsplit(":", 1)[1]))
    return ports


def answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5):
            return True
    except OSError:
        return False


# ---- steps --------------------------------------------------------------------------------


def build(opts):
    work = pathlib.Path(opts.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    (work / "cpack").mkdir(parents=True)
    made = subprocess.run([opts.cpack, "-G", "NSIS", "--config", opts.config, "-B",
                           str(work / "cpack")], capture_output=True, text=True)
    if made.returncode != 0:
        print(made.stdout + made.stderr)
        sys.exit("cpack failed")
    installers = sorted((work / "cpack").glob("*-win64.exe"))
    check(len(installers) == 1, "one installer made: %s" % installers)
    if installers:
        shutil.copy(installers[0], work / "installer.exe")
        head = (work / "installer.exe").read_bytes()[:4096]
        pe = int.from_bytes(head[0x3C:0x40], "little")
        # PE32+ (64-bit): the optional header's magic is 0x20b.
        check(head[pe + 24:pe + 26] == b"\x0b\x02", "the installer is a 64-bit program")
    finish()


def install(opts):
    work = pathlib.Path(opts.work).resolve()
    wine(work, ["wineboot", "--init"], timeout=300)
    started = time.monotonic()
    # /D must come last and unquoted.
    done = wine(work, [str(work / "installer.exe"), "/S", "/D=C:\\" + INSTALL_DIR], timeout=300)
    print("installed in %.1f s" % (time.monotonic() - started))
    check(done.returncode == 0, "the installer ends with 0 (%d)" % done.returncode)
    root = installed(work)
    for name in ["valdrin-video-downloader.exe", "tovmar.exe", "config.json", "qt.conf",
                 "libcurl-x64.dll",
                 "Qt5Core.dll", "Qt5Quick.dll", "Qt5QuickControls2.dll", "libstdc++-6.dll",
                 "plugins/platforms/qwindows.dll", "qml/QtQuick.2/qmldir",
                 "qml/QtQuick/Controls.2/qmldir", "qml/QtQuick/Window.2/qmldir",
                 "qml/QtQuick/Layouts/qmldir", "Uninstall.exe"]:
        check((root / name).is_file(), "installed: " + name)
    check(len(shortcuts(work)) >= 1, "a Start-menu entry")
    finish()


def main_window_shown(display):
    """Whether a window of the program's title at the main window's size is mapped (the splash
    window has the same title and is far smaller)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=display)).stdout
    for line in tree.splitlines():
        if '"%s":' % TITLE not in line:
            continue
        size = line.rsplit(")", 1)[-1].split()
        if size and "x" in size[0]:
            width = int(size[0].split("x")[0])
            if width >= 500:
                return True
    return False


def start(opts):
    work = pathlib.Path(opts.work).resolve()
    check(not tovmar_pids(work), "no tovmar.exe runs before the start")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten",
                             "tcp"], stdout=subprocess.PIPE, text=True)
    display = ":" + xvfb.stdout.readline().strip()
    env = wine_env(work)
    env["DISPLAY"] = display
    window = None
    try:
        started = time.monotonic()
        window = subprocess.Popen(["wine", str(installed(work) / "valdrin-video-downloader.exe")],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shown = wait_for(lambda: main_window_shown(display), 90)
        if check(shown, "the main window is shown"):
            print("start to main window: %.2f s" % (time.monotonic() - started))
        check(wait_for(lambda: tovmar_pids(work), 60), "the window starts tovmar.exe")
        ports = wait_for(lambda: tovmar_ports(work), 60)
        if check(ports, "tovmar.exe listens"):
            check(all(answers(port) for port in ports), "tovmar.exe answers on %s" % ports)
        # taskkill without /F asks the window to close, as its close button does.
        asked = time.monotonic()
        wine(work, ["taskkill", "/im", "valdrin-video-downloader.exe"], env=env)
        if check(wait_for(lambda: window.poll() is not None, 60), "the window ends when asked"):
            print("asked to close to the end of the window: %.2f s" % (time.monotonic() - asked))
        check(wait_for(lambda: not tovmar_pids(work), 30), "tovmar.exe ends with the window")
    finally:
        if window is not None and window.poll() is None:
            window.kill()
        subprocess.run(["wineserver", "-k"], env=env)
        xvfb.terminate()
        xvfb.wait()
    finish()


def post(port, body):
    request = urllib.request.Request("http://127.0.0.1:%d/" % port,
                                     data=json.dumps(body).encode(),
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=30) as reply:
        return json.loads(reply.read())


def media_server(folder):
    """A plain HTTP server on 127.0.0.1 for the files of `folder`, on a port of its own."""
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def download(opts):
    work = pathlib.Path(opts.work).resolve()
    root = installed(work)
    media = work / "media"
    media.mkdir(exist_ok=True)
    clip = media / "clip.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc=size=160x90:rate=5:duration=2", "-pix_fmt", "yuv420p", str(clip)],
                   check=True)
    server = media_server(media)
    link = "http://127.0.0.1:%d/clip.mp4" % server.server_address[1]
    # The stand-in writes the served file under the name yt-dlp would give it; a dry run or the
    # version probe is answered at once.
    calls = root / "yt-dlp.calls"
    behaviour = {
        "rules": [{"when": "--version", "stdout": "2023.03.04\n"},
                  {"when": "-J", "stdout": json.dumps({"filesize": clip.stat().st_size})}],
        "writeFiles": [{"path": "{after:-P}/{out:mp4}", "source": "Z:" + str(clip)}],
    }
    stand_in = [root / "yt-dlp.exe", root / "yt-dlp.json", calls]
    shutil.copy(opts.fake, root / "yt-dlp.exe")
    (root / "yt-dlp.json").write_text(json.dumps(behaviour))
    folder = work / "wineprefix" / "drive_c" / "VVD-Downloads"
    shutil.rmtree(folder, ignore_errors=True)
    # The installed tovmar.exe as the window starts it (its data folder on the command line, the
    # token in its environment); the window's token is its own and never leaves the window, so
    # the test starts the server itself.
    token = "0123456789abcdef0123456789abcdef"
    env = dict(wine_env(work), TOVMAR_UUID=token)
    tovmar = subprocess.Popen(["wine", str(root / "tovmar.exe"), "-path=C:\\VVD-Data"], env=env,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    try:
        port = None
        deadline = time.monotonic() + 60
        while port is None and time.monotonic() < deadline:
            line = tovmar.stdout.readline()
            if not line:
                break
            if line.startswith(":*port*:"):
                port = int(line.split(":")[2])
        if not check(port, "the installed tovmar.exe announces its port"):
            return finish()
        threading.Thread(target=tovmar.stdout.read, daemon=True).start()  # keep it drained
        task = {"id": "win-loopback", "name": "Loopback clip", "path": "C:\\VVD-Downloads\\",
                "url": link, "format": "mp4", "quality": "720P",
                "totalSize": clip.stat().st_size, "thumbnail": "http://127.0.0.1/t.jpg",
                "videoTime": "00:00:02"}
        started = time.monotonic()
        asked = post(port, {"uuid": token, "cmd": "download", "video": [task], "cookiePath": ""})
        check(asked.get("code") == 0, "the download is accepted: %s" % asked)

        def finished():
            reply = post(port, {"uuid": token, "cmd": "getDownloadFinish"})
            return [t for t in reply["data"]["download"] if t["id"] == task["id"]]
        done = wait_for(finished, 60, step=0.5)
        if check(done, "the download finishes"):
            print("asked to finished: %.2f s" % (time.monotonic() - started))
            check(done[0]["status"] == "finish", "its status is finish: %s" % done[0])
        landed = folder / "Loopback clip.mp4"
        check(landed.is_file() and landed.read_bytes() == clip.read_bytes(),
              "the file is in the download folder: %s" % (sorted(folder.iterdir())
                                                          if folder.is_dir() else "no folder"))
        check(calls.is_file() and link in calls.read_text(),
              "yt-dlp.exe was given the loopback link")
        post(port, {"uuid": token, "cmd": "exitServer"})
        check(wait_for(lambda: tovmar.poll() is not None, 30), "tovmar.exe ends when asked")
    finally:
        if tovmar.poll() is None:
            tovmar.kill()
        subprocess.run(["wineserver", "-k"], env=env)
        server.shutdown()
        for path in stand_in:
            if path.exists():
                path.unlink()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(work / "wineprefix" / "drive_c" / "VVD-Data", ignore_errors=True)
    finish()


def uninstall(opts):
    work = pathlib.Path(opts.work).resolve()
    root = installed(work)
    wine(work, [str(root / "Uninstall.exe"), "/S"], timeout=300)
    # The uninstaller runs a copy of itself from the temporary folder and returns at once.
    check(wait_for(lambda: not root.exists() or not any(root.iterdir()), 60),
          "the installation folder is gone: %s" % (list(root.rglob("*"))[:5] if root.exists() else ""))
    check(wait_for(lambda: not shortcuts(work), 10), "the Start-menu entry is gone")
    subprocess.run(["wineserver", "-k"], env=wine_env(work))
    finish()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", required=True)
    sub = parser.add_subparsers(dest="step", required=True)
    made = sub.add_parser("build")
    made.add_argument("--cpack", required=True)
    made.add_argument("--config", required=True)
    for step in ["install", "start", "uninstall"]:
        sub.add_parser(step)
    fetch = sub.add_parser("download")
    fetch.add_argument("--fake", required=True)
    opts = parser.parse_args()
    {"build": build, "install": install, "start": start, "download": download,
     "uninstall": uninstall}[opts.step](opts)


if __name__ == "__main__":
    main()
