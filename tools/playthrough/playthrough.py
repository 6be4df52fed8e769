#!/usr/bin/env python3
"""Plays the game headless from a fresh data folder, as a player would, through the input script only,
and reads what it needs from scene dumps: the tutorial derby (the swipes the tutorial points at, its
booster), its results and home, and then, from a relaunch in the lobby, the lobby's tutorial steps as its
buttons and tap-to-continue lead (the store's free reward, the horse purchase, the horse's condition, the
derby's introduction) up to the derby they enter. A tutorial button is tapped only once the real button
under it takes input: a tap before that reaches a button that does nothing yet.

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
            if o["name"] == "GameEndChartView" and rect:
                parts.append("results")
            if o.get("text", "").startswith("ROUND ") and o.get("text", "").endswith(" END") and o["text"] not in parts:
                parts.append(o["text"])
            if o["name"].startswith("id_tutorial_info_position_") and "TutorialContainer/" in path:
                parts.append("tutorial: " + o["name"][len("id_tutorial_info_position_"):])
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
        # The tutorial then points at the booster and holds the race until it is fired; the button takes
        # the tap only once the booster has filled and the board waits for input.
        return self.follow(steps, "derby", until=lambda d, t: d.get("scene", "").endswith("Lobby"))

    @staticmethod
    def takes_input(o):
        return o.get("input") is True and o.get("rect")

    def tutorial_target(self, dump):
        """What the tutorial asks for now: ("tap", x, y) on its own button once the real button under it
        takes input (a tap there reaches it), ("wait", why) while it does not, or None when the tutorial
        asks for no tap."""
        objects = dump["objects"]
        mine = [o for o in objects if "TutorialContainer/" in o["path"]]
        button = next((o for o in mine if o["name"] == "BtnTutorial" and self.takes_input(o)), None)
        if button:
            x, y, w, h = button["rect"]
            cx, cy = max(0, x) + min(w, 1080 - max(0, x)) / 2, max(0, y) + min(h, 1920 - max(0, y)) / 2
            if w >= 1080 and h >= 1920:
                return ("tap", cx, cy, "the whole screen")
            under = [o for o in objects if "TutorialContainer/" not in o["path"] and o.get("input") is not None
                     and o.get("rect") and all(abs(a - b) < 2 for a, b in zip(o["rect"], button["rect"]))]
            if under and not any(o["input"] for o in under):
                return ("wait", under[0]["name"] + " takes no input yet")
            name = next((o["name"] for o in under if o["input"]), "?")
            return ("tap", cx, cy, name)
        tap = next((o for o in mine if o["name"] == "BtnTapToContinue" and self.takes_input(o)), None)
        if tap:
            return ("tap", 540, 960, "tap to continue")
        return None

    def popup_button(self, dump):
        """The way on of the open popup: its one button that takes input, or the one that goes on."""
        buttons = [o for o in dump["objects"] if "/ActivePopups/" in o["path"] and self.takes_input(o)]
        if len(buttons) > 1:
            buttons = [o for o in buttons if any(w in o["name"] for w in ("Use", "Continue", "Claim", "Close", "Ok"))]
        if not buttons:
            return None
        x, y, w, h = buttons[0]["rect"]
        return buttons[0]["name"], x + w / 2, y + h / 2

    # -- following the tutorial's buttons ---------------------------------------------------------------
    def follow(self, steps, label, until, idle_ok=lambda d: False, limit=40):
        """Does what the tutorial asks, step by step, until `until(dump, target)` holds; returns the steps, or None when it got stuck."""
        taps = []
        for n in range(limit):
            acted = False
            dump = None
            for wait in (1.0, 2.5, 5, 10, 20):
                dump = self.look(f"{label}_{n}", steps + [f"wait {wait}"])
                target = self.tutorial_target(dump)
                if until(dump, target):
                    return steps + [f"wait {wait}"]
                if target and target[0] == "tap":
                    _, x, y, what = target
                    print(f"  tap {what} at ({x:.0f}, {y:.0f})", flush=True)
                    steps += [f"wait {wait}", f"tap {x:.0f} {y:.0f}"]
                    taps.append((round(x), round(y), self.screen_of(dump)))
                    acted = True
                    break
                # A popup the tutorial leaves to the player (a reward shown) is closed by its own button.
                popup = self.popup_button(dump) if target is None and wait >= 5 else None
                if popup:
                    name, x, y = popup
                    print(f"  tap {name} at ({x:.0f}, {y:.0f})", flush=True)
                    steps += [f"wait {wait}", f"tap {x:.0f} {y:.0f}"]
                    taps.append((round(x), round(y), self.screen_of(dump)))
                    acted = True
                    break
            if not acted and idle_ok(dump):
                return steps
            if not acted:
                why = target[1] if target else "the tutorial asks for nothing"
                print(f"stuck on {self.screen_of(dump)}: {why}")
                return None
            if len(taps) >= 4 and len(set(taps[-4:])) == 1:
                print(f"stuck on {taps[-1][2]}: the same tap at ({taps[-1][0]}, {taps[-1][1]}) leads nowhere")
                return None
        print(f"stuck: the tutorial asked for more than {limit} taps")
        return None

    def lobby_tutorial(self):
        """The lobby's tutorial parts, from a relaunch in the lobby, as far as its buttons lead: it ends
        where a derby is entered or the lobby's tutorial asks for nothing more for 20 s."""
        steps = ["wait-until LobbyView 30", "wait 1"]

        return self.follow(steps, "lobby", until=lambda d, t: d.get("scene", "").endswith("Game"),
                           idle_ok=lambda d: self.find(d, "LobbyView") is not None, limit=60)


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
        p.run("derby_leg", steps + ["wait 2"], keep=True)
        p.derbies += 1
        print(f"after derby {p.derbies}: {p.saved()}", flush=True)
        steps = p.lobby_tutorial()
        if steps is None:
            stuck = 1
        else:
            p.run("lobby_leg", steps + ["wait 2"], keep=True)
            print(f"after the lobby's tutorial: {p.saved()}", flush=True)
    print(f"screens={len(p.screens)} derbies={p.derbies} stuck={stuck} violations={p.violations}")
    return 1 if stuck or p.violations else 0


if __name__ == "__main__":
    sys.exit(main())
