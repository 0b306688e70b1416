"""The game's build tools; the Python ones live in content/."""
