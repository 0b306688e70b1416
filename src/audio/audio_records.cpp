#include "audio_records.h"

#include "sound_settings.h"
#include "sound_table.h"

SoundTable sounds;
bool musicChosenThisVisit = false;

void resetAudioRecords() {
  sounds = SoundTable{};
  musicChosenThisVisit = false;
}
