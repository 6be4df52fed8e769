#!/usr/bin/env python3
"""Plays the whole game headless from a fresh data folder, as a player would, in one game process that
takes its input script from standard input: every step goes through the engine's input injection, and
every decision is made from a scene dump (never from the rules or the managers).

It plays the tutorial derby as the tutorial leads it (the swipes it points at, its booster, its results
and home), then the lobby's tutorial parts as their buttons and tap-to-continue lead (the store's free
reward, the horse purchase, the horse's condition, the derby's introduction and the derby it enters),
then `--derbies N` normal derbies: the first entered from the home page's derby card, the others by next
race from the results, the last one ending home. Any tutorial step that comes up on the way (the
multiplier's introduction once the trophies unlock it) is followed as it asks. In a derby it swipes the
longest line it sees, a line with a special tile first.

It prints each screen it passes (and writes a screenshot of every distinct one into --shots), the saved
gold, energy, trophies and inventory after each derby, the frame times, the peak memory and the start to
an interactive lobby, and ends with `screens=S derbies=N stuck=0 violations=V`. Violations are the game's
error lines, an exit status other than 0, and saved values that cannot be (gold or energy below 0). The
exit status is 1 when stuck or V > 0.

    tools/playthrough/playthrough.py --game build/release/stridemix --shots /tmp/playthrough --derbies 3
"""
import argparse
import base64
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "board-scripts"))
import play_derby  # noqa: E402
import play_tutorial  # noqa: E402

READY = "input-script: ready"
STEP = "0.0166667"


class Ended(Exception):
    """The game process ended before it asked for the next step."""


