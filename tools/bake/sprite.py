"""A single picture on its way into an atlas."""

import io
import json
from dataclasses import dataclass

from PIL import Image
from PIL.PngImagePlugin import PngInfo


@dataclass
class Sprite:
    image: Image.Image
    origin: tuple[str, int]  # the source's file name and line
    scale: float = 2  # pixels a canvas unit
    border: tuple[int, ...] = (0, 0, 0, 0)  # left, top, right and bottom, in pixels

    def encode(self) -> bytes:
        info = PngInfo()
        info.add_text("sprite", json.dumps({"origin": self.origin, "scale": self.scale, "border": self.border}))
        return encode_png(self.image, pnginfo=info, compress_level=1)

    @staticmethod
    def decode(data: bytes) -> "Sprite":
        image = Image.open(io.BytesIO(data))
        return Sprite(image.convert("RGBA"), **json.loads(image.info["sprite"]))


def encode_png(image: Image.Image, **options) -> bytes:
    stream = io.BytesIO()
    image.save(stream, "PNG", **options)
    return stream.getvalue()
