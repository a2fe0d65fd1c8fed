"""One game, killed over and over: in a write of its save, in play, and as it starts."""
import collections
import json
import random
import signal
import time

from game import Fault, Game, differences

LONGEST_WAIT_SECONDS = 3


def kill_over_and_over(programs, data, seed, kills):
    rng = random.Random(seed)
    figures = collections.Counter()
    saves = []  # The ledgers that the next start may find, the newest last.
    temporary = data / "save.dat.tmp"
    start_seconds = 0
    while True:
        if saves and figures["kills"] < kills and rng.random() < 0.1:
            with Game(programs, data, rng.randrange(10**6)) as game:
                # Too short a run for anything to be saved.
                game.send("run 1")
                time.sleep(rng.uniform(0, start_seconds))
                kill(game)
            figures.update(["kills", "while starting"])

        started = time.monotonic()
        with Game(programs, data, rng.randrange(10**6)) as game:
            game.ask("witness")
            game.enter()
            start_seconds = time.monotonic() - started
            loaded = game.ask("ledger")
            if saves:
                figures[which_save(loaded, saves)] += 1
            if figures["kills"] >= kills:
                game.quit()
                return figures

            game.ask(f"play {rng.uniform(0, 60)}")
            game.send("play 100000")
            game.send("run 100000")
            time.sleep(rng.uniform(0, 0.05))
            # What an earlier kill left behind is there to be coped with, but must not be counted again.
            leftover = stamp(temporary)
            if rng.random() < 0.8:
                await_write(temporary, leftover)
                spin(rng.uniform(0, 0.001))
            kill(game)
            figures.update(["kills", "during a write" if stamp(temporary) not in (None, leftover) else "in play"])
            by_frame = dict(map(json.loads, game.logged("[ledger] ")))
            saves = [loaded, *by_frame.values()][-2:]


def which_save(loaded, saves):
    names = [name for name, save in zip(("last", "previous"), reversed(saves)) if not differences(save, loaded)]
    if not names:
        raise Fault(f"A start loaded neither the last save nor the previous: {differences(saves[-1], loaded)}")
    return "loaded the " + " or the ".join(names)


def kill(game):
    game.kill()
    if game.process.returncode != -signal.SIGKILL:
        raise game.crash()
    game.check_log()


def stamp(file):
    try:
        return file.stat().st_mtime_ns
    except FileNotFoundError:
        return None


def await_write(temporary, leftover):
    deadline = time.monotonic() + LONGEST_WAIT_SECONDS
    while stamp(temporary) in (None, leftover) and time.monotonic() < deadline:
        time.sleep(0.0001)


def spin(seconds):
    """A sleep would overshoot the whole write."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pass
