"""The bake's caching, atlases, sounds and models. Run with tools/ on PYTHONPATH."""

import io
import json
import struct
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from bake.audio.mixer import mix_recipe
from bake.audio.signals import RATE
from bake.item import BakeError
from bake.kinds import sounds, sprites, textures
from bake.modelling.builder import build_model
from bake.modelling.gltf import encode_glb
from bake.oven import Cache, bake

GUARDS = Path(__file__).resolve().parents[2] / "assets/models/guards"
TEXTURES = Path(__file__).resolve().parents[2] / "assets/textures"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">\n{}</svg>'


class InFolder(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name: str, text: str) -> Path:
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)
        return self.root / name


class Sheets(InFolder):
    def bake(self):
        self.write("assets/models/cards.txt", "")
        return bake(list(sprites.items(self.root)), self.root / "out", Cache(self.root / "cache"))

    def colour_of(self, name: str):
        sheet = json.loads((self.root / "out/atlases/S.json").read_text())
        place = sheet["sprites"][name]
        header, pixels = (self.root / "out/atlases" / sheet["pages"][place["page"]]).read_bytes().split(b"ENDHDR\n", 1)
        page = Image.frombytes("RGBA", (int(header.split()[2]), int(header.split()[4])), pixels)
        return page.getpixel((place["x"] + place["w"] - 1, place["y"] + place["h"] - 1))

    def test_follows_shared_definitions_and_removed_sources(self):
        shared = '<linearGradient id="ink"><stop stop-color="{}"/></linearGradient>'
        self.write("assets/sprites/_inks.svg", SVG.format(shared.format("red")))
        source = self.write("assets/sprites/S/many.svg", SVG.format(
            '<symbol id="a"><rect width="8" height="8" fill="url(#ink)"/></symbol>'
            '<symbol id="b" viewBox="0 0 20 4"><rect width="20" height="4" fill="lime"/></symbol>'))
        self.assertEqual(self.bake(), (1, []))
        self.assertEqual((self.colour_of("a"), self.colour_of("b")), ((255, 0, 0, 255), (0, 255, 0, 255)))
        self.assertEqual(self.bake(), (0, []))

        self.write("assets/sprites/_inks.svg", SVG.format(shared.format("blue")))
        self.bake()
        self.assertEqual(self.colour_of("a"), (0, 0, 255, 255))

        source.unlink()
        self.bake()
        self.assertEqual(list((self.root / "out/atlases").iterdir()), [])

    def test_a_large_sprite_has_a_page_of_its_own_and_small_ones_share(self):
        symbol = '<symbol id="{}" viewBox="0 0 {} {}"><rect width="{}" height="{}" fill="{}"/></symbol>'
        self.write("assets/sprites/S/many.svg", SVG.format("".join(symbol.format(name, side, side, side, side, colour)
            for name, side, colour in (("large", 300, "red"), ("other", 260, "blue"), ("a", 8, "lime"),
                                       ("b", 8, "lime")))))
        self.assertEqual(self.bake(), (1, []))
        sheet = json.loads((self.root / "out/atlases/S.json").read_text())
        pages = {name: place["page"] for name, place in sheet["sprites"].items()}
        self.assertEqual(len(sheet["pages"]), 3)
        self.assertEqual(len({pages["large"], pages["other"], pages["a"]}), 3)
        self.assertEqual(pages["a"], pages["b"])
        header = (self.root / "out/atlases" / sheet["pages"][pages["large"]]).read_bytes().split(b"ENDHDR\n")[0]
        self.assertEqual(header.split()[1:5], [b"WIDTH", b"608", b"HEIGHT", b"608"])
        self.assertEqual((self.colour_of("large"), self.colour_of("other")), ((255, 0, 0, 255), (0, 0, 255, 255)))

    def test_a_mistake_is_reported_until_it_is_mended(self):
        self.write("assets/sprites/S/a.svg", SVG.format("<g>"))
        for _ in range(2):
            self.assertRegex(str(self.bake()[1][0]), r"a\.svg:2: error")


