// The records of audio that live as long as the process (the sound table and
// the settings screen's visit flag), and the one reset that puts them back as a
// fresh process has them. startGame and the test fixtures call it. A new record
// of audio is defined in audio_records.cpp and reset there.
#pragma once

void resetAudioRecords();
