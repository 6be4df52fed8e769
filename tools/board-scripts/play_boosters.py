#!/usr/bin/env python3
"""Plays each named booster in a derby of the real game, headless, through the input script only, and
reads the game only through scene dumps and the event log.

For each booster it runs the game three times from a copy of a returning player's data folder:

  pick   in the lobby, the debug options panel (--debug-panel) picks the booster, adds one of it and
         makes it the active booster (the one taken into the next derby); the game saves as it quits.
  probe  --start-derby: once the board is in play the panel's "Booster: Fill" charges the booster, the
         panel is hidden (F1), the booster button is tapped, screenshots and dumps are taken while its
         overlay plays, and two dumps a quarter second apart once it is over.
  final  the same again, then a swipe found on the settled board (input taken again), and the derby
         runs on until the game is back in the lobby; the event log is written.

The panel's items are tapped where the scene dump's "debugPanel" list puts them. The game is
deterministic at a fixed step and seed, so the final run's board is the probe's.

    build/release/derby-sim --derbies 1 --keep /tmp/returning
    tools/board-scripts/play_boosters.py --data /tmp/returning --boosters Arsenal,Bomb,BuffaloRush,ColorHaze

Prints, per booster, the screenshots and what the dumps say: the overlay's objects while it plays, the
board's tiles settled (all present, on their cells, not moving), the swipe taken after it (the move
count going down) and the derby's end. Exits with 1 when any booster did not play through.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_derby import best_swipe, board  # noqa: E402

ALL_BOOSTERS = ["Firecrackers", "Duck", "ColorHaze", "Bomb", "FantasyFour", "TNT", "Storm", "Arsenal",
                "BuffaloRush", "Paintball", "DiceKing", "Kraken"]
BOOSTER_BUTTON = "/ProgressInfoView/Band/BoosterView"
MOVE_ITEMS = "/MoveLimitView/Content/Items/"


class Failed(Exception):
    pass


def run_game(args, name, steps, data, extra=(), keep_data=False):
    script = os.path.join(args.out, name + ".txt")
    with open(script, "w") as f:
        f.write("\n".join(steps) + "\n")
    cmd = [args.game, "--headless", "--seed", str(args.seed), "--fixed-dt", "0.0166667", "--data-dir", data,
           "--debug-panel", "--input-script", script, "--script-out", args.out, *extra]
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if not keep_data:
        shutil.rmtree(data, ignore_errors=True)
    if done.returncode != 0:
        raise Failed(f"{name}: the game ended with {done.returncode}: {(done.stdout + done.stderr)[-1500:]}")


def copy_data(src, dst):
    shutil.rmtree(dst, ignore_errors=True)
    shutil.copytree(src, dst)
    return dst


def load(args, name):
    with open(os.path.join(args.out, name + ".json")) as f:
        return json.load(f)


def centre(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def panel_item(dump, category, name=None, option=None):
    for item in dump.get("debugPanel", []):
        if item["category"] == category and item.get("name") == name and item.get("option") == option:
            return item["rect"]
    raise Failed(f"the debug panel shows no {category}/{name}/{option or ''}")


def tap(rect):
    x, y = centre(rect)
    return f"tap {x:.0f} {y:.0f}"


def find(dump, suffix):
    for o in dump["objects"]:
        if o["path"].endswith(suffix):
            return o
    return None


def overlay_objects(dump):
    """The booster overlays' own objects that show (each overlay's root and how many objects under it)."""
    found = {}
    for o in dump["objects"]:
        parts = o["path"].split("/")
        for i, part in enumerate(parts):
            if part.startswith("GameplayBoosterOverlay_"):
                root = "/".join(parts[:i + 1])
                found[root] = found.get(root, 0) + 1
                break
    return [f"{root} ({n} objects)" for root, n in sorted(found.items())]


def moves_left(dump):
    # Each move item shows its "Ready" icon until its move is spent.
    return sum(1 for o in dump["objects"] if MOVE_ITEMS in o["path"] and o["name"] == "Ready")


def tiles(dump):
    """The board's tiles by their centre (canvas px, rounded): (rect, sprite)."""
    found = {}
    for o in dump["objects"]:
        if "/BoardTilesParent/" in o["path"] and o["name"] == "Tile" and o.get("rect"):
            x, y, w, h = o["rect"]
            found[(round(x + w / 2), round(y + h / 2))] = (o["rect"], o.get("sprite", ""))
    return found


def special(sprite):
    # Image_BoardTile_<Kind>_<Colour>: every kind but Default is a special tile.
    parts = sprite.split("_")
    return len(parts) > 2 and parts[2] != "Default"


