// The music selection screen: which track of the music list plays on the
// stages. The choice lasts until the game exits.
#pragma once

struct SoundTable;

// Set by Z on this visit, cleared on leaving: decides which sound X plays.
// Reset by resetAudioRecords.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
extern bool musicChosenThisVisit;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// One frame of the screen; true on the frame the player leaves it.
bool runSoundSettings(SoundTable& sounds);
