#!/usr/bin/env python3
"""Kills the autoplayer with SIGKILL at random moments on one data folder, and checks every next start.

    kill_runs.py AUTOPLAY DATA_DIR [--kills N] [--seed S] [--longest SECONDS] [--on-reward]

Each run plays on with --report, which prints what the game holds whenever the finished levels or the coins change.
The next start must work, and must find at least the levels and the coins that the killed run held last: a finished
level or a credited reward is written through before play goes on. A last run, not killed, plays one level more.

With --on-reward the autoplayer waits a second on each reward page that shows coins it has yet to credit, and the
kill comes at a random moment within 1.2 seconds after the first (or after --longest seconds, if none shows): the
next start must find those coins too.
"""

import argparse
import json
import random
import shutil
import signal
import subprocess
import sys
import threading
import time


def reports(lines):
    found = []
    for line in lines:
        try:
            value = json.loads(line)
        except ValueError:
            continue
        if isinstance(value, dict) and "event" in value:
            found.append(value)
    return found


def check_start(run, found, held):
    """The start line against what the killed run before held last."""
    starts = [r for r in found if r["event"] == "start"]
    if not starts or held is None:
        return None
    start = starts[0]
    if start["finished"] < held["finished"]:
        return f"run {run}: started with {start['finished']} finished levels, the run before held {held['finished']}"
    owed = held.get("owed", 0)
    if start["coins"] < held["coins"] + owed:
        return f"run {run}: started with {start['coins']} coins, the run before held {held['coins']} and {owed} owed"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("data_dir")
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=6.0, help="the longest a run lives before its kill")
    parser.add_argument("--on-reward", action="store_true", help="kill soon after a reward page shows")
    args = parser.parse_args()

    random.seed(args.seed)
    shutil.rmtree(args.data_dir, ignore_errors=True)
    held = None  # the last report of the run before
    for run in range(args.kills):
        process = subprocess.Popen(
            [args.autoplay, "--data-dir", args.data_dir, "--levels", "100000", "--report", "--seed", str(run + 1)]
            + (["--linger-on-rewards", "1"] if args.on_reward else []),
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        out, err = [], []
        readers = [threading.Thread(target=lambda s=s, l=l: l.extend(s), daemon=True)
                   for s, l in ((process.stdout, out), (process.stderr, err))]
        for reader in readers:
            reader.start()
        if args.on_reward:
            deadline = time.monotonic() + args.longest
            while time.monotonic() < deadline and process.poll() is None and not any(
                    r["event"] == "reward" for r in reports(list(out))):
                time.sleep(0.05)
            time.sleep(random.uniform(0, 1.2))
        else:
            time.sleep(random.uniform(0.2, args.longest))
        if process.poll() is not None:
            print(f"run {run}: ended by itself with status {process.returncode}\n{''.join(err[-20:])}", file=sys.stderr)
            return 1
        process.send_signal(signal.SIGKILL)
        process.wait()
        for reader in readers:
            reader.join()
        found = reports(out)
        failure = check_start(run, found, held)
        if failure:
            print(failure, file=sys.stderr)
            return 1
        if found:
            held = found[-1]
        rewards = sum(1 for r in found if r["event"] == "reward")
        print(f"run {run}: killed after {len(found)} reports ({rewards} on reward pages), holding {held}", flush=True)

    final = subprocess.run(
        [args.autoplay, "--data-dir", args.data_dir, "--levels", "1", "--report", "--seed", "999"],
        capture_output=True, text=True, timeout=600)
    found = reports(final.stdout.splitlines())
    failure = check_start("last", found, held) or (
        None if final.returncode == 0 else f"the last run failed:\n{final.stderr[-3000:]}")
    if failure:
        print(failure, file=sys.stderr)
        return 1
    print(f"{args.kills} kills survived; the last run finished a level and holds {found[-1] if found else None}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