def settled(a, b, cells):
    """The board's tiles in two dumps a moment apart: all there, on the same centres, plain tiles of one
    full size. Special tiles bounce and turn in their idle loops, so only their centres are compared."""
    ta, tb = tiles(a), tiles(b)
    plain = {round(r[2]) for r, sprite in tb.values() if not special(sprite)}
    still = [k for k in tb if k in ta and (special(tb[k][1]) or ta[k][0] == tb[k][0])]
    return {"tiles": len(tb), "cells": cells, "still": len(still), "plain sizes": sorted(plain),
            "special": sum(1 for _, sprite in tb.values() if special(sprite)),
            "ok": len(tb) == cells and len(still) == len(tb) and len(plain) == 1}


def layout(args):
    """Where the panel's items are, and the booster list's options once it is open."""
    steps = ["wait 4", "dump layout"]
    run_game(args, "layout", steps, copy_data(args.data, os.path.join(args.out, "data-layout")))
    first = load(args, "layout")
    combo = panel_item(first, "Booster", "Booster")
    steps = ["wait 4", tap(combo), "wait 0.2", "dump layout-options"]
    run_game(args, "layout-options", steps, copy_data(args.data, os.path.join(args.out, "data-layout")))
    return first, load(args, "layout-options")


def pick_steps(first, options, booster):
    amount = panel_item(first, "Booster", "BoosterAmount")
    return ["wait 4",
            tap(panel_item(first, "Booster", "Booster")), "wait 0.2",
            tap(panel_item(options, "Booster", "Booster", booster)), "wait 0.2",
            # The number's box is the left part of the entry, before its - and + buttons.
            f"tap {amount[0] + 40:.0f} {amount[1] + amount[3] / 2:.0f}", "wait 0.1",
            'text "1"', "key Return", "wait 0.1",
            tap(panel_item(first, "Booster", "Increase Booster")), "wait 0.1",
            tap(panel_item(first, "Booster", "Activate Booster")), "wait 0.3",
            "dump pick-" + booster]


def derby_steps(args, first, booster):
    steps = ["key F1",  # the panel opens shown; it hides until it is needed
             "wait-until MatchBoardParent 60", "wait-until Tile 60", f"wait {args.ready_wait}",
             "key F1", "wait 0.1", tap(panel_item(first, "Gameplay", "Booster: Fill")), "wait 0.1", "key F1",
             f"wait {args.fill_wait}", f"dump {booster}-ready", f"screenshot {booster}-ready",
             "tap 145 1760"]
    last = 0.0
    for n, at in enumerate(args.shots, 1):
        steps += [f"wait {at - last:.3f}", f"screenshot {booster}-mid{n}", f"dump {booster}-mid{n}"]
        last = at
    steps += [f"wait {args.settle:.3f}", f"dump {booster}-settled-a", "wait 0.25", f"dump {booster}-settled-b",
              f"screenshot {booster}-settled"]
    return steps


