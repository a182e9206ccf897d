#!/usr/bin/env python3
"""Writes src/startup_sections.ld: the code the program runs from its start to the main
menu, so that the linker places it together at the front of the program's text.

The kernel maps a program's pages 64 kB at a time around each page it touches, so code
spread over the whole text makes all of it resident; gathered in one place it is a few
windows. The list only orders the text: a function missing from it (new code, a renamed
one) still links and runs, it only costs memory at start until the list is written anew.

Usage: bench/tools/startup_sections.py BUILD_DIR   (after a build of BUILD_DIR/velmora,
whose link writes BUILD_DIR/velmora.map; needs valgrind)
Runs the program under callgrind in a pseudo-terminal of 80 x 25, takes the title box
with Tab Enter to the main menu, and lists every input section holding an instruction
it ran there, in the order of the sections' addresses.
"""

import bisect
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import pty_session  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "src", "startup_sections.ld")


def run_to_main_menu(program, profile):
    """Runs a start to the main menu under callgrind, which writes a profile with
    instruction addresses; the address the program was loaded at."""
    pty_session.QUIET_SECONDS = 3  # the program runs some 50 times slower under valgrind
    command = ["valgrind", "--tool=callgrind", "--dump-instr=yes", "--demangle=no",
               f"--callgrind-out-file={profile}", program]
    pid, fd = pty_session.start("tmux-256color", command)
    pty_session.answer(fd)
    pty_session.send(fd, "Tab Enter")
    pty_session.answer(fd)
    with open(f"/proc/{pid}/maps") as maps:
        load = min(int(line.split("-")[0], 16) for line in maps if line.rstrip().endswith(program))
    subprocess.run(["callgrind_control", "--dump", str(pid)], check=True,
                   stdout=subprocess.DEVNULL)
    time.sleep(2)
    pty_session.stop(pid, fd)
    return load


def executed_addresses(profile, program, load):
    """The addresses in the program's file of the instructions run in the program itself,
    not in libraries. Callgrind gives them as offsets in the file for code it finds in
    the program's .text, and as addresses in memory, under "???", for the rest."""
    names, addresses, last, kind, after_call = {}, set(), 0, None, False
    for line in open(profile):
        if line.startswith(("ob=", "cob=")):
            # An object's name is given once, at its first mention, as caller or callee.
            match = re.match(r"c?ob=(?:\((\d+)\))?\s*(.*)", line.rstrip("\n"))
            if match.group(2):
                names[match.group(1)] = match.group(2)
            if line.startswith("ob="):
                kind = names.get(match.group(1), match.group(2))
        elif line.startswith("calls="):
            after_call = True  # the next line is the call's site and inclusive cost
        else:
            match = re.match(r"(0x[0-9a-f]+|[+-]\d+|\*)\s", line)
            if not match:
                continue
            position = match.group(1)
            last = (int(position, 16) if position.startswith("0x")
                    else last if position == "*" else last + int(position))
            if kind == program and not after_call:
                addresses.add(last)
            elif kind == "???" and not after_call and last >= load:
                addresses.add(last - load)
            after_call = False
    return addresses


def text_sections(map_file):
    """(start, size, section, file) of every input section of code in the link map."""
    sections, pending = [], None
    placed = False
    for line in open(map_file):
        if line.startswith("Linker script and memory map"):
            placed = True
        if not placed:
            continue
        match = re.match(r"^ (\.text\S*)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*))?$",
                         line.rstrip("\n"))
        if match:
            if match.group(2):
                sections.append((int(match.group(2), 16), int(match.group(3), 16),
                                 match.group(1), match.group(4)))
            else:
                pending = match.group(1)
            continue
        match = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line.rstrip("\n"))
        if match and pending:
            sections.append((int(match.group(1), 16), int(match.group(2), 16), pending,
                             match.group(3)))
        pending = None
    return sorted(s for s in sections if s[1] > 0)


def pattern(section, origin):
    """The linker script's pattern for one input section."""
    if section not in (".text", ".text.unlikely", ".text.startup", ".text.hot"):
        return f"*({section})"
    # A section of that common name: only that file's.
    archive = re.match(r"(.*)\((.*)\)$", origin)
    if archive:
        return f"*{os.path.basename(archive.group(1))}:{archive.group(2)}({section})"
    return f"*{os.path.basename(origin)}({section})"


def main(build):
    program = os.path.realpath(os.path.join(build, "velmora"))
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "callgrind.out")
        load = run_to_main_menu(program, profile)
        # The dump at the main menu, not the profile of the whole run written at its end.
        addresses = executed_addresses(profile + ".1", program, load)
    sections = text_sections(os.path.join(build, "velmora.map"))
    starts = [start for start, _, _, _ in sections]
    run = set()
    for address in addresses:
        i = bisect.bisect_right(starts, address) - 1
        if i >= 0 and address < starts[i] + sections[i][1]:
            run.add(i)
    chosen = [pattern(sections[i][2], sections[i][3]) for i in sorted(run)]
    with open(SCRIPT, "w") as script:
        script.write(
            "/* The code run from the start to the main menu, kept together at the front of\n"
            "   the text: written by bench/tools/startup_sections.py. */\n"
            "SECTIONS\n{\n  .text.start :\n  {\n")
        for line in dict.fromkeys(chosen):
            script.write(f"    {line}\n")
        script.write("  }\n}\nINSERT BEFORE .text;\n")
    print(f"{len(chosen)} sections of {len(addresses)} instructions run")


if __name__ == "__main__":
    main(sys.argv[1])