class Textures(InFolder):
    def bake(self, name: str) -> Image.Image:
        path = self.root / f"assets/textures/{name}.svg"
        return Image.open(io.BytesIO(textures.bake_texture(path, [])[f"textures/{name}.png"]))

    def test_a_picture_bakes_opaque_at_its_size_and_one_that_cannot_repeat_is_refused(self):
        self.write("assets/textures/a.svg", SVG.format('<rect width="8" height="8" fill="red" opacity=".5"/>'))
        self.write("assets/textures/b.svg", SVG.replace("0 0 8 8", "0 0 8 6").format(""))
        self.assertEqual([item.name for item in textures.items(self.root)], ["texture a", "texture b"])
        image = self.bake("a")
        self.assertEqual((image.size, image.mode), ((16, 16), "RGB"))
        with self.assertRaisesRegex(BakeError, r"b\.svg:1: error: 16 by 12"):
            self.bake("b")

    def test_the_shipped_pictures_run_on_across_their_edges(self):
        for path in sorted(TEXTURES.glob("[!_]*.svg")):
            with self.subTest(path.name):
                pixels = np.asarray(Image.open(io.BytesIO(textures.bake_texture(path, [])[
                    f"textures/{path.stem}.png"])), dtype=float)
                for picture in (pixels, pixels.transpose(1, 0, 2)):
                    steps = abs(np.diff(picture, axis=1)).max(axis=(0, 2))
                    self.assertLessEqual(abs(picture[:, -1] - picture[:, 0]).max(), np.median(steps))


