"""The game's music, one module per track; each module's build() returns a
Song ready to render."""

SONGS = {}
