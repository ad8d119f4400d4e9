#!/usr/bin/env python3
"""The command line against its floors, side by side in one run.

    python3 bench/cli.py [BUILD] [RUNS]

Start-up: each command that opens no window, on an empty store, beside
bench/bare_core.cpp, a program on Qt Core alone that prints one line (medians of
10 x RUNS runs).

On a store of 10^6 rows (bench/benchdata.py): `tessaron --favourites csv` and
`--favourites html` beside the `sqlite3` command line reading the same three
columns in the same order, and `tessaron --codes -` on 10^6 names beside
bench/io_floor.cpp, which reads the same names and writes the same lines with a
fixed code. Each is run with its output written to a new file, as a user keeps
it, and thrown away (/dev/null), where the writing costs nothing. Each figure is
the median of RUNS runs (default 3) after a warm-up round, with the highest peak
resident memory; the ratio is to the floor beside it. Commands are started
through bench/measured.cpp.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchdata  # noqa: E402
from measure import Measurer  # noqa: E402

QUERY = "SELECT Adreca, nom, figura FROM AdrecaFig ORDER BY nom, figura, Adreca"


def program_beside(folder, tessaron, store):
    """A copy of the program in a folder of its own, with `store` standing beside it."""
    copy = benchdata.copy_program(tessaron, folder)
    link = os.path.join(folder, "TESSARON.MDB")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(store, link)
    return copy


def line(label, ours, floor):
    (t, m), (ft, fm) = ours, floor
    print(f"{label:<30}{t:>10.3f} s{m:>8.1f}{ft:>10.3f} s{fm:>8.1f}{t / ft:>8.2f}{m / fm:>8.2f}")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    measurer = Measurer(build)
    tessaron = os.path.join(build, "tessaron")
    make_store = os.path.join(build, "make_store")
    scratch = os.path.join(tempfile.gettempdir(), "tessaron-bench")
    os.makedirs(scratch, exist_ok=True)
    header = f"{'step':<30}{'tessaron':>12}{'MiB':>8}{'floor':>12}{'MiB':>8}{'time':>8}{'memory':>8}"

    # Start-up, on an empty store and a settings folder of its own.
    empty = os.path.join(scratch, "empty.mdb")
    if os.path.exists(empty):
        os.remove(empty)
    subprocess.run([make_store, empty], check=True)
    small = program_beside(os.path.join(scratch, "small"), tessaron, empty)
    header_only = os.path.join(scratch, "header-only.csv")
    with open(header_only, "w") as f:
        f.write("address,name,family\n")
    env = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="tessaron-bench-config-"))
    bare = {"argv": [os.path.join(build, "bare_core")], "env": env}
    commands = [
        ("--version", [small, "--version"], (0,)),
        ("--help", [small, "--help"], (0,)),
        ("--codes abc", [small, "--codes", "abc"], (0,)),
        ("--favourites csv (empty)", [small, "--favourites", "csv"], (0,)),
        ("--language english", [small, "--language", "english"], (0,)),
        ("--import (header only)", [small, "--import", header_only], (0,)),
    ]
    print("start-up, beside a program on Qt Core alone")
    print(header)
    for label, argv, statuses in commands:
        ours, floor = measurer.side_by_side(
            [{"argv": argv, "env": env, "statuses": statuses}, bare], 10 * runs)
        line(label, ours, floor)

    store = benchdata.make_store(os.path.join(scratch, "store-1000000.mdb"), 10**6, tessaron,
                                 make_store)
    big = program_beside(os.path.join(scratch, "program"), tessaron, store)
    names = os.path.join(scratch, "names-1000000.txt")
    if not os.path.exists(names):
        benchdata.write_names(names, 10**6)
    out = os.path.join(scratch, "output")
    rows = [
        ("--favourites csv", [big, "--favourites", "csv"], None, ["sqlite3", "-csv", store, QUERY],
         None),
        ("--favourites html", [big, "--favourites", "html"], None,
         ["sqlite3", "-csv", store, QUERY], None),
        ("--codes -", [big, "--codes", "-"], names, [os.path.join(build, "io_floor")], names),
    ]

    def fresh_output(_):
        if os.path.exists(out):
            os.remove(out)

    for where, stdout in (("to a new file", out), ("thrown away", None)):
        print(f"\n10^6 rows or names, the output {where}")
        print(header)
        for label, argv, stdin, floor, floor_stdin in rows:
            ours, theirs = measurer.side_by_side(
                [{"argv": argv, "stdin": stdin, "stdout": stdout},
                 {"argv": floor, "stdin": floor_stdin, "stdout": stdout}], runs, fresh_output)
            line(label, ours, theirs)
    fresh_output(None)


if __name__ == "__main__":
    main()
