"""Bakes the text sources of art, sound and content into the files that the game loads. See docs/art.md."""
