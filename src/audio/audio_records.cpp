/*
 * Defines the audio globals and resets them by assignment, so references to the objects themselves
 * stay valid across a reset.
 */
#include "audio_records.h"

#include "sound_settings.h"
#include "sound_table.h"

// The records that resetAudioRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
SoundTable sounds;
bool musicChosenThisVisit = false;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetAudioRecords() {
  sounds = SoundTable{};
  musicChosenThisVisit = false;
}
