#!/usr/bin/env python3
"""Runs a full-screen program in a pseudo-terminal of 25 rows and 80 columns and says
what it costs: the bytes it writes for each step and, at the end, its proportional set
size. A step is a group of keys sent together; the program's answer to it is every byte
it writes until it has been quiet for a while.

Usage: pty_session.py TERM [--pss] [--save DIR] [--step KEYS]... -- PROGRAM [ARG]...
KEYS are words separated by spaces: Tab, Enter, Esc, Space, Down, Up, or plain text.
Prints one line per step, the first for the frame before any key: the step's bytes.
With --pss a last line gives the program's PSS in kB once the steps are done; with
--save the bytes of step N (0 for the first frame) are kept in DIR/N.
"""

import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

QUIET_SECONDS = 0.25
KEYS = {"Tab": b"\t", "Enter": b"\r", "Esc": b"\x1b", "Space": b" ",
        "Down": b"\x1bOB", "Up": b"\x1bOA"}


def answer(fd):
    """Every byte written until the program has been quiet for QUIET_SECONDS."""
    got = bytearray()
    while True:
        ready, _, _ = select.select([fd], [], [], QUIET_SECONDS)
        if not ready:
            return bytes(got)
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return bytes(got)
        if not chunk:
            return bytes(got)
        got += chunk


def send(fd, keys):
    for word in keys.split():
        os.write(fd, KEYS.get(word, word.encode()))
        # Esc alone is told from the start of a key's sequence by the pause after it.
        time.sleep(0.1 if word == "Esc" else 0.02)


def pss_kb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    raise RuntimeError("no Pss line")


def start(term, program):
    """The process id and the terminal's descriptor of PROGRAM started in a new one."""
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.environ.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        os.execvp(program[0], program)
    return pid, fd


def stop(pid, fd):
    os.kill(pid, signal.SIGTERM)
    answer(fd)
    os.waitpid(pid, 0)


def main(argv):
    split = argv.index("--")
    options, program = argv[1:split], argv[split + 1:]
    term, options = options[0], options[1:]
    want_pss = "--pss" in options
    steps = [options[i + 1] for i, word in enumerate(options) if word == "--step"]
    save = next((options[i + 1] for i, word in enumerate(options) if word == "--save"), None)

    def report(step, data):
        print(len(data))
        if save:
            with open(os.path.join(save, str(step)), "wb") as kept:
                kept.write(data)

    pid, fd = start(term, program)
    report(0, answer(fd))
    for step, keys in enumerate(steps, 1):
        send(fd, keys)
        report(step, answer(fd))
    if want_pss:
        print(pss_kb(pid))
    stop(pid, fd)


if __name__ == "__main__":
    main(sys.argv)
