// The music selection screen: which track of the music list plays on the
// stages. The choice lasts until the game exits.
#pragma once

struct SoundTable;

// One frame of the screen; true on the frame the player leaves it.
bool runSoundSettings(SoundTable& sounds);
