"""scripts/framerate against a stand-in game program whose frame rate follows the rasteriser
threads and the quality picked: the runs it makes and the table it prints."""
import contextlib
import importlib.machinery
import importlib.util
import io
import json
import os
import sys
import tempfile
import unittest
import unittest.mock
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
_loader = importlib.machinery.SourceFileLoader("framerate", str(ROOT / "scripts" / "framerate"))
_spec = importlib.util.spec_from_loader("framerate", _loader)
framerate = importlib.util.module_from_spec(_spec)
_loader.exec_module(framerate)

# Says how it was run and prints a timedemo line: 10 fps per thread at the default level, 20
# more at each quality index below High, a run more each time (the runs differ).
FAKE_GAME = """
import json, os, sys
args = sys.argv[1:]
quality = next((a.split("=")[1] for a in args if a.startswith("1:HUD:SettingsMenu.setQuality=")), None)
log = {LOG!r}
runs = json.load(open(log)) if os.path.exists(log) else []
runs.append({{"args": args, "threads": os.environ["LP_NUM_THREADS"]}})
json.dump(runs, open(log, "w"))
fps = 10 * int(os.environ["LP_NUM_THREADS"]) + (20 * (3 - int(quality)) if quality else 0) + len(runs) % 3
print(f"timedemo: 601 frames in 5.000 seconds: {{fps:.1f}} frames per second")
"""


class Framerate(unittest.TestCase):
    def test_each_level_and_thread_count_is_run_the_times_asked_and_tabled_by_median(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        log = folder / "runs.json"
        script = folder / "game.py"
        script.write_text(FAKE_GAME.format(LOG=str(log)))
        program = folder / "game"
        program.write_text(f"#!/bin/sh\nexec {sys.executable} {script} \"$@\"\n")
        program.chmod(0o755)
        out, progress = io.StringIO(), io.StringIO()
        # A display is there (the stand-in needs none), so no run goes through xvfb-run.
        self.enterContext(unittest.mock.patch.dict(os.environ, {"DISPLAY": ":none"}))
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(progress):
            code = framerate.main(["--program", str(program), "--runs", "3", "--threads", "4",
                                   "2", "--levels", "default", "0"])
        self.assertEqual(code, 0)
        runs = json.loads(log.read_text())
        self.assertEqual(len(runs), 2 * 2 * 3, "two levels, two thread counts, three runs each")
        self.assertEqual([r["threads"] for r in runs[:4]], ["4", "2", "4", "2"],
                         "the counts take turns")
        for run in runs:
            args = run["args"]
            self.assertEqual(args[args.index("--timedemo") + 1], str(ROOT / "bench" / "walk.rec"))
            self.assertEqual(args[:2], ["--scene", "1"])
        self.assertNotIn("--call", runs[0]["args"], "the default level is the game's own")
        self.assertIn("1:HUD:SettingsMenu.setQuality=0", runs[-1]["args"])
        self.assertEqual(len({r["args"][r["args"].index("--data-dir") + 1] for r in runs}), len(runs),
                         "each run from a fresh data folder")
        lines = out.getvalue().splitlines()
        self.assertEqual(lines[0], "| quality | 4 threads (fps) | 2 threads (fps) | peak memory (MB) |")
        self.assertEqual(lines[1], "|---|---|---|---|")
        # Run numbers 1 to 6 at the default level: 4 threads got runs 1, 3, 5 (+1, +0, +2).
        self.assertTrue(lines[2].startswith("| default (High, shadows off as the player starts) | "
                                            "41.0 (40.0–42.0) | 21.0 (20.0–22.0) | "), lines[2])
        self.assertTrue(lines[3].startswith("| Very Low | 101.0 (100.0–102.0) | 81.0 (80.0–82.0) | "),
                        lines[3])
        self.assertEqual(len(lines), 4)
        self.assertIn("Very Low, 2 threads: 80.0 fps", progress.getvalue(), "each run is told")


if __name__ == "__main__":
    unittest.main()
