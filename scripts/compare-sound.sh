#!/usr/bin/env bash
# Rebuilds every sound effect and music track from tools/content/sound in a
# scratch folder and compares them byte for byte with game/GameData/Sound.
# Kept out of ctest: it takes a few minutes. Needs /usr/bin/python3 with
# numpy and vorbis-tools; exits 77 (skipped) without them.
set -euo pipefail
cd "$(dirname "$0")/.."
PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 -m tools.content.rebuild sound
