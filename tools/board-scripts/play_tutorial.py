#!/usr/bin/env python3
"""Plays the tutorial derby of a fresh data folder through the input script, as a player would: it reads
the cells the tutorial highlights (the tiles drawn on the "Tutorial" layer) from a scene dump, swipes the
odd tile into the line its neighbours make, and goes on until the tutorial highlights no more cells.

The game is deterministic at a fixed step and seed, so each swipe is found by replaying the swipes so far
and dumping the scene where the next one is to be made. The last run takes screenshots mid-swap, mid-blast
and with the trails in flight for every swipe, and writes the event log.

    tools/board-scripts/play_tutorial.py --game build/release/stridemix --out /tmp/shots

With --to-results --keep DIR the player's folder after the tutorial derby is kept, to play on from.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

CELL = 143.6  # canvas pixels between neighbouring cells of a 7x7 board


def run(game, out, name, steps, event_log=False, keep=None):
    script = os.path.join(out, name + ".txt")
    with open(script, "w") as f:
        f.write("\n".join(steps) + "\n")
    data = os.path.join(out, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    cmd = [game, "--headless", "--seed", "1", "--fixed-dt", "0.0166667", "--data-dir", data,
           "--input-script", script, "--script-out", out]
    if event_log:
        cmd += ["--event-log", os.path.join(out, name + "-events.jsonl")]
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if keep:
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(data, keep)
    shutil.rmtree(data, ignore_errors=True)
    if done.returncode != 0:
        sys.exit(f"{name}: the game ended with {done.returncode}: {done.stderr[-2000:]}")


def highlighted(dump_file):
    """The tiles the tutorial points at: (centre x, centre y, colour)."""
    with open(dump_file) as f:
        return highlighted_in(json.load(f))


def highlighted_in(dump):
    tiles = []
    for o in dump["objects"]:
        if "/BoardTilesParent/" in o["path"] and o["name"] == "Tile" and o.get("sortingLayer") == "Tutorial":
            x, y, w, h = o["rect"]
            colour = o.get("sprite", "").split("_")[3] if o.get("sprite", "").count("_") >= 3 else "?"
            tiles.append((x + w / 2, y + h / 2, colour))
    return tiles


def swipe_for(tiles):
    """The neighbouring pair whose swap lines up every highlighted tile of the colour most of them have."""
    colours = [t[2] for t in tiles]
    major = max(set(colours), key=colours.count)
    for a in tiles:
        for b in tiles:
            if a is b or a[2] == b[2]:
                continue
            dx, dy = b[0] - a[0], b[1] - a[1]
            if abs(abs(dx) + abs(dy) - CELL) > CELL * 0.2:
                continue
            after = [(b[0], b[1]) if t is a else (a[0], a[1]) if t is b else (t[0], t[1])
                     for t in tiles]
            line = [p for p, t in zip(after, tiles) if t[2] == major]
            if len({round(p[0]) for p in line}) == 1 or len({round(p[1]) for p in line}) == 1:
                return a, b
    return None


# Canvas points (origin bottom-left) of the progress panel's booster button and of the results screen's
# home button, beside the next-race button or alone in the middle during the first-launch tutorial.
BOOSTER = (145, 1760)
HOME = (310, 108)
HOME_ALONE = (540, 108)


def RESULTS_STEPS(page, prefix, home=HOME):
    """Waits for the results page, shoots the coins in flight (2.6 s after it shows) and the settled
    screen with the trophy widget filling (4.4 s), taps home and dumps the lobby it leads back to."""
    return [f"wait-until {page} 300", "wait 2.6", f"screenshot {prefix}_results_coins", f"dump {prefix}_results_coins",
            "wait 1.8", f"screenshot {prefix}_results", f"dump {prefix}_results", "wait 3",
            f"tap {home[0]} {home[1]}", "wait-until LobbyView 20", "wait 2", f"screenshot {prefix}_home",
            f"dump {prefix}_home"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default="build/release/stridemix")
    parser.add_argument("--out", default="/tmp/board-match-shots")
    parser.add_argument("--first-wait", type=float, default=7.0)
    parser.add_argument("--max-swipes", type=int, default=8)
    parser.add_argument("--to-results", action="store_true",
                        help="after the guided swipes, let the derby run to its results, shoot them and tap home")
    parser.add_argument("--keep", help="keep the player's data folder of the last run here")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    steps = [f"wait {args.first_wait}"]
    shots = []
    swipes = 0
    last = None
    previous = None
    while swipes < args.max_swipes:
        found = None
        for probe in range(4):
            run(args.game, args.out, "probe", steps + [f"wait {1.0 + probe * 1.5}", "dump probe"])
            tiles = highlighted(os.path.join(args.out, "probe.json"))
            # The cells of the swipe just made stay raised until its step completes.
            if tiles and sorted(tiles) != last:
                found = (probe, tiles)
                break
        if not found:
            break
        probe, tiles = found
        last = sorted(tiles)
        pair = swipe_for(tiles)
        if not pair:
            sys.exit(f"no swipe lines up the highlighted tiles {tiles}")
        a, b = pair
        if (a[:2], b[:2]) == previous:
            break  # the same cells again: the tutorial takes no more swipes there
        previous = (a[:2], b[:2])
        swipes += 1
        print(f"swipe {swipes}: {a[2]} at ({a[0]:.0f}, {a[1]:.0f}) onto {b[2]} at ({b[0]:.0f}, {b[1]:.0f})")
        steps.append(f"wait {1.0 + probe * 1.5}")
        steps.append(f"drag {a[0]:.0f} {a[1]:.0f} {b[0]:.0f} {b[1]:.0f} 0.1")
        steps += ["wait 0.08", f"screenshot tutorial_{swipes}_swap",
                  "wait 0.3", f"screenshot tutorial_{swipes}_blast",
                  "wait 0.35", f"screenshot tutorial_{swipes}_trails"]
        shots += [f"tutorial_{swipes}_swap", f"tutorial_{swipes}_blast", f"tutorial_{swipes}_trails"]
    if swipes == 0:
        sys.exit("the tutorial highlighted no cells")
    end = ["wait 4", "screenshot tutorial_end", "dump tutorial_end"]
    if args.to_results:
        # The tutorial then holds the race until the player fires the full booster.
        end += ["wait-until Btn_Tutorial_Booster 20", "wait 0.5", f"tap {BOOSTER[0]} {BOOSTER[1]}"]
        end += RESULTS_STEPS("GameEndChartView", "tutorial", HOME_ALONE)
        shots += ["tutorial_results_coins", "tutorial_results", "tutorial_home"]
    run(args.game, args.out, "tutorial", steps + end, event_log=True, keep=args.keep)
    print(f"{swipes} swipes; screenshots in {args.out}: " + ", ".join(shots + ["tutorial_end"]))
    print("event log: " + os.path.join(args.out, "tutorial-events.jsonl"))


if __name__ == "__main__":
    main()
