#!/usr/bin/env python3
"""Plays the game headless from a fresh data folder, as a player would, through the input script only,
and reads what it needs from scene dumps: the tutorial derby (the swipes the tutorial points at, its
booster), its results, and then the lobby's tutorial steps as far as the tutorial's own buttons lead.

The game is deterministic at a fixed step and seed, so each leg is found by replaying its steps from the
data folder the leg started with and dumping the scene where the next decision is made; the leg's last
run keeps its data folder, which the next leg starts from. It prints each screen it passes and the saved
gold, energy, trophies and inventory after each derby, and ends with
`screens=S derbies=N stuck=0 violations=V` (exit status 1 when stuck or V > 0).

    tools/playthrough/playthrough.py --game build/release/stridemix --shots /tmp/playthrough --seed 1
"""
import argparse
import base64
import json
import os
import shutil
import sqlite3
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "board-scripts"))
import play_tutorial as board  # noqa: E402


class Player:
    def __init__(self, args):
        self.game = args.game
        self.seed = str(args.seed)
        self.shots = args.shots
        self.work = os.path.join(args.shots, "work")
        self.data = os.path.join(self.work, "data")
        self.screens = {}
        self.derbies = 0
        self.violations = 0
        os.makedirs(self.work, exist_ok=True)
        shutil.rmtree(self.data, ignore_errors=True)
        os.makedirs(self.data)

    def run(self, name, steps, keep=False):
        """Runs the game from the leg's data folder; only a kept run writes back to it."""
        script = os.path.join(self.work, name + ".txt")
        with open(script, "w") as f:
            f.write("\n".join(steps) + "\n")
        data = self.data
        if not keep:
            data = os.path.join(self.work, "data-" + name)
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(self.data, data)
        cmd = [self.game, "--headless", "--seed", self.seed, "--fixed-dt", "0.0166667", "--data-dir", data,
               "--input-script", script, "--script-out", self.work]
        done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if not keep:
            shutil.rmtree(data, ignore_errors=True)
        if done.returncode != 0:
            print(f"{name}: the game ended with {done.returncode}: {done.stderr[-1500:]}")
            self.violations += 1

    def dump(self, name):
        with open(os.path.join(self.work, name + ".json")) as f:
            return json.load(f)

    @staticmethod
    def find(dump, name):
        for o in dump["objects"]:
            if o["name"] == name and o.get("rect") and o.get("active", True):
                return o
        return None

    @staticmethod
    def screen_of(dump):
        """The scene, the lobby page in view and the open popups."""
        parts = [dump.get("scene", "?")]
        for o in dump["objects"]:
            path, rect = o["path"], o.get("rect")
            if rect and path.count("/") == 4 and "/MenuContainer/Viewport/Content/" in path \
                    and abs(rect[0]) < 1 and o["name"].endswith("MenuView"):
                parts.append(o["name"])
            if o["name"].endswith("Popup") and "/ActivePopups/" in path and rect:
                parts.append(o["name"])
        return " / ".join(parts)

    def look(self, name, steps):
        """Dumps and screenshots the scene at the end of `steps` and notes the screen it shows."""
        self.run(name, steps + [f"dump {name}", f"screenshot {name}"])
        dump = self.dump(name)
        screen = self.screen_of(dump)
        if screen not in self.screens:
            shot = "screen_%02d.png" % (len(self.screens) + 1)
            shutil.copy(os.path.join(self.work, name + ".png"), os.path.join(self.shots, shot))
            self.screens[screen] = shot
            print(f"screen: {screen}  ({shot})", flush=True)
        return dump

    def saved(self):
        """The saved gold, energy, trophies and inventory of the kept data folder."""
        db = sqlite3.connect(os.path.join(self.data, "prefs.sqlite3"))
        rows = {k: v for k, v in db.execute("select key, value from prefs where key like 'Data/User/%'")}
        db.close()

        def doc(name):
            raw = rows.get(f"Data/User/{name}.json")
            return json.loads(base64.b64decode(raw)) if raw else {}

        gold = sum(c.get("Value", 0) for c in doc("Currency").get("CurrencyDataList", []) if c.get("Type") == "Gold")
        energy = [e.get("Value") for e in doc("Energy").get("EnergyDataList", [])]
        trophies = doc("Trophy").get("TrophyData", {}).get("TotalTrophyCount")
        boosters = {b.get("Id", "?").replace("id_booster_", ""): b.get("Count", b.get("Amount"))
                    for b in doc("Booster").get("BoosterItemDataList", [])}
        return f"gold={gold} energy={energy} trophies={trophies} inventory={boosters}"

    # -- the tutorial derby ------------------------------------------------------------------------------
    def tutorial_derby(self):
        steps = ["wait 1.2"]
        self.look("derby_start", steps)
        steps += ["wait 3.5", "tap 540 960", "wait 0.2"]  # the welcome wait is tapped away
        last, previous, swipes = None, None, 0
        while swipes < 8:
            found = None
            for probe in range(4):
                self.run("probe", steps + [f"wait {1.0 + probe * 1.5}", "dump probe"])
                tiles = board.highlighted(os.path.join(self.work, "probe.json"))
                if tiles and sorted(tiles) != last:
                    found = (probe, tiles)
                    break
            if not found:
                break
            probe, tiles = found
            last = sorted(tiles)
            pair = board.swipe_for(tiles)
            if not pair:
                print(f"no swipe lines up the highlighted tiles {tiles}")
                return None
            a, b = pair
            if (a[:2], b[:2]) == previous:
                break
            previous = (a[:2], b[:2])
            swipes += 1
            steps += [f"wait {1.0 + probe * 1.5}", f"drag {a[0]:.0f} {a[1]:.0f} {b[0]:.0f} {b[1]:.0f} 0.1",
                      "wait 0.5"]
        print(f"tutorial derby: {swipes} swipes", flush=True)
        dump = self.look("derby_booster", steps + ["wait 3"])
        button = self.find(dump, "Btn_Tutorial_Booster")
        if not button:
            print("the booster step never came")
            return None
        x, y, w, h = button["rect"]
        steps += ["wait 3", f"tap {x + w / 2:.0f} {y + h / 2:.0f}"]
        # The race runs on; the results follow it.
        for wait in range(10, 121, 10):
            dump = self.look("derby_end", steps + [f"wait {wait}"])
            home = self.tutorial_target(dump)
            if home and dump.get("scene", "").endswith("Game"):
                steps += [f"wait {wait}"]
                return steps
        print("the derby's results never offered a way home")
        return None

    @staticmethod
    def tutorial_target(dump):
        """Where the tutorial's own button lies, when one is up: a tap there reaches the real button."""
        for o in dump["objects"]:
            if o["name"] in ("BtnTutorial", "BtnTapToContinue") and o.get("rect") and \
                    "TutorialContainer" in o["path"] and o.get("input", True):
                x, y, w, h = o["rect"]
                x, y = max(0, x), max(0, y)
                w, h = min(w, 1080 - x), min(h, 1920 - y)
                return x + w / 2, y + h / 2
        # Out of the tutorial's hands: the results' own ways on, once they take taps.
        for o in dump["objects"]:
            name = o["name"]
            if name.startswith("Btn") and ("Results" in name or "Home" in name) and o.get("input") \
                    and o.get("rect") and dump.get("scene", "").endswith("Game"):
                x, y, w, h = o["rect"]
                return x + w / 2, y + h / 2
        return None

    # -- following the tutorial's buttons ---------------------------------------------------------------
    def follow(self, steps, label, limit=30):
        """Taps whatever the tutorial's button covers until the tutorial stops asking, or the lobby shows."""
        for n in range(limit):
            dump = None
            for wait in (1.5, 3, 6, 12):
                dump = self.look(f"{label}_{n}", steps + [f"wait {wait}"])
                target = self.tutorial_target(dump)
                if target:
                    steps += [f"wait {wait}", f"tap {target[0]:.0f} {target[1]:.0f}"]
                    break
            else:
                return steps, dump
        return steps, dump


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default="build/release/stridemix")
    parser.add_argument("--shots", default="/tmp/playthrough")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--derbies", type=int, default=0, help="normal derbies after the tutorial (not played yet)")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    p = Player(args)
    stuck = 0
    steps = p.tutorial_derby()
    if steps is None:
        stuck = 1
    else:
        # Home from the results, then the lobby's tutorial steps as far as its buttons lead.
        steps, dump = p.follow(steps, "after_derby")
        p.run("derby_leg", steps + ["wait 2"], keep=True)
        p.derbies += 1
        print(f"after derby {p.derbies}: {p.saved()}", flush=True)
        if not dump or not dump.get("scene", "").endswith("Lobby"):
            print("the game never came back to the lobby")
            stuck = 1
    print(f"screens={len(p.screens)} derbies={p.derbies} stuck={stuck} violations={p.violations}")
    return 1 if stuck or p.violations else 0


if __name__ == "__main__":
    sys.exit(main())
