#!/usr/bin/env python3
"""A blind player's rounds, heard through Orca.

Starts Orca, speech-dispatcher, a private X display and buses (see
screenreader-session beside this file), runs the game on a small bank of five
known questions with a fresh store, presses keys as a player would and checks
what Orca spoke: a Classic question answered right and one answered wrong, a
50:50, the expert's panel, a Survival round to its Game Over, the last ten
seconds of a Rapid Fire round, and the Reset Progress message.

Every check waits for an utterance (up to a deadline); nothing sleeps a fixed
time. What is heard is read from speech-dispatcher's log, where each
utterance is written as its speech starts (Orca's own debug record is written
in blocks, too late to wait on).

    tst_screenreader.py GAME [--transcript FILE]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bank  # noqa: E402

TOOL = os.path.join(HERE, "screenreader-session")
NEEDED = ["orca", "speech-dispatcher", "espeak-ng", "Xvfb", "xdotool", "dbus-run-session"]
# What Orca echoes of the keys pressed: not what the game says.
KEY_ECHO = re.compile(r"^(tab|return|space|escape|left shift|shift|\d)$", re.IGNORECASE)
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d{3} ")
WAIT = float(os.environ.get("SCREENREADER_WAIT", "45"))  # seconds an utterance may take to come (more on a busy machine)


class Failure(Exception):
    pass


class Session:
    def __init__(self, folder):
        self.folder = folder
        self.seen = 0  # utterances consumed by the checks so far

    def run(self, *args):
        return subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=120)

    def start(self, command, fresh_store):
        """Starts Orca, then the game. Orca greets ("Screen reader on") before
        the game is up; a session in which it stays mute (its speech chain did
        not come up on a loaded machine) is started again, the game with a
        fresh store, so that only the game's own silence fails the test."""
        for attempt in range(3):
            done = self.run("start", self.folder, "--", *command)
            if done.returncode != 0:  # a display number another session took
                self.run("stop", self.folder)
                continue
            deadline = time.monotonic() + 60
            while not self.utterances() and time.monotonic() < deadline:
                time.sleep(0.2)
            if self.utterances():
                return
            print("(Orca said nothing within 60 s of its start: the session starts again)", flush=True)
            self.run("stop", self.folder)
            fresh_store()
        raise Failure("the screen-reader session did not start: " + done.stdout + done.stderr)

    def stop(self):
        self.run("stop", self.folder)

    def spoken(self):
        """(time, text) of every utterance speech-dispatcher started, in order;
        the lines of an utterance with line breaks joined by spaces."""
        try:
            with open(os.path.join(self.folder, "spoken.txt"), errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        for line in lines:
            if STAMP.match(line):
                said.append([line[:12], line[13:].strip()])
            elif said:
                said[-1][1] = (said[-1][1] + " " + line.strip()).strip()
        return [(stamp, text) for stamp, text in said if text and not KEY_ECHO.match(text)]

    def utterances(self):
        return [text for _, text in self.spoken()]

    def transcript(self):
        """What was spoken, one utterance a line, with the keys pressed between."""
        events = []
        try:
            with open(os.path.join(self.folder, "marks.log"), errors="replace") as f:
                for line in f.read().splitlines():
                    stamp, _, text = line.partition(" ")
                    events.append((stamp[:12], "> " + text.replace("KEY ", "", 1)))
        except FileNotFoundError:
            pass
        events += [(stamp, "  " + text) for stamp, text in self.spoken()]
        events.sort(key=lambda e: e[0])
        return "".join("%s %s\n" % e for e in events)

    def key(self, name):
        done = self.run("keys", self.folder, "--wait", "0", name)
        if done.returncode != 0:
            raise Failure("xdotool could not press " + name + ": " + done.stdout + done.stderr)

    def expect(self, pattern, what, wait=WAIT):
        """Waits for an utterance after the ones already checked that matches
        `pattern`; returns its match. Utterances before it are passed over."""
        rx = re.compile(pattern)
        deadline = time.monotonic() + wait
        while True:
            said = self.utterances()
            for i in range(self.seen, len(said)):
                m = rx.search(said[i])
                if m:
                    self.seen = i + 1
                    return m
            if time.monotonic() > deadline:
                recent = "\n    ".join(said[self.seen:][-12:]) or "(nothing)"
                raise Failure("%s: never heard /%s/ within %g s; heard since:\n    %s" % (what, pattern, wait, recent))
            time.sleep(0.1)

    def press(self, key, pattern, what, wait=WAIT):
        self.seen = len(self.utterances())
        self.key(key)
        return self.expect(pattern, what, wait)

    def tab_to(self, pattern, what, limit=20):
        """Presses Tab until the focus reaches what matches `pattern`."""
        rx = re.compile(pattern)
        for _ in range(limit):
            self.seen = len(self.utterances())
            self.key("Tab")
            m = self.expect(r".", what + " (after Tab)")
            if rx.search(m.string):
                return m
        raise Failure("%s: Tab never reached /%s/" % (what, pattern))


def question(m):
    """The question text of a 'Question N of M: …' utterance and its right option (from 1)."""
    text = m.group("q")
    return text, bank.answer_for(text) + 1


def wrong_option(right):
    return 1 if right != 1 else 2


def play(s, check):
    # Orca and the game start together; on a busy machine that takes a while.
    s.expect(r"Trivora frame", "the window opens", wait=max(WAIT, 120))
    s.tab_to(r"^Science & Technology push button", "the menu reaches the science card")
    check("a card opens on its title and first mode",
          s.press("Return", r"^Select Mode panel", "the mode picker opens"))
    s.expect(r"^Classic Mode push button", "the first mode has the focus")

    # Classic: the first question, answered right.
    m = s.press("Return", r"^Category: Science\. Question 1 of 5: (?P<q>.+?) label\.$", "the round opens on its question")
    text, right = question(m)
    check("the first question is read with the category and its number", m)
    s.press(str(right), r"^Next Question push button", "an answer moves the focus to Next")
    check("a right answer is heard with the score and the explanation",
          s.expect(r"^Correct! Score: 10\. " + re.escape(bank.explanation_for(text)), "the right answer's result"))

    # The second, answered wrong.
    m = s.press("Return", r"^Question 2 of 5: (?P<q>.+?) label\.$", "Next opens the second question")
    text, right = question(m)
    s.press(str(wrong_option(right)), r"^Next Question push button", "the wrong answer moves the focus to Next")
    check("a wrong answer is heard with the right option, the score and the explanation",
          s.expect(r"^Wrong, the answer is " + re.escape(bank.option_text(text, right - 1)) + r"\.? Score: 10\. "
                   + re.escape(bank.explanation_for(text)), "the wrong answer's result"))

    # The third: a 50:50, the expert's panel, then the right answer.
    m = s.press("Return", r"^Question 3 of 5: (?P<q>.+?) label\.$", "Next opens the third question")
    text, right = question(m)
    s.tab_to(r"^50:50 push button", "Tab reaches the 50:50")
    removed = s.press("Return", r"^notification 50:50 removed (?P<a>.+) and (?P<b>.+)\.$", "the 50:50 says what it removed")
    correct = bank.option_text(text, right - 1)
    options = bank.options_of(text)
    if correct in (removed.group("a"), removed.group("b")) or not {removed.group("a"), removed.group("b")} <= set(options):
        raise Failure("the 50:50 named %r and %r, not two wrong options of %r" % (removed.group("a"), removed.group("b"), options))
    check("the 50:50 says which options it removed", removed)
    s.press(str(right), r"^Next Question push button", "the third answer")
    s.expect(r"^Correct! Score: 20\.", "the third answer's result")

    # The fourth: the expert's panel (one lifeline a question), then the right answer.
    m = s.press("Return", r"^Question 4 of 5: (?P<q>.+?) label\.$", "Next opens the fourth question")
    text, right = question(m)
    options = bank.options_of(text)
    s.tab_to(r"^Expert Opinion push button", "Tab reaches the expert")
    m = s.press("Return", r"Expert Analysis dialog The expert suggests (?P<o>.+?)\.", "the expert's panel opens")
    if m.group("o") not in options:
        raise Failure("the expert suggested %r, not an option of %r" % (m.group("o"), options))
    check("the expert's panel is a dialog that names the option it suggests", m)
    s.expect(r"^Got it! push button", "the panel's button has the focus")
    s.press("Return", r"^Question 4 of 5: ", "the panel closes and the focus is back on the question")
    s.press(str(right), r"^Next Question push button", "the fourth answer")
    s.expect(r"^Correct! Score: 30\.", "the fourth answer's result")

    # Closing the round; Survival to its end.
    s.press("Escape", r"^Select Mode panel", "Escape closes the round")
    s.tab_to(r"^Survival Mode push button", "Tab reaches Survival")
    m = s.press("Return", r"^Category: Science\. Question 1 of \d+: (?P<q>.+?) label\.$", "the Survival round opens")
    text, right = question(m)
    s.press(str(wrong_option(right)), r"^Show Result push button", "a wrong answer leaves the way to the result")
    check("the answer that ends a Survival round is heard with the right option",
          s.expect(r"^Wrong, the answer is " + re.escape(bank.option_text(text, right - 1)), "the ending answer's result"))
    check("Game Over is a dialog read with its message",
          s.press("Return", r"Game Over! dialog .*Nice try", "Show Result opens Game Over"))
    s.expect(r"^OK push button", "Game Over's button has the focus")
    s.press("Return", r"^Select Mode panel", "Game Over closes back to the modes")

    # Rapid Fire's last seconds.
    s.tab_to(r"^Rapid Fire push button", "Tab reaches Rapid Fire")
    s.press("Return", r"^Category: Science\. Question 1 of \d+: .+ label\.$", "the Rapid Fire round opens")
    check("the countdown is heard at ten seconds",
          s.expect(r"^notification 10 seconds left\.$", "ten seconds left", wait=60 + WAIT))
    for left in (5, 4, 3, 2):
        check("the countdown is heard at %d seconds" % left,
              s.expect(r"^notification %d seconds left\.$" % left, "%d seconds left" % left, wait=6 + WAIT))
    check("the countdown is heard at one second",
          s.expect(r"^notification 1 second left\.$", "one second left", wait=6 + WAIT))
    check("the round's end is a dialog read with its message",
          s.expect(r"Game Over! dialog", "the Rapid Fire round ends"))
    s.expect(r"^OK push button", "the round end's button has the focus")
    s.press("Return", r"^Select Mode panel", "the round end closes back to the modes")

    # A message of the settings.
    s.tab_to(r"^Settings push button", "Tab reaches Settings")
    s.press("Return", r"^Settings panel", "Settings open on their title")
    s.tab_to(r"^Reset Progress push button", "Tab reaches Reset Progress")
    check("Reset Progress asks in a dialog read with its title and message",
          s.press("Return", r"^Reset Progress\? dialog \S", "Reset Progress asks first"))
    check("the safe button has the focus", s.expect(r"^Cancel push button", "Cancel has the focus"))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    game = os.path.abspath(sys.argv[1])
    transcript = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--transcript" else None
    missing = [c for c in NEEDED if not shutil.which(c)]
    if missing:
        print("FAIL: missing %s (scripts/install-deps installs them)" % " ".join(missing))
        return 1
    work = tempfile.mkdtemp(prefix="trivora-screenreader-")
    s = Session(os.path.join(work, "session"))
    bank.write(os.path.join(work, "bank"))
    passed = []

    def check(name, _match):
        passed.append(name)
        print("PASS: " + name, flush=True)

    started = time.monotonic()
    status = 0
    try:
        # The game on the session's display, whatever platform the test runner set.
        store = os.path.join(work, "store")

        def fresh_store():
            shutil.rmtree(store, ignore_errors=True)
            for name in os.listdir(work):
                if name.startswith("store") and os.path.isfile(os.path.join(work, name)):
                    os.remove(os.path.join(work, name))

        s.start(["env", "-u", "QT_QUICK_BACKEND", "QT_QPA_PLATFORM=xcb", game,
                 "--store", store, "--resources", os.path.join(work, "bank"),
                 "--reduce-motion", "--quiet"], fresh_store)
        play(s, check)
    except Failure as e:
        print("FAIL: %s" % e)
        status = 1
    finally:
        s.stop()
        said = s.transcript()
        if transcript:
            with open(transcript, "w") as f:
                f.write(said)
        if status:
            print("What Orca spoke:\n" + said)
            try:  # the game's own output says why it did not speak (a crash, a sanitizer)
                with open(os.path.join(s.folder, "program.log"), errors="replace") as f:
                    print("What the game printed (its end):\n" + f.read()[-6000:])
            except FileNotFoundError:
                pass
        print("%d checks passed in %.0f s" % (len(passed), time.monotonic() - started))
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
