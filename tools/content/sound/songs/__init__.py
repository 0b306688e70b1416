"""The game's music, one module per track; each module's build() returns a
Song ready to render, named after the file it becomes."""

import importlib

TRACKS = ['op', 'play', 'greeting', 'rooftop', 'pressure', 'death',
          'game_over', 'result', 'celeste', 'jazz']

SONGS = {}
for _module in TRACKS:
    _m = importlib.import_module('.' + _module, __name__)
    SONGS[_m.NAME] = _m.build