class Game:
    """One headless game process on a data folder, fed one step at a time."""

    def __init__(self, exe, data, work, seed, window="540x960", simulate=()):
        self.work = work
        self.errors = open(os.path.join(work, "game-stderr.txt"), "w")
        cmd = [exe, "--headless", "--seed", str(seed), "--fixed-dt", STEP, "--data-dir", data,
               "--window", window, "--input-script", "-", "--script-out", work, "--frame-stats"]
        for name in simulate:
            cmd += ["--simulate", name]
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors,
                                     text=True, bufsize=1)
        self.out = []
        self.time = 0.0  # game seconds the waits have let pass
        self.ready()

    def ready(self):
        for line in self.proc.stdout:
            if line.rstrip("\n") == READY:
                return
            self.out.append(line)
        raise Ended()

    def step(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            self.ready()
            if line.startswith("wait "):
                self.time += float(line.split()[1])

    def dump(self):
        name = "dump"
        self.step(f"dump {name}")
        with open(os.path.join(self.work, name + ".json")) as f:
            return json.load(f)

    def close(self):
        """Ends the input; the exit status, what the game printed at exit and its peak memory in MB."""
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.out += self.proc.stdout.readlines()
        _, status, usage = os.wait4(self.proc.pid, 0)
        self.proc.returncode = os.waitstatus_to_exitcode(status)
        self.errors.close()
        return self.proc.returncode, "".join(self.out), usage.ru_maxrss / 1024.0


# -- reading a dump ------------------------------------------------------------------------------------
def shown(o):
    return o.get("rect") and o.get("active", True)


def find(dump, name, inputs=False):
    for o in dump["objects"]:
        if o["name"] == name and shown(o) and (not inputs or o.get("input") is True):
            return o
    return None


def present(dump, name):
    """An active object of that name (a dump lists only active ones), with or without a place on screen."""
    return any(o["name"] == name for o in dump["objects"])


def centre(o):
    x, y, w, h = o["rect"]
    x0, y0 = max(0, x), max(0, y)
    return x0 + (min(x + w, 1080) - x0) / 2, y0 + (min(y + h, 1920) - y0) / 2


def open_popups(dump):
    names = []
    for o in dump["objects"]:
        path = o["path"]
        if "/ActivePopups/" in path and shown(o):
            top = path.split("/ActivePopups/")[1].split("/")[0]
            if top not in names:
                names.append(top)
    return names


def screen_of(dump):
    """The scene, the lobby page in view, the open popups and what the race's screen shows."""
    parts = [dump.get("scene", "?")]
    for o in dump["objects"]:
        path, rect = o["path"], o.get("rect")
        if not rect:
            continue
        if path.count("/") == 4 and "/MenuContainer/Viewport/Content/" in path and abs(rect[0]) < 1 \
                and o["name"].endswith("MenuView"):
            parts.append(o["name"])
        if o["name"].startswith("Gameplay") and o["name"].endswith("OverlayView") and "/Overlays/" in path:
            parts.append(o["name"][len("Gameplay"):-len("OverlayView")])
        if o["name"] in ("GameEndChartView", "GameEndPodiumView"):
            parts.append("results " + o["name"][len("GameEnd"):-len("View")].lower())
        text = o.get("text", "")
        if text.startswith("ROUND ") and text.endswith(" END") and text not in parts:
            parts.append(text)
        if o["name"].startswith("id_tutorial_info_position_") and "TutorialContainer/" in path:
            parts.append("tutorial: " + o["name"][len("id_tutorial_info_position_"):])
    parts += open_popups(dump)
    if dump.get("scene", "").endswith("Game") and len(parts) == 1:
        parts.append("board" if play_derby.board_of(dump) else "line-up")
    return " / ".join(parts)


class Player:
    def __init__(self, args):
        self.args = args
        self.shots = args.shots
        self.work = os.path.join(args.shots, "work")
        self.data = os.path.join(self.work, "data")
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.data)
        for old in os.listdir(self.shots):
            if re.fullmatch(r"screen_\d+\.png", old):
                os.remove(os.path.join(self.shots, old))
        self.screens = {}
        self.derbies = 0  # normal derbies played
        self.played = 0  # derbies played in all
        self.in_lobby = False  # the last derby ended in the lobby, not on its results
        self.violations = []
        self.game = Game(args.game, self.data, self.work, args.seed, args.window, args.simulate)

    # -- seeing ---------------------------------------------------------------------------------------
    def look(self):
        """A dump of the scene now. When it shows a new screen, the screenshot is taken a moment later,
        once its pop-ins and typed texts have settled, and the dump then is the one returned."""
        dump = self.game.dump()
        screen = screen_of(dump)
        if screen in self.screens:
            return dump
        shot = "screen_%02d.png" % (len(self.screens) + 1)
        self.screens[screen] = shot
        self.game.step("wait 1.2", "screenshot shot.png")
        shutil.copy(os.path.join(self.work, "shot.png"), os.path.join(self.shots, shot))
        print(f"screen: {screen}  ({shot}, {self.game.time:.1f} s)", flush=True)
        return self.game.dump()

    def tap(self, x, y, what):
        print(f"  tap {what} at ({x:.0f}, {y:.0f})", flush=True)
        self.game.step(f"tap {x:.0f} {y:.0f}")

    def wait_for(self, test, limit, every=0.5):
        """Looks every `every` game seconds until test(dump) holds; the dump, or None after `limit`."""
        waited = 0.0
        while waited <= limit:
            dump = self.look()
            if test(dump):
                return dump
            self.game.step(f"wait {every}")
            waited += every
        return None

    def saved(self):
        """The saved gold, energy, trophies and inventory, read from the data folder the game writes."""
        db = sqlite3.connect(f"file:{os.path.join(self.data, 'prefs.sqlite3')}?mode=ro", uri=True)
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
        if gold < 0 or any(e is not None and e < 0 for e in energy):
            self.violations.append(f"saved gold {gold} or energy {energy} below 0")
        return f"gold={gold} energy={energy} trophies={trophies} inventory={boosters}"

    def derby_done(self, normal):
        self.played += 1
        if normal:
            self.derbies += 1
        print(f"after derby {self.played}: {self.saved()}", flush=True)

    # -- the tutorial's asks ----------------------------------------------------------------------------
    @staticmethod
    def tutorial_target(dump):
        """What the tutorial asks for now: ("tap", x, y, what) on its own button once the real button
        under it takes input (a tap there reaches it), ("wait", why) while it does not, or None when the
        tutorial asks for no tap."""
        objects = dump["objects"]
        mine = [o for o in objects if "TutorialContainer/" in o["path"]]
        button = next((o for o in mine if o["name"] == "BtnTutorial" and o.get("input") is True and shown(o)), None)
        if button:
            x, y, w, h = button["rect"]
            cx, cy = centre(button)
            if w >= 1080 and h >= 1920:
                return ("tap", cx, cy, "the whole screen")
            under = [o for o in objects if "TutorialContainer/" not in o["path"] and o.get("input") is not None
                     and shown(o) and all(abs(a - b) < 2 for a, b in zip(o["rect"], button["rect"]))]
            if under and not any(o["input"] for o in under):
                return ("wait", under[0]["name"] + " takes no input yet")
            return ("tap", cx, cy, next((o["name"] for o in under if o["input"]), "?"))
        tap = next((o for o in mine if o["name"] == "BtnTapToContinue" and o.get("input") is True and shown(o)), None)
        if tap:
            return ("tap", 540, 960, "tap to continue")
        return None

    @staticmethod
    def tutorial_shown(dump):
        return any("TutorialContainer/" in o["path"] and shown(o) and
                   (o["name"] in ("BtnTutorial", "BtnTapToContinue") or o["name"].startswith("id_tutorial_info"))
                   for o in dump["objects"])

    def popup_button(self, dump):
        """The way on of an open popup that the tutorial leaves to the player: its button that goes on."""
        buttons = [o for o in dump["objects"] if "/ActivePopups/" in o["path"] and o.get("input") is True and shown(o)]
        for words in (("Collect", "Claim", "Continue", "Ok", "Use"), ("Close", "Back")):
            named = [o for o in buttons if any(w in o["name"] for w in words)]
            if named:
                return named[0]["name"], *centre(named[0])
        return None

    def follow(self, until, limit=60, idle=30.0):
        """Does what the tutorial asks until until(dump) holds; the dump then, or None when stuck (the
        tutorial asks for nothing that can be done for `idle` game seconds, or the same tap goes nowhere)."""
        taps = []
        for _ in range(limit):
            waited, acted = 0.0, False
            while waited <= idle:
                dump = self.look()
                if until(dump):
                    return dump
                target = self.tutorial_target(dump)
                if target and target[0] == "tap":
                    _, x, y, what = target
                    self.tap(x, y, what)
                    taps.append((round(x), round(y), screen_of(dump)))
                    acted = True
                    break
                popup = self.popup_button(dump) if target is None and waited >= 4 else None
                if popup:
                    name, x, y = popup
                    self.tap(x, y, name)
                    taps.append((round(x), round(y), screen_of(dump)))
                    acted = True
                    break
                self.game.step("wait 0.5")
                waited += 0.5
            if not acted:
                why = target[1] if target else "the tutorial asks for nothing"
                print(f"stuck on {screen_of(dump)}: {why}")
                return None
            self.game.step("wait 0.5")
            if len(taps) >= 4 and len(set(taps[-4:])) == 1:
                print(f"stuck on {taps[-1][2]}: the same tap at ({taps[-1][0]}, {taps[-1][1]}) leads nowhere")
                return None
        print(f"stuck: the tutorial asked for more than {limit} taps")
        return None

    # -- the tutorial derby -----------------------------------------------------------------------------
    def tutorial_derby(self):
        self.game.step("wait 1.2")
        self.look()
        self.game.step("wait 3.5")
        self.look()
        self.tap(540, 960, "the welcome")  # its wait is tapped away
        last, previous, swipes = None, None, 0
        while swipes < 8:
            dump = self.wait_for(lambda d: (t := play_tutorial.highlighted_in(d)) and sorted(t) != last, 6.0)
            if not dump:
                break
            tiles = play_tutorial.highlighted_in(dump)
            last = sorted(tiles)
            pair = play_tutorial.swipe_for(tiles)
            if not pair:
                print(f"no swipe lines up the highlighted tiles {tiles}")
                return False
            a, b = pair
            if (a[:2], b[:2]) == previous:
                break
            previous = (a[:2], b[:2])
            swipes += 1
            self.game.step("wait 0.5", f"drag {a[0]:.0f} {a[1]:.0f} {b[0]:.0f} {b[1]:.0f} 0.1", "wait 0.5")
        print(f"tutorial derby: {swipes} swipes", flush=True)
        # The tutorial then points at the booster and holds the race until it is fired, and leads through
        # the results to home.
        return self.follow(lambda d: d.get("scene", "").endswith("Lobby") and present(d, "LobbyView")) is not None

    # -- a derby ------------------------------------------------------------------------------------------
    def play_derby(self, limit=600.0):
        """Swipes through a derby until its results have settled (their dump) or, knocked out, it has
        gone back to the lobby ("lobby"); None when stuck."""
        waited, swipes = 0.0, 0
        while waited < limit:
            dump = self.look()
            if find(dump, "BtnHome", inputs=True) and not self.tutorial_shown(dump):
                print(f"  {swipes} swipes in {waited:.0f} s", flush=True)
                return dump
            if dump.get("scene", "").endswith("Lobby") and present(dump, "LobbyView"):
                print(f"  {swipes} swipes in {waited:.0f} s; knocked out, back in the lobby", flush=True)
                return "lobby"
            target = self.tutorial_target(dump)
            if target and target[0] == "tap":
                self.tap(target[1], target[2], target[3])
                self.game.step("wait 0.5")
                waited += 0.5
                continue
            booster = find(dump, "BoosterView", inputs=True)
            if booster and "/ProgressInfoView/" in booster["path"] and not open_popups(dump):
                self.tap(*centre(booster), "the charged booster")
                self.game.step("wait 3.0")
                waited += 3.0
                continue
            grid = play_derby.board_of(dump)
            # While the board slides in (the line-up) its tiles are off the screen.
            placed = grid and all(0 < t[0] < 1080 and 0 < t[1] < 1920 for t in grid.values())
            swipe = play_derby.best_swipe(grid) if placed and not open_popups(dump) else None
            if swipe:
                a, b = swipe
                self.game.step(f"drag {a[0]:.0f} {a[1]:.0f} {b[0]:.0f} {b[1]:.0f} 0.1", "wait 1.2")
                waited += 1.3
                swipes += 1
            else:
                self.game.step("wait 1.0")
                waited += 1.0
        print(f"stuck: the derby had no results after {limit:.0f} s")
        return None

    def tap_named(self, dump, name):
        o = find(dump, name, inputs=True)
        if not o:
            return False
        self.tap(*centre(o), name)
        return True

    def start_from_popups(self):
        """From the play-level popup on: its start, then the booster selection's Play, until the race's
        screen shows without popups. False when stuck."""
        for _ in range(30):
            dump = self.look()
            names = open_popups(dump)
            if dump.get("scene", "").endswith("Game") and not names and not find(dump, "BtnHome", inputs=True):
                return True
            target = self.tutorial_target(dump)
            if target and target[0] == "tap":
                self.tap(target[1], target[2], target[3])
            # A horse out of carrots cannot race: get it ready on the horse page first.
            elif "PlayLevelPopup" in names and find(dump, "Btn_GetReady", inputs=True):
                self.tap_named(dump, "Btn_GetReady")
                return "feed"
            # The booster selection opens over the play-level popup, which stays open beneath it.
            elif any("BoosterSelection" in n for n in names) and self.play_in_selection(dump):
                pass
            elif "PlayLevelPopup" in names and (self.tap_named(dump, "Btn_NormalStaminaStart") or
                                                self.tap_named(dump, "Btn_LowStaminaStart")):
                pass
            elif names and (popup := self.popup_button(dump)):
                self.tap(popup[1], popup[2], popup[0])
            self.game.step("wait 1.0")
        print(f"stuck on {screen_of(dump)}: the derby did not start")
        return False

    def play_in_selection(self, dump):
        plays = [o for o in dump["objects"] if "/ActivePopups/" in o["path"] and "BoosterSelection" in o["path"]
                 and o.get("input") is True and shown(o) and "Play" in o["name"]]
        if not plays:
            return False
        self.tap(*centre(plays[0]), plays[0]["name"])
        return True

    def derby(self, enter, leave, normal=True):
        """One derby: `enter` gets it going, then it is played to its results, left by `leave` (BtnHome or
        BtnNextRace) once any tutorial on the results is done."""
        if not enter():
            return False
        results = self.play_derby()
        if results is None:
            return False
        self.in_lobby = results == "lobby"
        if self.in_lobby:
            self.derby_done(normal)
            return True
        self.game.step("wait 3")  # the coins and the trophy count settle
        self.derby_done(normal)
        results = self.look()
        self.in_lobby = leave == "BtnHome"
        return self.tap_named(results, leave)

    def from_home(self):
        for _ in range(3):
            dump = self.wait_for(lambda d: find(d, "Btn_Play_Sprint", inputs=True) and not open_popups(d), 20)
            if not dump:
                print("stuck: no derby card's Play on the home page")
                return False
            self.tap_named(dump, "Btn_Play_Sprint")
            self.game.step("wait 1.0")
            started = self.start_from_popups()
            if started != "feed":
                return started
            if not self.feed_horse():
                return False
        print("stuck: the horse is still out of carrots after three rounds of spins")
        return False

    def next_race(self):
        self.game.step("wait 1.0")
        started = self.start_from_popups()
        # Getting the horse ready ends the derby in the race's scene and opens the lobby's horse page.
        return self.feed_horse() and self.from_home() if started == "feed" else started

    def feed_horse(self, spins=8):
        """On the horse page: spins the slot for carrots while the energy lasts, then goes home."""
        dump = self.wait_for(lambda d: find(d, "PrepareSlot", inputs=True) and not open_popups(d), 30)
        if not dump:
            print("stuck: no slot to spin on the horse page")
            return False
        for _ in range(spins):
            if not self.tap_named(dump, "PrepareSlot"):
                break
            self.game.step("wait 3.5")
            dump = self.look()
            popup = self.popup_button(dump) if open_popups(dump) else None
            if popup:
                self.tap(popup[1], popup[2], popup[0])
                self.game.step("wait 1.0")
                dump = self.look()
        self.tap(540, 124, "the menu bar's Home")
        self.game.step("wait 1.0")
        return True


