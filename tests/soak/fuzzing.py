"""One of the fuzzers of tests/fuzz, run from its cases."""
import os
import re
import subprocess
from pathlib import Path

from game import Fault

FOLDER = Path(__file__).resolve().parent.parent / "fuzz"
FUZZERS = sorted(cases.name for cases in (FOLDER / "cases").iterdir())


def fuzz(programs, corpus, name, seconds):
    """What it finds lands among the cases, where ctest fails on it until it is mended."""
    cases = FOLDER / "cases" / name
    corpus.mkdir()
    run = subprocess.run(
        [programs / f"fuzz-{name}", f"-max_total_time={seconds}", "-timeout=20", "-max_len=8192",
         f"-dict={FOLDER}/dictionaries/{name}.dict", f"-artifact_prefix={cases}/", corpus, cases],
        # A disk would spend the time on flushing the preferences.
        env=os.environ | {"TMPDIR": "/dev/shm"}, stderr=subprocess.PIPE, text=True, errors="replace")
    if run.returncode != 0:
        raise Fault(run.stderr[-8000:])
    runs, edges = re.search(r"#(\d+)\s+DONE\s+cov: (\d+)", run.stderr).groups()
    return {"inputs": int(runs), "edges": int(edges)}
