#!/usr/bin/env python3
"""The window built for Windows, under wine on the virtual X display of winePrefix.py, with the
tovmar.exe that lies beside it (windows_window.exe, see windowsWindow.cpp).

  windows_smoke.py --dir DIR --prefix PREFIX settings
      Before the window starts, tovmar.exe alone stores a download folder of this test's own
      choosing in the window's data folder. Then the window starts tovmar.exe from beside
      itself, its main window is shown, and the folder its settings dialog shows is the one
      tovmar.exe reported; when the window quits, it and tovmar.exe have both ended.
  windows_smoke.py --dir DIR --prefix PREFIX shots FOLDER
      The main window, the settings dialog and the cookie sign-in dialog into FOLDER/win-*.png.
  windows_smoke.py --dir DIR --prefix PREFIX closeEarly [--times N]
      The main window asked to close as soon as it exists, N times: every run ends within 30 s
      and leaves no tovmar.exe behind.
"""
import argparse
import getpass
import json
import os
import pathlib
import subprocess
import sys
import time
import urllib.parse
import urllib.request

# Every window of the program and its server keep their data in the user's AppData.
DATA = "C:\\users\\%s\\AppData\\Roaming\\Orlaxis\\Valdrin Video Downloader" % getpass.getuser()
# A folder only this test names, with a space and a non-ASCII letter.
CHOSEN = "C:\\vvd smoke downloads \u00fc"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def wait_for(predicate, timeout, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def wine_env(prefix):
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    with open(os.path.join(prefix, "display")) as display:
        env["DISPLAY"] = display.read().strip()
    return env


def tovmar_pids(folder):
    """The tovmar.exe processes started from `folder` (as wine shows them in /proc)."""
    wanted = ("\\" + folder.name + "\\tovmar.exe").encode()
    found = set()
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                cmdline = (entry / "cmdline").read_bytes()
                state = (entry / "stat").read_text()
            except OSError:
                continue
            if wanted in cmdline and ") Z " not in state:
                found.add(int(entry.name))
    return found


def post(port, body):
    request = urllib.request.Request("http://127.0.0.1:%d/" % port,
                                     data=json.dumps(body).encode(),
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=30) as reply:
        return json.loads(reply.read())


def store_download_folder(folder, env):
    """tovmar.exe alone, on the window's data folder: stores CHOSEN as the download folder."""
    token = "0123456789abcdef0123456789abcdef"
    server = subprocess.Popen(["wine", str(folder / "tovmar.exe"), "-path=" + DATA],
                              env=dict(env, TOVMAR_UUID=token), stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, text=True)
    try:
        port = None
        deadline = time.monotonic() + 60
        while port is None and time.monotonic() < deadline:
            line = server.stdout.readline()
            if not line:
                break
            if line.startswith(":*port*:"):
                port = int(line.split(":")[2])
        if not check(port, "tovmar.exe alone announces its port"):
            return False
        config = post(port, {"uuid": token, "cmd": "getSetting"})["data"]["config"]
        config["downloadPath"] = CHOSEN
        saved = post(port, {"uuid": token, "cmd": "saveSetting", "config": config})
        check(saved.get("code") == 0, "the download folder is stored: %s" % saved)
        post(port, {"uuid": token, "cmd": "exitServer"})
        server.wait(timeout=60)
        return saved.get("code") == 0
    finally:
        if server.poll() is None:
            server.kill()


class Window:
    def __init__(self, folder, env, arguments):
        self.log = pathlib.Path(env["WINEPREFIX"]) / ("window-%d.log" % os.getpid())
        self.out = open(self.log, "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen(["wine", str(folder / "windows_window.exe")] + arguments,
                                        env=env, stdin=subprocess.DEVNULL, stdout=self.out,
                                        stderr=subprocess.STDOUT)

    def text(self):
        return self.log.read_text(errors="replace")

    def steps(self):
        return [line[len("SMOKE STEP "):] for line in self.text().splitlines()
                if line.startswith("SMOKE STEP ")]

    def step_value(self, name):
        for line in self.steps():
            if line.startswith(name + ": "):
                return urllib.parse.unquote(line[len(name) + 2:])
        return None

    def wait_end(self, timeout):
        try:
            self.process.wait(timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.out.close()
        failed = [line for line in self.text().splitlines() if line.startswith("SMOKE")]
        print("\n".join(failed))
        self.log.unlink()


def settings(opts, folder, env):
    if not store_download_folder(folder, env):
        return
    window = Window(folder, env, ["settings"])
    try:
        check(wait_for(lambda: "main window shown" in window.steps(), 90),
              "the main window is shown")
        print("start to main window: %.2f s" % (time.monotonic() - window.started))
        check(wait_for(lambda: tovmar_pids(folder), 30), "the window starts tovmar.exe beside it")
        check(window.wait_end(120), "the window ends after its scenario")
        check(window.process.returncode == 0, "the window ends with 0 (%s)" % window.process.returncode)
        check(window.step_value("server download path") == CHOSEN,
              "the window has the download folder tovmar.exe stored: %s"
              % window.step_value("server download path"))
        check(window.step_value("shown download path") == CHOSEN,
              "the settings dialog shows it: %s" % window.step_value("shown download path"))
        check(window.step_value("shown language"), "the settings dialog shows a language")
        check(wait_for(lambda: not tovmar_pids(folder), 30), "tovmar.exe ends with the window")
    finally:
        window.close()


def shots(opts, folder, env):
    out = pathlib.Path(opts.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    window = Window(folder, env, ["shots", "Z:" + str(out)])
    try:
        check(window.wait_end(180), "the window ends after its pictures")
        check(window.process.returncode == 0, "the window ends with 0 (%s)" % window.process.returncode)
        for name in ["win-01-main.png", "win-02-settings.png", "win-03-cookie-sign-in.png"]:
            check((out / name).is_file(), "saved " + name)
        check(wait_for(lambda: not tovmar_pids(folder), 30), "tovmar.exe ends with the window")
    finally:
        window.close()


def close_early(opts, folder, env):
    for run in range(opts.times):
        window = Window(folder, env, ["closeEarly"])
        try:
            ended = window.wait_end(60)
            took = time.monotonic() - window.started
            print("run %d: %s after %.2f s" % (run + 1, "ended" if ended else "still running", took))
            check(ended and took < 30, "run %d: the window ends within 30 s of its start" % (run + 1))
            check(wait_for(lambda: not tovmar_pids(folder), 30),
                  "run %d: no tovmar.exe is left" % (run + 1))
        finally:
            window.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--prefix", required=True)
    sub = parser.add_subparsers(dest="scenario", required=True)
    sub.add_parser("settings")
    shot = sub.add_parser("shots")
    shot.add_argument("out")
    early = sub.add_parser("closeEarly")
    early.add_argument("--times", type=int, default=10)
    opts = parser.parse_args()
    folder = pathlib.Path(opts.dir).resolve()
    env = wine_env(os.path.abspath(opts.prefix))
    check(not tovmar_pids(folder), "no tovmar.exe of this folder runs before the start")
    {"settings": settings, "shots": shots, "closeEarly": close_early}[opts.scenario](opts, folder, env)
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
