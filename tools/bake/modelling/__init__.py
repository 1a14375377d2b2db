"""Turns model recipes into meshes, clips, glTF files and pictures. All of it works in the game's space."""
