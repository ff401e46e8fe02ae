#!/usr/bin/env python3
"""Plays on one data folder with the disk full now and then, and once with the folder read-only.

    full_disk_runs.py AUTOPLAY DATA_DIR [--rounds N] [--seed S] [--levels N]

Each round plays some levels with room on the disk, then as many again with no file allowed to grow beyond a
random size (nothing at all, a few bytes, a page, or more), and starts once more with room. Play on the full disk
must go on without a fault, and the next start must find at least the finished levels of the last run with room,
and no file set aside as damaged: a write that fails leaves the file before it as it was. Then the folder is made
read-only, and the game must refuse to start, saying so; made writable again, it plays on.
"""

import argparse
import os
import random
import shutil
import stat
import subprocess
import sys

from kill_runs import reports

LIMITS = [0, 1, 100, 4096, 65536, 1 << 20]


def play(args, *extra, wanted=0):
    run = subprocess.run([args.autoplay, "--data-dir", args.data_dir, "--report", *extra],
                         capture_output=True, text=True, timeout=1800)
    found = reports(run.stdout.splitlines())
    if run.returncode != wanted:
        raise SystemExit(f"{' '.join(extra)}: status {run.returncode}\n{run.stderr[-3000:]}")
    return found, run.stderr


def damaged(folder):
    return [name for name in os.listdir(folder) if ".damaged-" in name or name.endswith(".part")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("data_dir")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--levels", type=int, default=2)
    args = parser.parse_args()

    random.seed(args.seed)
    shutil.rmtree(args.data_dir, ignore_errors=True)
    levels = str(args.levels)
    for round in range(args.rounds):
        found, _ = play(args, "--levels", levels, "--seed", str(round + 1))
        held = found[-1]
        limit = random.choice(LIMITS)
        play(args, "--levels", levels, "--seed", str(round + 100), "--full-disk", str(limit))
        found, _ = play(args, "--levels", "1", "--seed", str(round + 200))
        start = found[0]
        if start["finished"] < held["finished"]:
            raise SystemExit(f"round {round}: after a full disk of {limit} bytes the game started with "
                             f"{start['finished']} finished levels, the run before held {held['finished']}")
        if damaged(args.data_dir):
            raise SystemExit(f"round {round}: after a full disk of {limit} bytes: {damaged(args.data_dir)}")
        print(f"round {round}: a full disk of {limit} bytes lost nothing; {start['finished']} levels finished",
              flush=True)

    # A read-only folder: also a root's game, which could write there all the same, is kept out.
    mode = os.stat(args.data_dir).st_mode
    os.chmod(args.data_dir, stat.S_IRUSR | stat.S_IXUSR)
    readonly = [args.autoplay]
    if os.geteuid() == 0 and shutil.which("setpriv"):
        readonly = ["setpriv", "--bounding-set", "-dac_override,-dac_read_search,-fowner", args.autoplay]
    try:
        run = subprocess.run([*readonly, "--data-dir", args.data_dir, "--levels", "1"],
                             capture_output=True, text=True, timeout=600)
    finally:
        os.chmod(args.data_dir, mode)
    if run.returncode == 0 or "is read-only" not in run.stderr:
        raise SystemExit(f"a read-only folder: status {run.returncode}\n{run.stderr[-3000:]}")
    found, _ = play(args, "--levels", "1", "--seed", "999")
    print(f"{args.rounds} full disks and a read-only folder survived; the last run holds {found[-1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
