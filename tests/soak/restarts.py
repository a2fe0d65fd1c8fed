"""One game, quit at random moments and taken up by a fresh process each time."""
import random

from game import Fault, Game, differences

# Fumbling brings in what the players never pay for: airdrops, boosters and the shop.
TEMPERS = ["play {seconds}"] * 7 + ["stray {seconds} {seed}"] + ["fumble {seconds} {seed}"] * 2
LONGEST_LIFE_SECONDS = 70


def play_in_lives(programs, data, seed, most_lives):
    """To the ending, or until the lives are used up. The figures say which."""
    rng = random.Random(seed)
    figures = {"restarts": 0, "game seconds": 0, "ended": False, "restarts with something in": {}}
    left = None
    for life in range(most_lives):
        with Game(programs, data, rng.randrange(10**6)) as game:
            game.enter()
            if left:
                if changes := differences(left, game.ask("ledger")):
                    raise Fault(f"Restart {life} changed the ledger: {changes}")
                count_restart(figures, left)
            if figures["ended"]:
                break

            seconds = LONGEST_LIFE_SECONDS * rng.random() ** 2
            game.ask(rng.choice(TEMPERS).format(seconds=seconds, seed=rng.randrange(10**6)))
            # A player always finishes its move, so the moment is not yet a random one.
            game.ask(f"run {rng.uniform(0, 2)}")
            state = game.ask("state")
            figures["ended"] = state["ended"]
            figures["game seconds"] += round(state["time"])
            left = game.ask("ledger")
            game.quit("rollcall")
    return figures


def count_restart(figures, ledger):
    figures["restarts"] += 1
    tally = figures["restarts with something in"]
    for place in ("ground", "craft", "airdrop", "farm", "expedition", "stall", "tower"):
        tally[place] = tally.get(place, 0) + any(place in places for places in ledger.values())
