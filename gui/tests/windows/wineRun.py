#!/usr/bin/env python3
"""ctest's emulator for the window's test programs built for Windows: runs PROGRAM under wine
and prints what its test log says.

  wineRun.py PROGRAM [ARGUMENTS...]

It runs on the X display that winePrefix.py started for the prefix named by WINEPREFIX.

Qt's test log goes to the debugger instead of standard output when the program has no console
window of its own, which is how wine starts it from ctest: the log is written to a file
(QTest's -o FILE,txt) and printed from there. The exit status is the program's.
"""
import os
import subprocess
import sys
import tempfile


def main():
    program, arguments = sys.argv[1], sys.argv[2:]
    env = dict(os.environ)
    try:
        with open(os.path.join(env["WINEPREFIX"], "display")) as display:
            env["DISPLAY"] = display.read().strip()
    except (KeyError, OSError):
        print("no display: run the test gui_wine_prefix first (winePrefix.py start)")
        sys.exit(1)
    with tempfile.TemporaryDirectory(prefix="vvd-wine-log-") as folder:
        log = os.path.join(folder, "log.txt")
        # Z: is the build machine's root under wine.
        done = subprocess.run(["wine", program] + arguments + ["-o", "Z:" + log + ",txt"],
                              stdin=subprocess.DEVNULL, env=env)
        try:
            with open(log, encoding="utf-8", errors="replace") as text:
                sys.stdout.write(text.read())
        except OSError:
            print("(the program wrote no test log)")
    sys.exit(done.returncode)


if __name__ == "__main__":
    main()
