"""Runs a command through bench/measured.cpp: wall seconds, peak resident memory
and exit status, free of the Python process's own memory."""
import os
import statistics
import subprocess
import tempfile


class Measurer:
    def __init__(self, build):
        self.tool = os.path.join(build, "measured")
        handle, self.report = tempfile.mkstemp(prefix="tessaron-measured-")
        os.close(handle)

    def run(self, argv, stdin=None, stdout=None, env=None, cwd=None):
        """(seconds, peak MiB, status) of one run. `stdin` and `stdout` are paths;
        the output is thrown away when no path is given, and a file given is made anew."""
        with open(stdin or os.devnull, "rb") as source, \
                open(stdout or os.devnull, "wb") as sink:
            subprocess.run([self.tool, self.report] + argv, stdin=source, stdout=sink,
                           stderr=subprocess.DEVNULL, env=env, cwd=cwd, check=True)
        with open(self.report) as report:
            seconds, kib, status = report.read().split()
        return float(seconds), int(kib) / 1024.0, int(status)

    def side_by_side(self, commands, runs, prepare=None):
        """Runs each command (a dict of run() arguments) in turn, RUNS rounds after
        one to warm the caches; gives each one's median seconds and highest peak
        MiB. `prepare`, when given, is called before every run."""
        results = [[] for _ in commands]
        for round_number in range(runs + 1):
            for i, command in enumerate(commands):
                if prepare:
                    prepare(i)
                args = {k: v for k, v in command.items() if k != "statuses"}
                seconds, mib, status = self.run(**args)
                if status not in command.get("statuses", (0,)):
                    raise SystemExit(f"{command['argv']} ended with status {status}")
                if round_number > 0:
                    results[i].append((seconds, mib))
        return [(statistics.median(s for s, _ in r), max(m for _, m in r)) for r in results]