class Sounds(InFolder):
    VOICE = "voice v\n  sine 1 tail .5 decay 0\n"

    def mix(self, text: str) -> np.ndarray:
        return mix_recipe(self.write("a.sounds", self.VOICE + text))["a"]

    def test_notes_sound_at_their_pitch_and_time(self):
        left = self.mix("sound a level .5 room 0 .1\n  play v step 1\n    A4 . Bb2 -\n")[0]
        for second, frequency in ((0, 440), (2, 117), (3, 117)):
            self.assertEqual(abs(np.fft.rfft(left[second * RATE:][:RATE])).argmax(), frequency)
        self.assertAlmostEqual(abs(left).max(), 0.5)
        np.testing.assert_allclose(left[[0, int(1.75 * RATE), -1]], 0, atol=1e-6)

    def test_a_loop_rings_on_into_its_start_without_a_click(self):
        loop = self.mix("music a tempo 120 beats 4\n  play v\n    . . . Db3\n")
        self.assertEqual(loop.shape, (2, 2 * RATE))
        self.assertGreater(abs(loop[:, :RATE // 10]).max(), 0.4)
        self.assertLessEqual(abs(loop[:, 0] - loop[:, -1]).max(), abs(np.diff(loop)).max())

    def test_two_bakes_are_alike(self):
        path = self.write("a.sounds", "sound a\n  noise for .1 low 4000 500\n")
        self.assertEqual(sounds.bake_sounds(path), sounds.bake_sounds(path))

    def test_a_mistake_names_its_line(self):
        for lines, error in (("play v\n    H4", "5: .*'H4'"), ("play w\n    A4", "4: .*no voice"),
                             ("sine 440", "4: .*'for'"), ("sine 440 for 1 loud 2", "4: .*'loud'")):
            with self.subTest(lines), self.assertRaisesRegex(BakeError, rf"a\.sounds:{error}"):
                self.mix(f"sound a\n  {lines}\n")


class Models(InFolder):
    def build(self, recipe: str):
        return build_model(self.write("m.model", "paint p FFFFFF\n" + recipe))

    def test_solids_are_closed_and_face_outwards_also_when_mirrored(self):
        for shape, volume in [("box p 1 2 3 bevel 0", 6), ("box p 1 1 1 bevel .001", 1),
                              ("limb p 1 1 from 0 2 0 to 0 0 0 bevel 0", 2), ("cyl p 1 1 sides 4 axis z", 2),
                              ("prism p 1 0 0 0 2 1 2 1 1 2 1 2 0", 3), ("ring p 2 1 1 arc 180 sides 2", 3)]:
            with self.subTest(shape):
                model = self.build(f"mirror\n  {shape} at 5 6 7")
                self.assertAlmostEqual(np.linalg.det(model.posed(model.rest()).triangles).sum() / 6, 2 * volume, 3)

    def test_mistakes_name_their_line(self):
        for recipe in ["box q 1 1 1", "box p 1 1", "box p 1 1 1 tilt 3", "use nothing", "include nothing", "wobble",
                       "clip c 1 0 rest 1 nothing", "prism p 1 0 0 1 1 2 2"]:
            with self.subTest(recipe), self.assertRaisesRegex(BakeError, r"m\.model:2: error"):
                self.build(recipe)

    def test_gltf_is_right_handed(self):
        data = encode_glb(self.build("joint j at 1 2 3\n  box p 1 1 1 at 3 2 3"))
        document = json.loads(data[20:20 + struct.unpack_from("<I", data, 12)[0]])
        positions = document["accessors"][document["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
        self.assertEqual(document["nodes"][1]["translation"], [-1, 2, 3])
        self.assertEqual((positions["min"][0], positions["max"][0]), (-2.5, -1.5))

    def test_a_level_sheet_records_the_ground_that_it_surely_covers(self):
        # A rough sheet in a joint, moved, stretched and mirrored; and in another joint, a sheet that may record one.
        recipe = ("paint light FFFFFF additive\njoint j at 1 .5 -2\n  mirror at 3 .2 1 scale 1.5 2 1\n"
                  "    plane p 12 8 cells 8 6 hills 1.4 level 2 1 at 8 0 0\njoint k at 50 0 0\n  {}")
        for other, records in [("plane p 4 4 rot 0 180 0", 1), ("plane light 4 4", 0), ("plane p 4 4 axis z", 0),
                               ("plane p 4 4 rot 0 30 0", 0), ("plane p 4 4 rot 5 0 0", 0)]:
            with self.subTest(other):
                document, data = _glb(encode_glb(self.build(recipe.format(other))))
                grounds = [[(primitive, record) for primitive in mesh["primitives"]
                            for record in primitive.get("extras", {}).get("grounds", [])]
                           for mesh in document["meshes"]]
                self.assertEqual([len(found) for found in grounds], [2, records], "one for each side of the mirror")
                for primitive, (x0, z0, x1, z1, lowest, highest) in grounds[0] + grounds[1]:
                    points = _accessor(document, data, primitive["attributes"]["POSITION"])
                    triangles = points[_accessor(document, data, primitive["indices"]).astype(int).reshape(-1, 3)]
                    middle = triangles[..., 0].mean(1)
                    sheet = triangles[(middle > x0 - 2) & (middle < x1 + 2)]
                    area = 18 * 8 if len(triangles) > 2 else 16
                    self.assertGreater((x1 - x0) * (z1 - z0), 0.8 * area, "the rectangle is most of the sheet")
                    self.assertTrue(np.all((sheet[..., 1] >= lowest) & (sheet[..., 1] <= highest)))
                    self.assertLess(highest - lowest, 2 * 1.4 + 0.01)
                    # Every point of the rectangle lies under a triangle of the sheet, seen from above.
                    x, z = np.meshgrid(np.linspace(x0, x1, 60), np.linspace(z0, z1, 60))
                    self.assertTrue(np.all(_covered(sheet[..., [0, 2]], np.column_stack([x.ravel(), z.ravel()]))))

    def test_guards_aim_ahead_with_their_feet_in_place(self):
        for path in sorted(GUARDS.glob("*.model")):
            with self.subTest(path.stem):
                model = build_model(path)
                aim = model.clips["chargeupAttack"].frames[-1]
                for name, joint in model.joints.items():
                    if name.startswith("muzzle"):
                        self.assertGreater(model.world(aim, joint)[2, 2], 0.95)
                    if "foot" in name:
                        np.testing.assert_allclose(model.world(aim, joint)[:3, 3], joint.pivot, atol=0.01)


def _glb(data: bytes) -> tuple[dict, bytes]:
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length]), data[28 + length:]


def _accessor(document: dict, data: bytes, index: int) -> np.ndarray:
    accessor = document["accessors"][index]
    view = document["bufferViews"][accessor["bufferView"]]
    kind = "<u4" if accessor["componentType"] == 5125 else "<f4"
    values = np.frombuffer(data[view["byteOffset"]:view["byteOffset"] + view["byteLength"]], kind)
    return values.reshape(accessor["count"], -1).squeeze(1) if accessor["type"] == "SCALAR" else \
        values.reshape(accessor["count"], -1)


def _within(triangles: np.ndarray, low: float, high: float) -> np.ndarray:
    return (triangles[..., 0].min(1) >= low) & (triangles[..., 0].max(1) <= high)


def _covered(triangles: np.ndarray, points: np.ndarray) -> np.ndarray:
    """Whether each point lies in one of the triangles, on their edges included."""
    a, b, c = (triangles[None, :, i] for i in range(3))
    p = points[:, None]

    def side(start, end):
        return np.cross(end - start, p - start)

    sides = np.stack([side(a, b), side(b, c), side(c, a)])
    return np.any(np.all(sides >= -1e-9, 0) | np.all(sides <= 1e-9, 0), 1)
