"""The soak at full length. `tools/soak` builds the programs and runs this."""
import argparse
import concurrent.futures
import json
import os
import shutil
import sys
import tempfile
from pathlib import Path

from fumbling import fumble
from fuzzing import FUZZERS, fuzz
from game import Fault, Game
from kills import kill_over_and_over
from restarts import play_in_lives

BUILD = Path(__file__).resolve().parents[2] / "build"
RELEASE, DEBUG = BUILD / "release/bin", BUILD / "debug/bin"

# Kills and fumbling are shared among saves with this many zones open.
STAGES = (1, 2, 4, 6, 8)
LEAST_RESTARTS = 300
KILLS = 500
FUMBLING_SECONDS = 10 * 3600
FUZZING_SECONDS = 600


def stage_saves(work):
    """Plays one game, and leaves a copy of its data as each stage is reached."""
    for zones in STAGES:
        with Game(RELEASE, work / "steady", zones) as game:
            game.enter()
            while (state := game.ask("state"))["zonesOpen"] < zones:
                if state["time"] > 2 * 3600:
                    raise Fault(f"Zone {zones} was never reached")
                game.ask("play 20")
            game.quit()
        shutil.copytree(work / "steady", work / f"zone-{zones}")


def whole_playthrough(data, seed):
    figures = play_in_lives(RELEASE, data, seed, most_lives=10 * LEAST_RESTARTS)
    if not figures["ended"] or figures["restarts"] < LEAST_RESTARTS:
        raise Fault(f"No ending after at least {LEAST_RESTARTS} restarts: {figures}")
    return figures


def jobs(parts, work, seed):
    """Each is a name, a function and its arguments."""
    def staged(name, function, programs, amount):
        for zones in STAGES:
            data = shutil.copytree(work / f"zone-{zones}", work / f"{name}-{zones}")
            yield data.name, function, programs, data, seed + zones, amount // len(STAGES)

    if "fumbling" in parts or "kills" in parts:
        stage_saves(work)
    if "restarts" in parts:
        yield "restarts", whole_playthrough, work / "restarts", seed
    if "fumbling" in parts:
        yield from staged("fumbling", fumble, DEBUG, FUMBLING_SECONDS)
    if "fuzz" in parts:
        yield from ((f"fuzz-{name}", fuzz, DEBUG, work / name, name, FUZZING_SECONDS) for name in FUZZERS)
    if "kills" in parts:
        yield from staged("kills", kill_over_and_over, RELEASE, KILLS)


def main():
    every_part = ["restarts", "kills", "fumbling", "fuzz"]
    parser = argparse.ArgumentParser(prog="tools/soak")
    parser.add_argument("parts", nargs="*", choices=[*every_part, "all"], default="all")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    work = Path(tempfile.mkdtemp(prefix="tarnwick-soak-"))
    parts = every_part if "all" in options.parts else options.parts
    with concurrent.futures.ProcessPoolExecutor(options.jobs) as pool:
        names = {pool.submit(*job): name for name, *job in jobs(parts, work, options.seed)}
        for done in concurrent.futures.as_completed(names):
            print(f"{names[done]}:", f"FAILED {done.exception()}" if done.exception() else json.dumps(done.result()),
                  flush=True)
    if any(job.exception() for job in names):
        sys.exit(f"The saves are kept in {work}")
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
