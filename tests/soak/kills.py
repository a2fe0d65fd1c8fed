"""One game, killed over and over: in a write of its save, in play, and as it starts. Now and then its save is
deleted as well, and the next start must take the backup."""
import collections
import json
import random
import signal
import time

from game import Fault, Game, differences

LONGEST_WAIT_SECONDS = 3
DELETED_SHARE = 0.1


def kill_over_and_over(programs, data, seed, kills):
    rng = random.Random(seed)
    figures = collections.Counter()
    saves = []  # The ledgers of the saves that reached the disk, or may have, the newest last.
    temporary = data / "save.dat.tmp"
    start_seconds = 0
    is_deleted = False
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
                # Without the save, the backup is the one before it: the previous, or before that when the last
                # write was cut short.
                name, found = which_save(loaded, saves[-3:] if is_deleted else saves[-2:])
                figures[name + (" after save.dat was deleted" if is_deleted else "")] += 1
                # Those after it may never have reached the disk. Of saves with one ledger, the start may have
                # found the oldest, and the backup is the save before that.
                del saves[len(saves) - found :]
            else:
                saves.append(loaded)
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
            saves = [*saves, *by_frame.values()][-3:]
        is_deleted = rng.random() < DELETED_SHARE
        if is_deleted:
            (data / "save.dat").unlink(missing_ok=True)


def which_save(loaded, saves):
    """Names those of `saves` that have the loaded ledger, and tells how far the oldest of them is from the end."""
    names = ("last", "previous", "one before the previous")
    found = [back for back in range(len(saves)) if not differences(saves[-1 - back], loaded)]
    if not found:
        raise Fault(f"A start loaded neither the last save nor the previous: {differences(saves[-1], loaded)}")
    return "loaded the " + " or the ".join(names[back] for back in found), found[-1]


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
