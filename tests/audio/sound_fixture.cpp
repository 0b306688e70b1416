/*
 * Writes two small fixture sounds under the effect and music names listed here, then measures what
 * the headless mixer gives back. The files have to exist before GameSoundsTest::SetUp loads them,
 * so a test class holds SoundFiles as a member, built before SetUp runs. presentFrames returns
 * interleaved stereo; the two level functions read its left channel and count positions in sample
 * frames.
 */
#include "sound_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "key_states.h"
#include "platform.h"
#include "sound_table.h"

std::string soundFixture(const std::string& name) {
  std::ifstream in(std::string(SOUND_FIXTURE_DIR) + "/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

const char* const effectFiles[] = {
    "detected", "step",        "ok",        "select",   "cancel",
    "item",     "pause_start", "pause_end", "door",     "roofstep",
    "stairs",   "taihou",      "tsumugi",   "metarugia"};
const char* const musicFiles[] = {
    "op",    "greeting",  "play",   "rooftop", "pressure",
    "death", "game over", "result", "celeste", "jazz"};

void writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a test loads the file.
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

SoundFiles::SoundFiles() {
  std::string chirp = soundFixture("chirp_2s.ogg");
  std::string marks = soundFixture("loop_marks.ogg");
  for (const char* name : effectFiles) {
    writeFile(std::string("GameData/Sound/se/") + name + ".ogg", chirp);
  }
  for (const char* name : musicFiles) {
    writeFile(std::string("GameData/Sound/") + name + ".ogg", marks);
  }
}

double markLevel(int mark) { return 0.08 + 0.04 * mark; }

PlayRecorder::PlayRecorder(const SoundTable& sounds) {
  // The lambda keeps this recorder's address and a reference to the table, so the table must
  // outlive the recorder. A handle without an identifier is noted as "?".
  SndSetPlayListener([this, &sounds](int sound, int mode) {
    const char* name = soundIdentifier(sounds, sound);
    plays.emplace_back(name != nullptr ? name : "?", mode);
  });
}

PlayRecorder::~PlayRecorder() { SndSetPlayListener(nullptr); }

std::vector<short> presentFrames(int n) {
  // Throws away what was mixed earlier, so the result holds these n frames alone.
  SndTakeMixed();
  for (int i = 0; i < n; ++i) {
    GfxPresent();
  }
  std::vector<std::int16_t> mixed = SndTakeMixed();
  return std::vector<short>(mixed.begin(), mixed.end());
}

double peakLevel(const std::vector<short>& mixed, size_t fromFrame) {
  int peak = 0;
  for (size_t i = fromFrame * 2; i < mixed.size(); i += 2) {
    // Widened to int first, so -32768 gives 32768 and a level of 1.0.
    peak = std::max(peak, std::abs(static_cast<int>(mixed[i])));
  }
  return peak / 32768.0;
}

double toneLevel(const std::vector<short>& mixed, size_t fromFrame,
                 size_t toFrame) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t f = fromFrame; f < toFrame && f * 2 < mixed.size(); ++f) {
    double v = mixed[f * 2] / 32768.0;
    sum += v * v;
    ++n;
  }
  // A sine's mean square is half its amplitude squared: amplitude 0.5 gives 0.125, and the root of
  // 0.25 is 0.5 again. An empty range gives 0.
  return n == 0 ? 0.0 : std::sqrt(2.0 * sum / n);
}

void GameSoundsTest::SetUp() {
  ensureHeadlessPlatform();
  resetKeys();
  loadSounds(sounds);
}

void GameSoundsTest::TearDown() { stopAllMusic(sounds); }
