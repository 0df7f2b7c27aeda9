#!/usr/bin/env python3
"""The wine prefix and the X display of the window's Windows tests.

  winePrefix.py start PREFIX   makes the prefix (once: a few seconds), starts a virtual X
                               display for the window's runs (the test programs, which need
                               one even on Qt's offscreen platform, get theirs from wineRun.py)
                               and wine's own services, away from ctest's output pipes, which
                               they would otherwise hold
  winePrefix.py stop PREFIX    ends the display and the prefix's wine server

The display's number is kept in PREFIX/display, its process id in PREFIX/display.pid.
"""
import os
import signal
import subprocess
import sys


def wine_env(prefix):
    return dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                WINEDLLOVERRIDES="mscoree,mshtml=")


def start(prefix):
    os.makedirs(prefix, exist_ok=True)
    stop(prefix)
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    os.close(write)
    with os.fdopen(read) as announced:
        display = ":" + announced.readline().strip()
    with open(os.path.join(prefix, "display"), "w") as out:
        out.write(display)
    with open(os.path.join(prefix, "display.pid"), "w") as out:
        out.write(str(xvfb.pid))
    env = dict(wine_env(prefix), DISPLAY=display)
    quiet = {"env": env, "stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL, "timeout": 240}
    if not os.path.isfile(os.path.join(prefix, "system.reg")):
        subprocess.run(["wine", "wineboot", "--init"], check=True, **quiet)
    subprocess.run(["wine", "wineboot"], check=True, **quiet)
    print("wine prefix %s ready, display %s" % (prefix, display))


def stop(prefix):
    subprocess.run(["wineserver", "-k"], env=wine_env(prefix), stderr=subprocess.DEVNULL)
    pid_file = os.path.join(prefix, "display.pid")
    try:
        with open(pid_file) as text:
            os.kill(int(text.read()), signal.SIGTERM)
    except (OSError, ValueError):
        pass
    for name in ["display", "display.pid"]:
        try:
            os.remove(os.path.join(prefix, name))
        except OSError:
            pass


def main():
    {"start": start, "stop": stop}[sys.argv[1]](os.path.abspath(sys.argv[2]))


if __name__ == "__main__":
    main()
