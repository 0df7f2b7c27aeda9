#!/usr/bin/env python3
"""ctest's emulator for the window's test programs built for Windows: runs PROGRAM under wine
and prints what its test log says.

  wineRun.py PROGRAM [ARGUMENTS...]

It runs on an X display of its own (Xvfb).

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
    # A display of its own: windows of tests running side by side would take each other's
    # focus and keys on a shared one.
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as announced:
        env["DISPLAY"] = ":" + announced.readline().strip()
    try:
        run(program, arguments, env)
    finally:
        xvfb.terminate()
        xvfb.wait()


def run(program, arguments, env):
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
