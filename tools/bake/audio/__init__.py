"""Synthesises sounds and music from recipes."""
