#include "audio_records.h"

#include "sound_settings.h"

// The records that resetAudioRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
bool musicChosenThisVisit = false;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetAudioRecords() { musicChosenThisVisit = false; }
