#!/usr/bin/env python3
"""Plays a normal derby from a returning player's data folder through the input script, as a player
would: it reads the board (each tile's colour and canvas place) from a scene dump, swipes a tile into a
line of three or more (a line with a special tile in it first, then the longest), and repeats. The game is
deterministic at a fixed step and seed, so each swipe is found by replaying the swipes so far and dumping
the scene where the next one is to be made. The last run takes screenshots mid-swap, mid-blast and with
the trails in flight for every swipe and writes the event log; with --frame-stats it prints the frame
times of that run.

    build/release/derby-sim --derbies 1 --keep /tmp/returning
    tools/board-scripts/play_derby.py --data /tmp/returning --derby derby_sprint_01 --out /tmp/shots
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

CELL = 143.6  # canvas pixels between neighbouring cells of a 7x7 board


def run(args, name, steps, final=False):
    script = os.path.join(args.out, name + ".txt")
    with open(script, "w") as f:
        f.write("\n".join(steps) + "\n")
    data = os.path.join(args.out, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(args.data, data)
    cmd = [args.game, "--headless", "--seed", "1", "--fixed-dt", "0.0166667", "--data-dir", data,
           "--start-derby", args.derby, "--input-script", script, "--script-out", args.out]
    if final:
        cmd += ["--event-log", os.path.join(args.out, name + "-events.jsonl")]
        if args.frame_stats:
            cmd += ["--frame-stats", "--window", "540x960"]
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    shutil.rmtree(data, ignore_errors=True)
    if done.returncode != 0:
        sys.exit(f"{name}: the game ended with {done.returncode}: {done.stderr[-2000:]}")
    return done.stdout + done.stderr


def colour_of(sprite):
    parts = sprite.split("_")
    if len(parts) < 4:
        return None, False
    special = parts[2] != "Default"
    return (parts[-2] if parts[-1] == "Medium" else parts[-1]), special


def board(dump_file):
    with open(dump_file) as f:
        return board_of(json.load(f))


def board_of(dump):
    """The board's tiles by cell: (centre x, centre y, colour, special)."""
    tiles = []
    for o in dump["objects"]:
        if "/BoardTilesParent/" in o["path"] and o["name"] == "Tile" and o.get("rect"):
            x, y, w, h = o["rect"]
            colour, special = colour_of(o.get("sprite", ""))
            if colour:
                tiles.append((x + w / 2, y + h / 2, colour, special))
    if not tiles:
        return None
    x0 = min(t[0] for t in tiles)
    y0 = min(t[1] for t in tiles)
    # Larger boards draw smaller cells: the step is the smallest distance between two columns.
    xs = sorted({round(t[0]) for t in tiles})
    step = min((b - a for a, b in zip(xs, xs[1:]) if b - a > 10), default=CELL)
    grid = {}
    for x, y, colour, special in tiles:
        grid[(round((x - x0) / step), round((y - y0) / step))] = (x, y, colour, special)
    return grid


def lines_after(grid, a, b):
    g = dict(grid)
    g[a], g[b] = (grid[a][0], grid[a][1], grid[b][2], grid[b][3]), (grid[b][0], grid[b][1], grid[a][2], grid[a][3])
    best = (0, False)
    for cell in (a, b):
        colour = g[cell][2]
        for dx, dy in ((1, 0), (0, 1)):
            run_cells = [cell]
            for sign in (1, -1):
                c = (cell[0] + sign * dx, cell[1] + sign * dy)
                while c in g and g[c][2] == colour:
                    run_cells.append(c)
                    c = (c[0] + sign * dx, c[1] + sign * dy)
            if len(run_cells) >= 3:
                special = any(g[c][3] for c in run_cells)
                best = max(best, (len(run_cells), special), key=lambda v: (v[1], v[0]))
    return best


def best_swipe(grid):
    moves = []
    for a in grid:
        for b in ((a[0] + 1, a[1]), (a[0], a[1] + 1)):
            if b in grid:
                length, special = lines_after(grid, a, b)
                if length >= 3:
                    moves.append(((special, length), a, b))
    if not moves:
        return None
    moves.sort(key=lambda m: m[0], reverse=True)
    _, a, b = moves[0]
    return grid[a], grid[b]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default="build/release/stridemix")
    parser.add_argument("--data", required=True, help="a returning player's data folder (derby-sim --keep)")
    parser.add_argument("--derby", default="derby_sprint_01")
    parser.add_argument("--out", default="/tmp/board-match-shots/derby")
    parser.add_argument("--first-wait", type=float, default=12.0)
    parser.add_argument("--swipes", type=int, default=4)
    parser.add_argument("--settle", type=float, default=4.0, help="seconds after a swipe before the next")
    parser.add_argument("--frame-stats", action="store_true")
    parser.add_argument("--to-results", action="store_true",
                        help="after the swipes, let the derby run to its results, shoot them and tap home")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    steps = [f"wait {args.first_wait}"]
    for n in range(1, args.swipes + 1):
        run(args, "probe", steps + ["dump probe"])
        grid = board(os.path.join(args.out, "probe.json"))
        if not grid:
            sys.exit("no board in the scene dump")
        swipe = best_swipe(grid)
        if not swipe:
            sys.exit("no swipe makes a line")
        a, b = swipe
        print(f"swipe {n}: {a[2]}{'*' if a[3] else ''} at ({a[0]:.0f}, {a[1]:.0f}) with "
              f"{b[2]}{'*' if b[3] else ''} at ({b[0]:.0f}, {b[1]:.0f})")
        steps += [f"drag {a[0]:.0f} {a[1]:.0f} {b[0]:.0f} {b[1]:.0f} 0.1",
                  "wait 0.08", f"screenshot derby_{n}_swap",
                  "wait 0.3", f"screenshot derby_{n}_blast",
                  "wait 0.35", f"screenshot derby_{n}_trails",
                  "wait 0.4", f"screenshot derby_{n}_late",
                  f"wait {max(0.5, args.settle - 1.13):.2f}"]
    end = ["screenshot derby_end"]
    if args.to_results:
        from play_tutorial import RESULTS_STEPS
        end += RESULTS_STEPS("GameEndView", "derby")
    out = run(args, "derby", steps + end, final=True)
    if args.frame_stats:
        print("\n".join(l for l in out.splitlines() if "frame" in l.lower()))
    print("event log: " + os.path.join(args.out, "derby-events.jsonl"))


if __name__ == "__main__":
    main()
