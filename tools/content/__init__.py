"""The content tools: they write what the game ships under game/GameData.

Run them from the repository root as modules, e.g.
/usr/bin/python3 -m tools.content.maps.build_maps
"""
