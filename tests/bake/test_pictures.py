"""The baked pictures of the places a player goes: each quest line, challenge stage, news article and event has its
own. Run with tools/ on PYTHONPATH."""

import csv
import re
import unittest
from itertools import combinations
from pathlib import Path

import numpy as np

from bake import svg
from bake.content.build import read_book
from bake.content.sections.calendar_challenges import stage_picture
from bake.sprite import Sprite

PROJECT = Path(__file__).resolve().parents[2]
SPRITES = PROJECT / "assets/sprites"
TERMS = PROJECT / "assets/terms"
# Compared at the size of the smallest, so that a picture baked small and its large twin count as the same picture.
THUMBNAIL = (240, 135)
# Two pictures read as one unless this share of them differs plainly (by more than NOTICED in a channel): about
# one guard standing in one and not the other.
ALIKE = 0.003
NOTICED = 16


def _differing(a: np.ndarray, b: np.ndarray) -> float:
    return float((np.abs(a - b).max(axis=2) > NOTICED).mean())


def _terms(path: Path) -> dict[str, str]:
    with path.open(newline="") as file:
        return {row["Key"]: row["English"] for row in csv.DictReader(file)}


def _cards() -> dict[str, np.ndarray]:
    shared = sorted(SPRITES.glob("_*.svg"))
    pictures = {}
    for path in sorted((SPRITES / "Cards").glob("*.svg")):
        for name, data in svg.draw_sprites(path, shared).items():
            image = Sprite.decode(data).image.convert("RGB").resize(THUMBNAIL)
            pictures[f"Cards[{name}]"] = np.asarray(image, dtype=np.float32)
    return pictures


def _shown() -> dict[str, str]:
    """What shows which picture: the quest lines, the challenge stages, the news and the events."""
    shown = {}
    for key, url in _terms(TERMS / "quest_story.csv").items():
        if line := re.fullmatch(r"Quests/QuestLine/(\d+)/ImageUrl", key):
            shown[f"quest line {line[1]}"] = f"Cards[{Path(url).stem}]"
    for key, image in _terms(TERMS / "news/articles.csv").items():
        if article := re.fullmatch(r"(News|Events|ChangeLogs)/(\w+)/Image", key):
            shown[f"{article[1]} {article[2]}"] = image
    book = read_book(sorted((PROJECT / "content").glob("**/*.yaml")))
    for ladder in book.documents("CalendarChallenges"):
        for index, stage in enumerate(ladder.members["stageChallengeIDs"]):
            shown[f"challenge stage {stage}"] = stage_picture(ladder.members["imageID"], index)
    return shown


class Pictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cards, cls.shown = _cards(), _shown()

    def test_every_place_a_player_goes_has_a_picture_of_its_own(self):
        kinds = {what.rsplit(" ", 1)[0] for what in self.shown}
        self.assertTrue({"quest line", "challenge stage", "News", "Events"} <= kinds, kinds)
        missing = {what: picture for what, picture in self.shown.items() if picture not in self.cards}
        self.assertEqual(missing, {})
        alike = [(a, b) for (a, pa), (b, pb) in combinations(self.shown.items(), 2)
                 if _differing(self.cards[pa], self.cards[pb]) < ALIKE]
        self.assertEqual(alike, [], "these show the same picture")

    def test_a_stage_is_its_ladders_place_and_not_a_stranger(self):
        # A stage's own picture keeps its ladder's place: it is nearer its own ladder than any other ladder.
        book = read_book(sorted((PROJECT / "content").glob("**/*.yaml")))
        ladders = [ladder.members["imageID"] for ladder in book.documents("CalendarChallenges")]
        for own in ladders:
            for index in range(5):
                stage = self.cards[stage_picture(own, index)]
                distances = {image: np.abs(stage - self.cards[image]).mean() for image in ladders}
                self.assertEqual(min(distances, key=distances.get), own, stage_picture(own, index))

    def test_a_quest_card_shows_its_lines_picture_as_the_backend_serves_it(self):
        # The card's own laid-out picture is the first line's; a quest of a later line would show a stranger's place.
        terms = _terms(TERMS / "quest_story.csv")
        quests = [key.split("/")[2] for key in terms if re.fullmatch(r"Quests/Quest/\d+/Title", key)]
        self.assertTrue(quests)
        for quest in quests:
            line = quest[:-1]
            self.assertEqual(terms.get(f"Quests/Quest/{quest}/ImageUrl"), terms[f"Quests/QuestLine/{line}/ImageUrl"],
                             quest)


if __name__ == "__main__":
    unittest.main()
