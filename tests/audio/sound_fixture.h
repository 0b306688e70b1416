// Every sound file of the game in a scratch folder, made from two small
// fixtures: the effects are a two-second rising tone, the music tracks 57 s
// of silence with a tone burst at each loop start of the game.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"
#include "sound_table.h"

class SoundFiles {
 public:
  // Writes the files into the current working folder's GameData\Sound.
  SoundFiles();
};

// The bytes of a fixture file (chirp_2s.ogg, loop_marks.ogg).
std::string soundFixture(const std::string& name);

// The level of the burst at the n-th mark of loop_marks.ogg (0 at 0 s, then
// the loop starts in ascending order).
double markLevel(int mark);
constexpr int loopMarksMs[] = {0,     16175, 16555, 18519, 19872,
                               20712, 21184, 24392, 26689, 56162};
constexpr int loopMarksLengthMs = 57000;

// What SndPlay was asked since the recorder was made, by identifier.

struct PlayRecorder {
  std::vector<std::pair<std::string, int>> plays;  // identifier, mode
  // Names the sounds as the table knows them.
  explicit PlayRecorder(const SoundTable& sounds);
  ~PlayRecorder();
};

// Presents n frames (headless: mixes 735 sample frames each) and returns
// what was mixed, interleaved stereo.
std::vector<short> presentFrames(int n);
// Peak of the left channel, as a fraction of full scale.
double peakLevel(const std::vector<short>& mixed, size_t fromFrame = 0);
// Sine amplitude estimated from the RMS of the left channel.
double toneLevel(const std::vector<short>& mixed, size_t fromFrame,
                 size_t toFrame);

// A test of the game's sounds: the headless platform, the shell's and the
// sound's records as a fresh process has them and the sounds loaded (from
// the current folder), the music stopped after.
class GameSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  SoundTable sounds;
};