def play(args, first, options, booster):
    report = {"booster": booster}
    picked = os.path.join(args.out, "data-picked-" + booster)
    run_game(args, "pick-" + booster, pick_steps(first, options, booster),
             copy_data(args.data, picked), keep_data=True)

    steps = derby_steps(args, first, booster)
    probe = steps
    # The booster button sits where the ready dump says; the steps above tap its usual place, checked here.
    run_game(args, "probe-" + booster, probe, copy_data(picked, os.path.join(args.out, "data-probe")),
             extra=["--start-derby", args.derby])
    ready = load(args, booster + "-ready")
    button = find(ready, BOOSTER_BUTTON)
    icon = find(ready, BOOSTER_BUTTON + "/Content/Booster/Icon")
    progress = find(ready, BOOSTER_BUTTON + "/Content/Progress/Face")
    report["icon"] = icon.get("sprite") if icon else None
    report["charge"] = progress.get("text") if progress else None
    report["button takes input"] = bool(button and button.get("input"))
    if not report["icon"] or not report["icon"].endswith("_" + booster):
        raise Failed(f"{booster}: the derby's booster is {report['icon']}, the pick did not take")
    if not report["button takes input"]:
        raise Failed(f"{booster}: the booster button takes no input after the fill ({report['charge']})")
    bx, by = centre(button["rect"])
    if abs(bx - 145) > 5 or abs(by - 1760) > 5:
        raise Failed(f"{booster}: the booster button moved to ({bx:.0f}, {by:.0f}); the script taps (145, 1760)")

    report["mid"] = []
    for n in range(1, len(args.shots) + 1):
        mid = load(args, f"{booster}-mid{n}")
        report["mid"].append({"shot": os.path.join(args.out, f"{booster}-mid{n}.png"),
                              "at": args.shots[n - 1], "overlay": overlay_objects(mid)})
    a, b = load(args, booster + "-settled-a"), load(args, booster + "-settled-b")
    cells = len(tiles(ready))
    report["settled"] = settled(a, b, cells)
    before, after = tiles(ready), tiles(b)
    report["tiles changed by the booster"] = sum(1 for k in after if k not in before or before[k][1] != after[k][1])
    report["overlay after"] = overlay_objects(b)
    report["moves before swipe"] = moves_left(b)

    if args.no_derby:
        shutil.rmtree(picked, ignore_errors=True)
        return report

    grid = board(os.path.join(args.out, booster + "-settled-b.json"))
    swipe = best_swipe(grid) if grid else None
    if not swipe:
        raise Failed(f"{booster}: no swipe makes a line on the settled board")
    s, t = swipe
    final = steps + [f"drag {s[0]:.0f} {s[1]:.0f} {t[0]:.0f} {t[1]:.0f} 0.1", "wait 0.3",
                     f"screenshot {booster}-swipe", "wait 2.5", f"dump {booster}-after-swipe",
                     f"wait-until LobbyView {args.derby_timeout}", "wait 0.5", f"dump {booster}-end"]
    events = os.path.join(args.out, booster + "-events.jsonl")
    run_game(args, "final-" + booster, final, copy_data(picked, os.path.join(args.out, "data-final")),
             extra=["--start-derby", args.derby, "--event-log", events])
    shutil.rmtree(picked, ignore_errors=True)
    swiped = load(args, booster + "-after-swipe")
    report["moves after swipe"] = moves_left(swiped)
    report["tiles changed by the swipe"] = sum(
        1 for k, v in tiles(swiped).items() if k not in after or after[k][1] != v[1])
    scenes = []
    with open(events) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "scene":
                scenes.append(f"{e['from'] or '-'} -> {e['to']} at {e['time']:.1f} s")
    report["scenes"] = scenes
    report["end scene"] = load(args, booster + "-end")["scene"]
    report["derby ended"] = any("03 - Game -> 02 - Lobby" in s for s in scenes)
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default="build/release/stridemix")
    parser.add_argument("--data", required=True, help="a returning player's data folder (derby-sim --keep)")
    parser.add_argument("--boosters", default="Arsenal,Bomb,BuffaloRush,ColorHaze",
                        help="comma-separated booster kinds, or 'all' (" + ",".join(ALL_BOOSTERS) + ")")
    parser.add_argument("--derby", default="derby_sprint_01")
    parser.add_argument("--out", default="/tmp/booster-shots")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--ready-wait", type=float, default=2.0, help="seconds after the tiles appear")
    parser.add_argument("--fill-wait", type=float, default=2.5, help="seconds for the charge to fill")
    parser.add_argument("--shots", default="0.4,1.0,1.6,2.4",
                        help="seconds after the tap at which to take the mid-animation screenshots")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds after the last shot before the dumps")
    parser.add_argument("--derby-timeout", type=float, default=400)
    parser.add_argument("--no-derby", action="store_true",
                        help="stop once the board has settled: no swipe, no run to the derby's end (a quick check)")
    args = parser.parse_args()
    args.shots = [float(s) for s in args.shots.split(",") if s]
    args.settle = max(args.settle, 0.1)
    boosters = ALL_BOOSTERS if args.boosters == "all" else [b for b in args.boosters.split(",") if b]
    unknown = [b for b in boosters if b not in ALL_BOOSTERS]
    if unknown:
        sys.exit("unknown boosters: " + ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    first, options = layout(args)
    failures = 0
    for booster in boosters:
        try:
            report = play(args, first, options, booster)
        except Failed as e:
            failures += 1
            print(f"== {booster}: DID NOT PLAY: {e}", flush=True)
            continue
        if args.no_derby:
            ok = report["settled"]["ok"]
        else:
            # A round without a move limit has no move items: the swipe shows on the board alone.
            took_swipe = (report["moves after swipe"] < report["moves before swipe"]
                          if report["moves before swipe"] else report["tiles changed by the swipe"] > 0)
            ok = report["settled"]["ok"] and report["derby ended"] and took_swipe
        failures += 0 if ok else 1
        print(f"== {booster}: {'played' if ok else 'FAULT'}", flush=True)
        print(json.dumps(report, indent=1), flush=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
