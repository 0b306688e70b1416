// The record of audio that lives as long as the process (the settings
// screen's visit flag), and the one reset that puts it back as a fresh
// process has it. startGame and the test fixtures call it. A new record of
// audio is defined in audio_records.cpp and reset there.
#pragma once

void resetAudioRecords();