def lobby_start(exe, data):
    """Start to the lobby on the real clock from a warm cache (a returning player's folder), median of
    three starts: when the start-up chain handed over to the first scene and when the lobby's scene
    became active, in ms since the process started."""
    runs = []
    for _ in range(3):
        done = subprocess.run([exe, "--headless", "--data-dir", data, "--seconds", "4", "--frame-stats"],
                              capture_output=True, text=True)
        lobby = re.search(r"02 - Lobby at (\d+) ms", done.stdout)
        chain = re.search(r"first scene 02 - Lobby in [\d.]+ s \(at ([\d.]+) s\)", done.stderr)
        if lobby and chain:
            runs.append((int(lobby.group(1)), round(float(chain.group(1)) * 1000)))
    return sorted(runs)[len(runs) // 2] if runs else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default="build/release/stridemix")
    parser.add_argument("--shots", default="/tmp/playthrough")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--derbies", type=int, default=3, help="normal derbies after the tutorial")
    parser.add_argument("--window", default="540x960", help="the game's window, WxH")
    parser.add_argument("--simulate", action="append", default=[], metavar="NAME",
                        help="passed on to the game's --simulate (repeatable), e.g. notch")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    started = time.monotonic()
    p = Player(args)
    stuck = 0
    try:
        ok = p.tutorial_derby()
        if ok:
            p.derby_done(normal=False)
            # The lobby's tutorial parts lead into the derby the introduction enters; it ends home.
            ok = p.follow(lambda d: d.get("scene", "").endswith("Game")) is not None
        ok = ok and p.derby(lambda: p.start_from_popups(), "BtnHome", normal=False)
        for n in range(args.derbies):
            if not ok:
                break
            enter = p.from_home if n == 0 or p.in_lobby else p.next_race
            ok = p.derby(enter, "BtnNextRace" if n + 1 < args.derbies else "BtnHome")
        if ok:
            ok = p.wait_for(lambda d: present(d, "LobbyView") and not p.tutorial_target(d), 30) is not None
        stuck = 0 if ok else 1
    except Ended:
        print("the game ended before the playthrough did")
        stuck = 1
    status, out, peak = p.game.close()
    with open(os.path.join(p.work, "game-stderr.txt")) as f:
        errors = [line.rstrip() for line in f if line.startswith("error: ")]
    p.violations += [f"game error: {e}" for e in errors]
    if status != 0:
        p.violations.append(f"the game ended with status {status}")
    for v in p.violations:
        print(f"violation: {v}")
    for line in out.splitlines():
        if line.startswith("frame-stats: ") and "frames:" in line:
            print(f"frame times over the playthrough ({args.window}): {line[len('frame-stats: '):]}")
    print(f"peak memory: {peak:.0f} MB; {p.game.time:.0f} s of game time in {time.monotonic() - started:.0f} s")
    lobby = lobby_start(args.game, p.data)
    if lobby:
        print(f"start to the lobby (warm cache, returning player): {lobby[0]} ms; the start-up chain ends at "
              f"{lobby[1]} ms, then the first scene waits its one second and the lobby loads")
    print(f"screens={len(p.screens)} derbies={p.derbies} stuck={stuck} violations={len(p.violations)}")
    return 1 if stuck or p.violations else 0


if __name__ == "__main__":
    sys.exit(main())
