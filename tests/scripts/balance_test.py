"""scripts/balance's tables from a small fixed set of recorded lines (two seeds of two games
each), and its report written twice from them: the same bytes, naming both seeds."""
import importlib.machinery
import importlib.util
import json
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
_loader = importlib.machinery.SourceFileLoader("balance", str(ROOT / "scripts" / "balance"))
_spec = importlib.util.spec_from_loader("balance", _loader)
balance = importlib.util.module_from_spec(_spec)
_loader.exec_module(balance)

KINDS = ["soldiers", "guards", "spiders", "wolves"]
PRICES = {"upgrades": {"Glock-17": [4500, 9000], "AK-74": [5500, 11000]},
          "skins": [15000, 5000], "guns": {"AK-74": 450}, "firstMoney": 70}


def game(seconds, died, last_blow, kills, coins, pistol, pistol_level=1, night=0):
    """A game-over line; `kills` and `coins` by kind (others 0), `pistol` (shots, hits)."""
    return "game-over: " + json.dumps({
        "died": died, "left": "restart", "seconds": seconds,
        "kills": {k: kills.get(k, 0) for k in KINDS}, "lastBlow": last_blow,
        "damage": {k: 0.0 for k in KINDS + ["rocket", "other"]},
        "coins": {**{k: coins.get(k, 0) for k in KINDS}, "pickUps": coins.get("pickUps", 0),
                  "tripleCoins": coins.get("tripleCoins", 0)},
        "guns": {"Glock-17": {"shots": pistol[0], "hits": pistol[1]},
                 "AK-74": {"shots": 0, "hits": 0}},
        "gun": "Glock-17", "upgrades": {"Glock-17": pistol_level, "AK-74": 1},
        "nightEvents": night})


def tally(minutes, free_coins, money_earned=0):
    seconds = 60.0 * minutes
    return "autoplay: " + json.dumps({
        "games": 2, "secondsPerScene": {"lobby": seconds / 4, "world": seconds * 3 / 4,
                                        "shop": 0.0},
        "coinsBySource": {"games": 0, "firstStart": 10000, "freeCoins": free_coins, "wheel": 0},
        "spent": {"upgrades": 0, "skins": 0, "guns": 0},
        "money": {"start": 70, "last": 70 + money_earned, "earned": money_earned}})


LINES = {
    # 2 minutes: 100 + 300 (kills) + 20 (pick-ups) + 240 (triple) + 1000 (advert) = 1660 coins.
    1: [game(30.0, True, "soldiers", {"soldiers": 1}, {"soldiers": 100, "pickUps": 20,
                                                        "tripleCoins": 240}, (10, 2)),
        game(50.0, True, "wolves", {"wolves": 2}, {"wolves": 300}, (20, 4), 2, night=1),
        tally(2, 1000), "prices: " + json.dumps(PRICES)],
    # 4 minutes: 200 (kills) + 2000 (advert) = 2200 coins; gun-shop money 380 earned.
    2: [game(70.0, True, "soldiers", {"soldiers": 2}, {"soldiers": 200}, (30, 3)),
        game(20.0, False, None, {}, {}, (0, 0), 2),
        tally(4, 2000, 380), "prices: " + json.dumps(PRICES)],
}


def rows(found, title):
    """{first column: other columns} of the table titled `title`."""
    for name, _, t in found:
        if name == title:
            return {row[0]: row[1:] for row in t["rows"]}
    raise KeyError(title)


