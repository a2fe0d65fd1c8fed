"""One process, fumbled with for a long time."""
import random

from game import Fault, Game

ROUND_SECONDS = 300
MOST_GROWTH_BYTES = 1 << 20


def fumble(programs, data, seed, seconds):
    rng = random.Random(seed)
    figures = {"game seconds": 0, "of them fumbled": 0, "fumbles": 0, "heap KB": []}
    heap = []
    with Game(programs, data, seed) as game:
        game.enter()
        zones_before = game.ask("state")["zonesOpen"]
        while (left := seconds - figures["game seconds"]) > 0:
            report = game.ask(f"soak {min(left, ROUND_SECONDS)} {rng.randrange(10**6)}")
            state = game.ask("state")
            figures["game seconds"] = int(state["time"])
            figures["of them fumbled"] += int(report["fumbledSeconds"])
            figures["fumbles"] += report["fumbles"]
            heap.append(report["heapBytes"])
        game.quit("rollcall")
    figures["heap KB"] = [size >> 10 for size in heap]
    figures["zones"] = f"{zones_before} to {state['zonesOpen']}"
    figures["ended"] = state["ended"]
    check_memory(heap)
    return figures


def check_memory(heap):
    """The first half of a run is for loading what is loaded on first use. The lows leave out what comes and goes."""
    quarter = len(heap) // 4
    if quarter and min(heap[-quarter:]) - min(heap[-2 * quarter:-quarter]) > MOST_GROWTH_BYTES:
        raise Fault(f"The heap keeps growing: {heap}")
