#!/usr/bin/env python3
"""The soak in short, and the proof that its verdicts can go against the game.

Usage: soak_test.py BIN_FOLDER [CLASS]
"""
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from fumbling import check_memory, fumble
from game import Fault, Game
from kills import kill_over_and_over
from restarts import play_in_lives

BIN = Path(sys.argv.pop(1))


class SoakTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play_first(self, seconds):
        with Game(BIN, self.data, 1) as game:
            game.ask(f"play {seconds}")
            game.quit()

    def lose_saves_after_each_process(self):
        def leave(game, *_, real_leave=Game.__exit__):
            real_leave(game)
            for file in self.data.glob("save.dat*"):
                file.unlink()

        self.enterContext(mock.patch.object(Game, "__exit__", leave))


class Restarts(SoakTest):
    def test_nothing_is_made_or_lost(self):
        figures = play_in_lives(BIN, self.data, seed=1, most_lives=8)
        self.assertGreater(figures["restarts with something in"]["ground"], 0)

    def test_a_lost_save_is_noticed(self):
        self.play_first(20)
        self.lose_saves_after_each_process()
        with self.assertRaisesRegex(Fault, "changed the ledger.*Wood"):
            play_in_lives(BIN, self.data, seed=1, most_lives=2)


class Kills(SoakTest):
    def test_each_start_loads_the_last_or_the_previous_save(self):
        self.play_first(20)
        kill_over_and_over(BIN, self.data, seed=1, kills=5)

    def test_a_new_game_is_noticed(self):
        self.play_first(20)
        self.lose_saves_after_each_process()
        with self.assertRaisesRegex(Fault, "neither the last save nor the previous"):
            kill_over_and_over(BIN, self.data, seed=1, kills=1)


class Fumbling(SoakTest):
    def test_the_game_bears_it(self):
        self.assertGreater(fumble(BIN, self.data, seed=1, seconds=150)["fumbles"], 0)

    def test_an_error_line_is_noticed(self):
        (self.data / "preferences.json").write_text("{")
        with self.assertRaisesRegex(Fault, "is damaged"):
            fumble(BIN, self.data, seed=1, seconds=1)

    def test_a_crash_is_noticed(self):
        with Game(BIN, self.data, 1) as game, self.assertRaisesRegex(Fault, "ended with status"):
            game.send("run 100000")
            game.process.terminate()
            game.ask("state")

    def test_a_steady_leak_is_noticed_and_warming_up_is_not(self):
        megabyte = 1 << 20
        check_memory([size * megabyte for size in (30, 35, 38, 39, 40, 44, 45, 40)])
        with self.assertRaisesRegex(Fault, "keeps growing"):
            check_memory([size * megabyte for size in range(30, 38)])


unittest.main()
