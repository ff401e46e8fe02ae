#!/usr/bin/env python3
"""Damages the player's database in each way that a sick disk or a kill leaves it, and plays on.

    damage_runs.py AUTOPLAY DIR [--levels N] [--after N]

For each kind of damage a fresh folder plays N levels with the embedded backend, so that the cloud copy holds them.
Then Dynamic.db is cut short, emptied, given a garbled header or one garbled page, and the autoplayer plays on. The
damaged file must be kept aside byte for byte, the start must find at least a new player, and the cloud copy must
stay as it was until the player has chosen a copy on the choice page; once chosen, it is the chosen one's.
"""

import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys


def run(autoplay, folder, levels, seed):
    done = subprocess.run([autoplay, "--data-dir", folder, "--levels", str(levels), "--report", "--seed", str(seed)],
                          capture_output=True, text=True, timeout=1800)
    if done.returncode != 0:
        raise RuntimeError(f"the autoplayer failed:\n{done.stderr[-3000:]}")
    lines = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    return [line for line in lines if "event" in line], lines[-1]


def cloud_level(folder):
    database = sqlite3.connect(f"file:{folder}/backend/backend.db?mode=ro", uri=True)
    rows = database.execute(
        "SELECT value FROM cloud_leaves WHERE path LIKE '%/Android/UserData/Level%'").fetchall()
    database.close()
    return int(json.loads(rows[0][0])) if rows else None


def damage(path, kind):
    with open(path, "rb") as file:
        data = bytearray(file.read())
    if kind == "truncated":
        data = data[:len(data) * 6 // 10]
    elif kind == "emptied":
        data = bytearray()
    elif kind == "garbled header":
        data[0:100] = b"x" * 100
    else:
        database = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        page = database.execute("SELECT rootpage FROM sqlite_master WHERE name = 'PlayerAchivimentData'").fetchone()[0]
        database.close()
        data[(page - 1) * 4096:page * 4096] = b"x" * 4096
    with open(path, "wb") as file:
        file.write(data)
    return bytes(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("autoplay")
    parser.add_argument("folder")
    parser.add_argument("--levels", type=int, default=20, help="levels played before the damage")
    parser.add_argument("--after", type=int, default=3, help="levels played after it")
    args = parser.parse_args()

    for number, kind in enumerate(["truncated", "emptied", "garbled header", "one garbled page"]):
        folder = os.path.join(args.folder, kind.replace(" ", "-"))
        shutil.rmtree(folder, ignore_errors=True)
        before, _ = run(args.autoplay, folder, args.levels, number + 1)
        cloud = cloud_level(folder)
        for suffix in ("-wal", "-shm"):
            if os.path.exists(folder + "/Dynamic.db" + suffix):
                os.remove(folder + "/Dynamic.db" + suffix)  # a clean end has written them through
        damaged = damage(folder + "/Dynamic.db", kind)

        after, outcome = run(args.autoplay, folder, args.after, number + 11)
        start = after[0]
        with open(folder + "/Dynamic.db.damaged-1", "rb") as file:
            if file.read() != damaged:
                print(f"{kind}: the damaged file was not kept as it was", file=sys.stderr)
                return 1
        chosen = "ProgressSync_Confirm" in outcome["pages"]
        now = cloud_level(folder)
        if not chosen and now != cloud:
            print(f"{kind}: the cloud's level went {cloud} -> {now} without a choice", file=sys.stderr)
            return 1
        print(f"{kind}: played {before[-1]['finished']}, the cloud held level {cloud}; the next start found "
              f"{start['finished']} and {start['coins']} coins; "
              + (f"the player chose a copy, and the cloud holds level {now}" if chosen else
                 f"no copy was chosen, and the cloud still holds level {now}"), flush=True)
    print("Each kind of damage was set aside, and no cloud copy was overwritten without a choice.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
