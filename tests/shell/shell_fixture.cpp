/*
 * Drives the whole game headless for the shell tests, one frame-loop pass at a time. SetUp readies
 * the platform and the sound files, start writes the game data before startGame runs on it, and
 * the key helpers then feed framePass. A pass first lifts every key, so nothing held earlier leaks
 * into it.
 */
#include "shell_fixture.h"

#include "platform.h"
#include "run_state.h"
#include "small_school.h"
#include "sound_table.h"

namespace {

void releaseAllKeys() {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    KeySetDown(static_cast<Key>(k), false);
  }
}

}  // namespace

void writeShellGame(const ScratchDir& dir,
                    const std::string& firstFloorGuards) {
  writeSmallSchool(dir, firstFloorGuards);
}

void ShellTest::SetUp() {
  ensureHeadlessPlatform();
  soundFiles = std::make_unique<SoundFiles>();
}

void ShellTest::start(const std::string& firstFloorGuards) {
  writeShellGame(dir, firstFloorGuards);
  game = std::make_unique<GameObjects>();
  ASSERT_TRUE(startGame(*game));
}

bool ShellTest::pass(std::initializer_list<Key> down) {
  releaseAllKeys();
  for (Key k : down) {
    KeySetDown(k, true);
  }
  return framePass(*game);
}

bool ShellTest::press(std::initializer_list<Key> keys) {
  // Both passes are stored before they are joined, so the keys come up again even when the first
  // pass returns false.
  bool first = pass(keys);
  bool second = pass();
  return first && second;
}

void ShellTest::pressZWhile(Scene scene, int n) {
  for (int i = 0; i < n && game->run.scene == scene; ++i) {
    pass({Key::Z});
    if (game->run.scene != scene) {
      break;
    }
    pass();
  }
}

void ShellTest::startRun() {
  press({Key::Z});  // Start
  ASSERT_EQ(game->run.scene, Scene::Opening);
  pressZWhile(Scene::Opening);
  ASSERT_EQ(game->run.scene, Scene::Play);
}

std::vector<std::string> musicPlaying(const SoundTable& sounds) {
  std::vector<int> slots;
  for (int i = 0; i < soundCount; ++i) {
    // A sound not marked as an effect counts as music.
    if (!soundFiles[i].effect) {
      slots.push_back(sounds.handles[i]);
    }
  }
  std::vector<std::string> playing;
  for (int h : slots) {
    if (SndIsPlaying(h) != 0) {
      playing.push_back(soundIdentifier(sounds, h));
    }
  }
  return playing;
}
