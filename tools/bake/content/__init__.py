"""Expands the sources under content/ to the collections that the backend serves. See docs/content.md."""
