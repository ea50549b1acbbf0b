"""The soak's verdict on canned samples: what passes, what fails and why, and a whole run of
scripts/soak against a stand-in game program that prints samples and ends as it is told."""
import contextlib
import importlib.machinery
import importlib.util
import io
import json
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
_loader = importlib.machinery.SourceFileLoader("soak", str(ROOT / "scripts" / "soak"))
_spec = importlib.util.spec_from_loader("soak", _loader)
soak = importlib.util.module_from_spec(_spec)
_loader.exec_module(soak)

# A healthy world: every figure steady.
WORLD = {"scene": 1, "rssKb": 44000, "openFiles": 5, "objects": 3044, "components": 3170,
         "pendingDestroy": 0, "bodies": 54, "colliders": 358, "navAgents": 48, "voices": 33,
         "delayedCalls": 0, "waitingTasks": 0, "assets": 105}
LOBBY = dict(WORLD, scene=0, objects=254, components=411, bodies=0, colliders=7, navAgents=0,
             voices=1)


def run_of(minutes, change=lambda minute, sample: None):
    """One sample per game minute, 1 to `minutes`; `change` edits minute m's sample."""
    samples = []
    for minute in range(1, minutes + 1):
        sample = dict(LOBBY if minute % 5 == 0 else WORLD, gameSeconds=60.0 * minute)
        change(minute, sample)
        samples.append(sample)
    return samples


def after_ten(key, rise):
    """A `key` that rises by `rise` per minute from minute 11 on."""
    def change(minute, sample):
        sample[key] += max(0, minute - 10) * rise
    return change


class GrowthRule(unittest.TestCase):
    # (what, samples, the start of each problem found; none: it passes)
    CASES = [
        ("steady figures pass", run_of(60), []),
        ("objects leaking in the lobby fail, though still fewer than the world holds",
         run_of(60, lambda m, s: s.update(objects=s["objects"] + 20 * max(0, m - 10))
                if s["scene"] == 0 else None),
         ["objects grew (scene 0)"]),
        ("a firefight's burst within the margin passes",
         run_of(60, lambda m, s: s.update(objects=s["objects"] + 90) if m == 33 else None), []),
        ("memory that keeps rising fails", run_of(60, after_ten("rssKb", 400)), ["rssKb grew"]),
        ("memory rising less than 8 MiB passes", run_of(60, after_ten("rssKb", 100)), []),
        ("objects leaking in the world fail, named with their scene",
         run_of(60, lambda m, s: s.update(objects=s["objects"] + 4 * max(0, m - 10))
                if s["scene"] == 1 else None),
         ["objects grew (scene 1)"]),
        ("a descriptor left open per minute fails", run_of(60, after_ten("openFiles", 1)),
         ["openFiles grew"]),
        ("figures the system does not tell are left out",
         run_of(60, lambda m, s: s.update(rssKb=None, openFiles=None)), []),
        ("a scene first seen after minute 10 is its own baseline",
         run_of(60, lambda m, s: s.update(scene=2, objects=900) if m in (30, 40) else None), []),
        ("a rise before minute 10 is the baseline, not growth",
         run_of(60, lambda m, s: s.update(voices=60) if m == 7 and s["scene"] == 1 else None),
         []),
    ]

    def test_cases(self):
        for what, samples, expected in self.CASES:
            with self.subTest(what):
                found = soak.problems(0, samples, 60, 600)
                self.assertEqual(len(found), len(expected), found)
                for line, start in zip(found, expected):
                    self.assertTrue(line.startswith(start), line)

    def test_the_run_itself(self):
        self.assertEqual(soak.problems(3, run_of(60), 60, 600),
                         ["the game ended with status 3, not 0"])
        self.assertEqual(soak.problems(0, run_of(45), 60, 600),
                         ["45 samples, not 60: the run ended early"])
        self.assertEqual(soak.problems(0, run_of(10), 10, 600),
                         ["no sample after the first 600 s to compare"])

    def test_summary_names_every_figure_with_its_first_tenth_minute_and_last_values(self):
        table = soak.summary(run_of(60, after_ten("rssKb", 400)), 600).splitlines()
        self.assertEqual(table[0].split("|")[2:5],
                         [" first (60 s) ", " at 600 s ", " last (3600 s) "])
        rows = {line.split("|")[1].strip(): line for line in table[2:]}
        self.assertEqual(list(rows), [figure.key for figure in soak.FIGURES])
        self.assertEqual(rows["rssKb"],
                         "| rssKb | 44000 | 44000 | 64000 | 64000 | GREW: +20000 of +8192 (all) |")
        self.assertIn("ok: +0 of +100", rows["objects"])


# Prints a sample per period up to the seconds it is given, with the figures of WORLD, and a
# report line, records its arguments beside itself, writes a last line on stderr, then ends with
# the status in its file's name.
FAKE_GAME = textwrap.dedent("""\
    import json, sys
    from pathlib import Path
    args = sys.argv[1:]
    Path(__file__).with_suffix(".args").write_text(json.dumps(args))
    settings = Path(args[args.index("--data-dir") + 1]) / "settings.json"
    Path(__file__).with_suffix(".settings").write_text(settings.read_text())
    seconds = float(args[args.index("--seconds") + 1])
    every = float(args[args.index("--sample-every") + 1])
    for n in range(1, int(seconds // every) + 1):
        print("sample: " + json.dumps(dict({world}, gameSeconds=n * every)))
    print("autoplay: {{}}")
    print("the last words", file=sys.stderr)
    sys.exit(int(Path(__file__).stem.split("-")[1]))
    """)


class WholeRun(unittest.TestCase):
    def soak_with_game_ending(self, status):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        script = folder / f"game-{status}.py"
        script.write_text(FAKE_GAME.format(world=json.dumps(WORLD)))
        program = folder / f"game-{status}"
        program.write_text(f"#!/bin/sh\nexec {sys.executable} {script} \"$@\"\n")
        program.chmod(0o755)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = soak.main(["--program", str(program), "--seconds", "300", "--every", "10",
                              "--baseline", "60", "--play", "--scene 1", "--seed", "7"])
        self.settings = json.loads(script.with_suffix(".settings").read_text())
        return code, out.getvalue(), json.loads(script.with_suffix(".args").read_text())

    def test_a_steady_run_that_ends_well_passes(self):
        code, out, args = self.soak_with_game_ending(0)
        self.assertEqual(code, 0, out)
        self.assertIn("soak passed: 30 samples over 300 game seconds", out)
        self.assertIn("\nautoplay: {}\n", out, "the game's own report lines are passed on")
        self.assertEqual(args[:8], ["--headless", "--scene", "1", "--seconds", "300", "--seed",
                                    "7", "--sample-every"])
        self.assertEqual(args[9], "--data-dir")
        self.assertFalse(Path(args[10]).exists(), "the fresh data folder goes after a pass")
        self.assertEqual(self.settings, {"probe.enabled": 0}, "the wheel's probe asks no web")

    def test_a_run_that_ends_badly_fails_and_keeps_its_output(self):
        code, out, args = self.soak_with_game_ending(1)
        self.assertEqual(code, 1, out)
        self.assertIn("the game ended with status 1, not 0", out)
        self.assertIn("the game's last lines on stderr:\n  the last words", out)
        self.assertTrue((Path(args[10]).parent / "game.out").exists(), out)


if __name__ == "__main__":
    unittest.main()
