"""The expansion and the checks of content/, on a copy of it. Run with tools/ on PYTHONPATH."""

import json
import shutil
import tempfile
import unittest
from pathlib import Path

from bake.content.build import bake_content, read_book
from bake.content.checks import check_obtainable
from bake.item import BakeError

PROJECT = Path(__file__).resolve().parents[2]


class Content(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(PROJECT / "content", self.root / "content")
        (self.root / "assets").symlink_to(PROJECT / "assets")
        self.extra = self.root / "content/zz_extra.yaml"

    def bake(self, text: str, folder: str = "collections") -> dict:
        self.extra.write_text(text)
        return {Path(name).stem: json.loads(data) for name, data in bake_content(self.root).items()
                if Path(name).parent.name == folder}

    def test_the_game_ships_each_synced_collection_with_type_names_and_its_version(self):
        served = self.bake("Gifts: [{id: 1}]")
        shipped = self.bake("Gifts: [{id: 1}]", "defaults")
        quests = shipped["Quests"]
        self.assertEqual((quests["$type"], quests["name"], quests["currentVersion"]),
                         ("Collection:Quests", "Quests", served["Quests"]["version"]))
        self.assertEqual(quests["_data"]["$type"], "Documents:Quests")
        first, shipped_first = served["Quests"]["documents"][0], quests["_data"]["$values"][0]
        self.assertEqual(len(quests["_data"]["$values"]), len(served["Quests"]["documents"]))
        self.assertEqual(shipped_first["$type"], "Document:Quests")
        self.assertEqual(shipped_first["_id"], {"$type": "Document:Quests._id"} | first["_id"])
        # Nested objects and lists name themselves too, after their member.
        lists = [key for key, value in first.items() if isinstance(value, list)]
        self.assertTrue(lists)
        self.assertEqual(shipped_first[lists[0]]["$type"], f"Document:Quests.{lists[0]}")
        self.assertEqual(len(shipped_first[lists[0]]["$values"]), len(first[lists[0]]))
        self.assertEqual(shipped["versions"]["Quests"], served["Quests"]["version"])
        self.assertNotIn("Gifts", shipped, "the backend's own collections stay with it")

    def test_an_edit_changes_the_version_of_its_collection_and_no_id(self):
        before = self.bake("Gifts: [{id: 1, gives: !reward 2 laser*3@7}, {id: 2}]")
        after = self.bake("Gifts: [{id: 2}, {id: 1, gives: !reward 5 sparks}]")
        self.assertEqual(before["Gifts"]["documents"][0]["gives"],
                         {"type": "item", "itemID": 2302, "itemCount": 2, "level": 7})
        self.assertEqual(before["Gifts"]["documents"][0]["_id"], after["Gifts"]["documents"][1]["_id"])
        self.assertEqual([name for name in before if before[name]["version"] != after[name]["version"]], ["Gifts"])

    def test_a_loot_table_features_its_items(self):
        table = self.bake("loot: [{id: 90001, counter: battle, challenge: 4, rarities: ["
                          "{chance: 70, of: [3 metal], featured: false}, {chance: 30, of: [laser, 9 credits]}]}]")
        table = table["LootTables"]["documents"][-1]
        self.assertEqual(table["use"], {"type": "challenge", "challengeID": 4})
        self.assertEqual([rarity.get("content", {}).get("itemID") for rarity in table["rarityValues"].values()],
                         [None, [302]])

    def test_mistakes_name_their_file_line_and_id(self):
        for text, message in {
            "Gifts: [{id: 1, gives: !reward 2 lazer}]": "no item 'lazer'",
            "Gifts: [{id: 7, gives: [{itemID: 999}]}]": "Gifts, id 7: itemID 999 is not in GameItems",
            "Gifts: [{id: 1}, {id: 1}]": "already has id 1",
            "Gifts: [{id: 1, title: !term Gifts/none}]": "no term Gifts/none",
            "Gifts: [{id: 1, unit: !unit {items: [laser, railgun]}}]": "no free slot for 'railgun'",
            "Gifts: [{id: 1, icon: !sprite 'Items[none]'}]": r"no sprite Items\[none\]",
            "Gifts: [{id: 1}}": "expected",
            "gifts: []": "no section 'gifts'",
            "materials: {gold: {id: 790, star: 1}}": "'shape' is missing",
            "GameItems: [{itemID: 399, categoryId: 3, starRating: 1}]": "itemID 399: it is in no star chain",
            "EquipmentCraftingDetails: [{itemID: 701, nextStarRatingID: 702}]": "702 is not its next star",
            "loot: [{id: 90001, rarities: [{chance: 99, of: [metal]}]}]": "do not add up to 100",
        }.items():
            with self.subTest(text), self.assertRaisesRegex(BakeError, f"zz_extra.yaml:2: error: .*{message}"):
                self.bake("# A line to count.\n" + text)

    def test_an_item_must_be_given_or_made_of_what_is(self):
        materials = ("materials:\n  gold: {id: 790, star: 1, shape: Resource}\n"
                     "  ring: {id: 791, star: 1, shape: Resource, recipe: [2 gold]}\n")
        self.extra.write_text(materials)
        with self.assertRaisesRegex(BakeError, "nothing grants item 790; out of reach are: gold, ring"):
            check_obtainable(read_book([self.extra]))
        self.extra.write_text(materials + "Gifts: !rewards [gold]")
        check_obtainable(read_book([self.extra]))


if __name__ == "__main__":
    unittest.main()
