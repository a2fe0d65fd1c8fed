"""One game, quit at random moments and taken up by a fresh process each time."""
import collections
import random

from game import Fault, Game, differences

# Fumbling brings in what the players never pay for: airdrops, boosters and the shop.
TEMPERS = ["play {seconds}"] * 7 + ["stray {seconds} {seed}"] + ["fumble {seconds} {seed}"] * 2
LONGEST_LIFE_SECONDS = 20
# Short lives alone would hardly ever end as a gate opens, and never see a harvest or an expedition's return.
# An expedition under way, or back with its package unclaimed, is not in the ledger: a restart starts it over.
PATIENT_SHARE = 0.04
LONGEST_WAIT_SECONDS = 300
# Of the lives and waits that come to the expedition's news, the share that go on to the next: leaving, back, claimed.
FOLLOWING_SHARE = 2 / 3
PLACES = ("ground", "craft", "airdrop", "farm", "expedition", "stall", "tower")


def play_in_lives(programs, data, seed, most_lives):
    """To the ending, or until the lives are used up. The figures say which."""
    rng = random.Random(seed)
    figures = {"restarts": 0, "game seconds": 0, "ended": False, "restarts with something in": collections.Counter()}
    left, trip, harvest = None, set(), set()
    for life in range(most_lives):
        with Game(programs, data, rng.randrange(10**6)) as game:
            game.enter()
            entered = game.ask("ledger")
            if left:
                if changes := differences(left, entered):
                    raise Fault(f"Restart {life} changed the ledger: {changes}")
                figures["restarts"] += 1
                figures["restarts with something in"].update(sorted(places_in_use(left) | trip | harvest))
            if figures["ended"]:
                break

            seconds = LONGEST_LIFE_SECONDS * rng.random() ** 2
            game.ask(rng.choice(TEMPERS).format(seconds=seconds, seed=rng.randrange(10**6)))
            if rng.random() < PATIENT_SHARE or trips(game.ask("state")) and rng.random() < FOLLOWING_SHARE:
                play_until_news(game, rng)
            # A player always finishes its move, so the moment is not yet a random one.
            game.ask(f"run {rng.uniform(0, 2)}")
            state = game.ask("state")
            figures["ended"] = state["ended"]
            figures["game seconds"] += round(state["time"])
            left, trip = game.ask("ledger"), trips(state)
            # Some of a flock harvested in this life, which the next has to leave as it is.
            harvest = {"harvest"} if food_in_flocks(left) < food_in_flocks(entered) else set()
            game.quit("rollcall")
    return figures


def play_until_news(game, rng):
    def headlines(state):
        ledger = game.ask("ledger")
        spills = {f"{food_in_flocks(ledger)} food in flocks"}
        return set(ledger["Open zones"]) | places_in_use(ledger) - {"ground", "craft"} | trips(state) | spills

    state = game.ask("state")
    while True:
        old, deadline = headlines(state), state["time"] + LONGEST_WAIT_SECONDS
        while headlines(state) <= old:
            state = game.ask("play 1")
            if state["ended"] or state["time"] > deadline:
                return
        if not trips(state) or rng.random() >= FOLLOWING_SHARE:
            return


def trips(state):
    return {f"expedition {state['expedition']}"} if state["expedition"] else set()


def food_in_flocks(ledger):
    """What the raptors still hold: each raptor's food leaves its flock when the raptor is harvested."""
    return sum(places.get("flocks", 0) for places in ledger.values())


def places_in_use(ledger):
    return {place for places in ledger.values() for place in places if place in PLACES}
