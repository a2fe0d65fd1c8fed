"""The game in a process of its own, worked through the driver's commands."""
import json
import subprocess
import tempfile


class Fault(Exception):
    """The game did something that it never should."""


def differences(before, after):
    """Between two ledgers. A start may find that a step of the tutorial is done already."""
    lines = []
    for item in sorted(before.keys() | after.keys()):
        was, now = before.get(item, {}), after.get(item, {})
        for place in sorted(was.keys() if item == "Tutorial" else was.keys() | now.keys()):
            if was.get(place) != now.get(place):
                lines.append(f"{item}, {place}: {was.get(place, 0)} became {now.get(place, 0)}")
    return lines


class Game:
    def __init__(self, programs, data, seed):
        self.log = tempfile.TemporaryFile("w+", errors="replace")
        self.process = subprocess.Popen([programs / "tarnwick-drive", "--data", data, "--seed", str(seed)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()
        self.log.close()

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)

    def ask(self, command):
        self.send(command)
        line = self.process.stdout.readline()
        if not line:
            raise self.crash()
        answer = json.loads(line)
        if "error" in answer or answer.get("faults") or answer.get("errors"):
            raise Fault(f"{command}: {answer.get('error') or answer.get('faults') or answer['lastError']}")
        return answer

    def enter(self):
        """Goes as far as the first frames of the game scene, before any pawn has done a thing."""
        for _ in range(200):
            self.ask("run 0.05")
            if "storages" in self.ask("state"):
                return self.ask("run 0.05")
            if any(button["name"] == "Accept" for button in self.ask("targets")["buttons"]):
                self.ask("press Accept")
        raise Fault("The game scene never came")

    def quit(self, command="quit"):
        self.ask(command)
        if self.process.wait() != 0:
            raise self.crash()
        self.check_log()

    def kill(self):
        if not self.process.stdin.closed:
            self.process.kill()
            self.process.communicate()

    def check_log(self):
        if errors := self.logged("[error] "):
            raise Fault(errors[0])

    def logged(self, prefix):
        """The whole lines that begin so, without it. Only once the process has ended."""
        self.log.seek(0)
        return [line[len(prefix):-1] for line in self.log if line.startswith(prefix) and line.endswith("\n")]

    def crash(self):
        status = self.process.wait()
        self.log.seek(0)
        return Fault(f"The game ended with status {status}:\n{self.log.read()[-8000:]}")
