"""The area rule of tools/check_layers.py. Run with tools/ on PYTHONPATH."""

import unittest

from check_layers import forward_faults, reaches_into


class AreaRule(unittest.TestCase):
    def test_an_area_reaches_another_only_through_the_allowed_kinds(self):
        cases = [
            # includer, included, whether it reaches into a concrete header
            ("game/guards/view.h", "game/items/i_inventory_controller.h", False),
            ("game/guards/view.h", "game/items/item_signals.h", False),
            ("game/guards/view.h", "game/items/items_fwd.h", False),
            ("game/guards/view.h", "game/items/model/gs_item.h", False),
            ("game/guards/view.h", "game/ui/cards/item_card.h", False),
            ("game/guards/view.h", "game/guards/guards_fwd.h", False),
            ("game/guards/view.h", "game/items/inventory_controller.h", True),
            # Only the area's own forward header at its root counts as one.
            ("game/guards/view.h", "game/items/screen/items_fwd.h", True),
            ("game/guards/view.h", "game/items/guards_fwd.h", True),
            ("game/guards/view.h", "game/items/item_fwd.h", True),
        ]
        for includer, included, reaches in cases:
            with self.subTest(included=included):
                self.assertEqual(reaches_into(includer, included), reaches)

    def test_a_forward_header_holds_nothing_but_declarations(self):
        declarations = (
            "// What others name.\n#pragma once\n\nnamespace corvane::items {\n\nclass IStatService;\n"
            "struct GSItem;\nenum class Slot : int;\n\n}  // namespace corvane::items\n")
        self.assertEqual(list(forward_faults("game/items/items_fwd.h", declarations)), [])

        for concrete in ['#include "game/items/inventory_controller.h"', "struct GSItem { int Id = 0; };",
                         "using ItemId = int;", "inline int Twice(int x) { return 2 * x; }"]:
            with self.subTest(line=concrete):
                faults = list(forward_faults("game/items/items_fwd.h", f"#pragma once\n{concrete}\n"))
                self.assertEqual(faults, ["src/game/items/items_fwd.h:2: a forward-declaration header holds only "
                                          "declarations"])


if __name__ == "__main__":
    unittest.main()
