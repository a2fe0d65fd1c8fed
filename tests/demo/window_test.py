#!/usr/bin/env python3
"""Runs the programs as a player's machine does: the demo in a real window under Xvfb, worked with xdotool.

Usage: window_test.py BIN_FOLDER. Every step waits for its effect, never for a length of time.
"""
import itertools
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))
PATIENCE_SECONDS = 60
TITLE = "Tarnwick Engine Demo"
OUTLINE_PIXELS = b"\x00\xff\xff"  # Yellow, as the X server stores it.


def listing(folder):
    """Each file's bytes and time of change."""
    return {path.name: (path.read_bytes(), path.stat().st_mtime_ns) for path in folder.iterdir()}


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.folder / "log"
        self.log.touch()
        inherited = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL_" not in name}
        self.env = inherited | {"XDG_DATA_HOME": str(self.folder), "XDG_RUNTIME_DIR": str(self.folder)}

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_server(self, *options):
        server = self.spawn("Xvfb", "-displayfd", "1", "-noreset", *options, "-screen", "0", "1280x1024x24",
                            "-fbdir", self.folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_demo(self, *server_options):
        self.start_server(*server_options)
        self.demo = self.spawn(BIN / "tarnwick-demo", stderr=self.enterContext(self.log.open("w")))
        self.until_logged("Ready")
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", TITLE).strip()

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.env, text=True, timeout=PATIENCE_SECONDS)

    def at(self, x, y):
        return "mousemove", "--window", self.window, x, y

    def click(self, x, y):
        self.xdotool(*self.at(x, y), "click", 1)

    def until(self, condition, what, attempt=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if time.monotonic() > deadline or self.demo.poll() is not None:
                self.fail(f"Never saw {what}. The log:\n{self.log.read_text()}")
            attempt()
            time.sleep(0.1)

    def until_logged(self, line, attempt=lambda: None):
        self.until(lambda: f"[info] {line}\n" in self.log.read_text(), line, attempt)

    def scroll_and_pick(self, row, scroll, slot_y):
        # A click on a list that still moves only stops it, so each scroll is followed by several.
        click = *self.at(270, slot_y), "click", 1
        gestures = itertools.cycle([scroll] + [click] * 4)
        self.until_logged(f"Picked {row}", lambda: self.xdotool(*next(gestures)))

    def quit_with(self, signal_number):
        """Returns the preferences that the demo left."""
        self.demo.send_signal(signal_number)
        self.assertEqual(self.demo.wait(PATIENCE_SECONDS), 0, self.log.read_text())
        self.assertNotIn("[error]", self.log.read_text())
        return json.loads((self.folder / "Corvane" / TITLE / "preferences.json").read_text())

    def test_the_demo_is_shown_and_follows_the_mouse(self):
        self.start_demo()
        screen = self.folder / "Xvfb_screen0"
        self.until(lambda: screen.read_bytes().count(OUTLINE_PIXELS) > 500, "the outline")

        self.click(318, 186)
        self.until_logged("Arrived at 1 8")

        drag_up = *self.at(270, 900), "mousedown", 1, *self.at(270, 820), *self.at(270, 730), "mouseup", 1
        self.scroll_and_pick("Row 12", drag_up, slot_y=892)
        wheel_back = *self.at(270, 748), "click", "--repeat", 20, "--delay", 1, 4
        self.scroll_and_pick("Row 1", wheel_back, slot_y=748)

        self.xdotool("windowsize", "--sync", self.window, 800, 600)
        self.click(490, 300)
        self.until_logged("Arrived at 3 0")
        self.assertEqual(self.quit_with(signal.SIGTERM), {"walks": "2"})

    def test_an_interrupt_quits_in_good_order_even_while_hidden(self):
        self.start_demo()
        self.xdotool("windowunmap", "--sync", self.window)
        self.assertEqual(self.quit_with(signal.SIGINT), {"walks": "0"})

    def test_without_a_display_or_gl_the_game_says_so_in_one_line(self):
        for extra, reason in ({}, "no display"), ({"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 3"):
            with self.subTest(reason):
                game = subprocess.run([BIN / "tarnwick"], env=self.env | extra, text=True, capture_output=True,
                                      timeout=PATIENCE_SECONDS)
                self.assertEqual(game.returncode, 1)
                self.assertRegex(game.stderr, rf"\A.*{reason}.*\n\Z")

    def test_a_server_without_glx_is_drawn_on_through_egl(self):
        self.start_demo("-extension", "GLX")
        screen = self.folder / "Xvfb_screen0"
        self.until(lambda: screen.read_bytes().count(OUTLINE_PIXELS) > 500, "the outline")
        self.assertIn("[info] Drawing through EGL", self.log.read_text())
        self.quit_with(signal.SIGTERM)

    def test_where_no_gl_driver_loads_the_game_says_so_in_one_line(self):
        # GLX falls back on the server, which refuses; Xlib would end the program over that unless it is caught.
        self.start_server()
        no_drivers = {"LIBGL_DRIVERS_PATH": str(self.folder)}
        game = subprocess.run([BIN / "tarnwick"], env=self.env | no_drivers, text=True, capture_output=True,
                              timeout=PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 1, game.stderr)
        ours = [line for line in game.stderr.splitlines() if line and not line.startswith(("libGL ", "libEGL "))]
        self.assertEqual(len(ours), 1, game.stderr)
        self.assertRegex(ours[0], r"^\[error\] .*OpenGL ES 3 is not available: .*refused.*; through EGL: ")

    def test_a_second_copy_of_the_game_says_why_in_a_box_and_touches_nothing(self):
        self.start_server()
        self.demo = self.spawn(BIN / "tarnwick", stderr=self.enterContext(self.log.open("w")))
        self.until_logged("English localization loaded")
        data = self.folder / "Corvane" / "Tarnwick"
        # The first copy writes its preferences at the end of that frame, and while consent is asked only when it
        # loses the focus, which it is given now so as to lose it to the box.
        self.until(lambda: (data / "preferences.json").exists(), "the first copy's preferences")
        first = self.xdotool("search", "--class", "tarnwick").strip()
        self.xdotool("windowfocus", "--sync", first)
        written = listing(data)

        second = self.spawn(BIN / "tarnwick", stderr=subprocess.PIPE)
        refusal = second.stderr.readline()
        self.assertRegex(refusal, rf"^\[error\] Tarnwick is already running with the data folder {data}/?\. ")
        # The box holds the second copy until it is dismissed; it lies across the middle of the screen.
        time.sleep(1)
        self.assertIsNone(second.poll())
        self.xdotool("mousemove", 640, 341)
        box = dict(line.split("=") for line in self.xdotool("getmouselocation", "--shell").split())["WINDOW"]
        self.assertNotEqual(box, first)
        self.xdotool("windowfocus", "--sync", box)
        self.until(lambda: listing(data)["preferences.json"] != written["preferences.json"],
                   "the first copy's preferences, written again as it lost the focus")
        before = listing(data)
        self.assertEqual({name: contents for name, (contents, _) in before.items()},
                         {name: contents for name, (contents, _) in written.items()})
        self.xdotool("key", "Return")
        self.assertEqual(second.wait(PATIENCE_SECONDS), 1)
        self.assertEqual(second.stderr.read(), "")
        self.assertEqual(listing(data), before)
        self.demo.send_signal(signal.SIGTERM)
        self.assertEqual(self.demo.wait(PATIENCE_SECONDS), 0, self.log.read_text())

    def test_the_driver_answers_line_by_line_and_quits_at_the_end_of_input(self):
        (self.folder / "Scenes").mkdir()
        (self.folder / "Scenes" / "Empty.json").write_text("{}")
        driver = self.spawn(BIN / "tarnwick-drive", "--data", self.folder / "data", "--overlay", self.folder,
                            "--scene", "Empty", stdin=subprocess.PIPE, stdout=subprocess.PIPE)

        def ask(line):
            print(line, file=driver.stdin, flush=True)
            return json.loads(driver.stdout.readline())

        self.assertEqual(ask("run 2"), {})
        self.assertAlmostEqual(ask("state")["time"], 2, places=3)

        before = listing(self.folder / "data")
        second = subprocess.run([BIN / "tarnwick-drive", "--data", self.folder / "data"], input="state\n",
                                text=True, capture_output=True, timeout=PATIENCE_SECONDS)
        self.assertEqual((second.returncode, second.stdout), (1, ""))
        self.assertRegex(second.stderr, r"\A\[error\] Tarnwick is already running with the data folder .*\n\Z")
        self.assertEqual(listing(self.folder / "data"), before)

        driver.stdin.close()
        self.assertEqual(driver.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    unittest.main()