class Tables(unittest.TestCase):
    def setUp(self):
        self.runs = {seed: balance.parse_run(lines) for seed, lines in LINES.items()}
        self.found = balance.tables(self.runs)

    def test_coins_per_minute_by_source_with_the_spread_over_seeds(self):
        coins = rows(self.found, "Coins per minute of play, by source")
        self.assertEqual(coins["kills of soldiers"], ["50"])  # 100 / 2 and 200 / 4
        self.assertEqual(coins["kills of wolves"], ["75 (0–150)"])
        self.assertEqual(coins["triple coins"], ["60 (0–120)"])
        self.assertEqual(coins["free-coins advert"], ["500"])
        self.assertEqual(coins["all of play"], ["690 (550–830)"])

    def test_minutes_to_afford_from_a_first_start_or_never(self):
        levels = rows(self.found, "Minutes of play to afford each upgrade level")
        # The first start's 10000 pays the pistol's level 2 and 3 (4500 + 9000 = 13500): the
        # 3500 left at 830 and 550 coins a minute.
        self.assertEqual(levels["Glock-17"], ["0", f"{(3500 / 830 + 3500 / 550) / 2:.2f} "
                                              f"({3500 / 830:.2f}–{3500 / 550:.2f})"])
        buys = rows(self.found, "Minutes of play to afford each skin and gun")
        self.assertEqual(buys["skin 2 (5000 coins)"], ["0"])
        # 380 gun-shop money to find, earned on seed 2 only (95 a minute).
        self.assertEqual(buys["AK-74 (450 gun-shop money)"], ["4, never on 1 of 2 seeds"])

    def test_lives_deaths_and_how_they_change_with_the_pistol_and_the_night(self):
        deaths = rows(self.found, "Deaths by what dealt the last blow")
        self.assertEqual(deaths["soldiers"], ["1"])
        self.assertEqual(deaths["wolves"], ["0.50 (0–1)"])
        self.assertEqual(deaths["rocket"], ["0"])
        pistol = rows(self.found, "By the pistol's upgrade level")
        self.assertEqual(pistol["1"], ["1", "1", "50 (30–70)", "soldiers 100%"])
        self.assertEqual(pistol["2"], ["1", "0.50 (0–1)", "50", "wolves 100%"])
        night = rows(self.found, "By the night event")
        self.assertEqual(night["seen"], ["0.50 (0–1)", "0.50 (0–1)", "50",
                                         "wolves 100%"])

    def test_kills_and_guns(self):
        kills = rows(self.found, "Kills per minute of play, by kind")
        self.assertEqual(kills["soldiers"], ["0.50"])
        guns = rows(self.found, "Shots per kill and hit rate, by gun")
        # Seed 1: 30 shots for 3 kills, 6 hits; seed 2: 30 shots for 2 kills, 3 hits.
        self.assertEqual(guns["Glock-17"], ["12.5 (10–15)", "15 (10–20)"])
        self.assertNotIn("AK-74", guns, "a gun that never fired has no figures")

    def test_the_headline(self):
        head = rows(self.found, "Headline")
        self.assertEqual(head["coins per minute of play"], ["690 (550–830)"])
        self.assertEqual(head["minutes of play to the cheapest gun (AK-74)"],
                         ["4, never on 1 of 2 seeds"])


class Report(unittest.TestCase):
    def test_the_same_lines_give_the_same_files_naming_both_seeds(self):
        runs = {seed: balance.parse_run(lines) for seed, lines in LINES.items()}
        written = []
        for _ in range(2):
            with tempfile.TemporaryDirectory() as out:
                balance.write_report(runs, Path(out), "abc123", 2, "2027-01-01 00:00 UTC")
                written.append({p.name: p.read_bytes() for p in sorted(Path(out).iterdir())})
        self.assertEqual(written[0], written[1])
        names = set(written[0])
        self.assertTrue({"report.md", "report.html", "coins_per_minute.png"} <= names, names)
        for report in ("report.md", "report.html"):
            self.assertIn("Seeds 1, 2,", written[0][report].decode())
            self.assertIn("commit abc123", written[0][report].decode())

    def test_a_run_without_its_tally_is_refused(self):
        with self.assertRaisesRegex(ValueError, "autoplay"):
            balance.parse_run(LINES[1][:2])


if __name__ == "__main__":
    unittest.main()
