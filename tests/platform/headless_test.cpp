/*
 * Drives the platform without a window: presents move the clock and the sound on, calls feed the
 * keys, and hooks and listeners report what happened. Hooks and listeners are set through free
 * functions and capture a test's locals by reference, so a test must remove its own before it
 * returns. Fatal errors are checked both with a handler that throws and by the exit of the
 * process.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"

namespace {

TEST(Headless, ClockKeysAndHookFollowThePresents) {
  ensureHeadlessPlatform();
  EXPECT_TRUE(SysIsHeadless());
  int hooked = 0;
  long long seen = -1;
  // Runs after the frame is counted: the last of the six calls sees start + 6.
  SysSetPresentHook([&] {
    ++hooked;
    seen = SysPresentedFrames();
  });
  long long start = SysPresentedFrames();
  for (int i = 0; i < 6; ++i) {
    GfxPresent();
  }
  SysSetPresentHook(nullptr);
  EXPECT_EQ(hooked, 6);
  EXPECT_EQ(seen, start + 6);
  // The clock follows the frame count, multiplied before dividing: 7 frames give 116 ms, where 7 x
  // (1000 / 60) would give 112.
  EXPECT_EQ(SysMillis(), static_cast<int>(SysPresentedFrames() * 1000 / 60));
  // A present mixes 735 stereo frames, 1470 samples. Only the remainder is checked, as sound from
  // earlier presents may still be in the record.
  EXPECT_EQ(static_cast<long>(SndTakeMixed().size()) % (735 * 2), 0);

  KeySetDown(Key::Z, true);
  EXPECT_EQ(KeyIsDown(Key::Z), 1);
  EXPECT_EQ(KeyIsDown(Key::X), 0);
  KeySetDown(Key::Z, false);
  EXPECT_EQ(KeyIsDown(Key::Z), 0);
  KeyPushChar('a');
  KeyPushChar(0x3042);
  KeyPushChar(8);
  EXPECT_EQ(KeyReadChar(), 'a');
  EXPECT_EQ(KeyReadChar(), 0x3042);
  // The 8 is still queued here; the clear drops it, and an empty queue reads as 0.
  KeyClearChars();
  EXPECT_EQ(KeyReadChar(), 0);
  EXPECT_EQ(SysPump(), 0);
}

// What a recorder of runs hears, in order, and that hearing it changes no
// answer.
TEST(Headless, TheKeyListenerHearsReadsAndTheQueueAndWaitsCallTheHook) {
  ensureHeadlessPlatform();
  std::vector<std::string> heard;
  KeySetListener([&heard](const KeyEvent& e) {
    // Indexed by the value of e.kind, so the order must follow that of the enum.
    const char* kinds[] = {"read", "queued", "taken", "cleared"};
    heard.push_back(std::string(kinds[static_cast<int>(e.kind)]) + " " +
                    std::to_string(static_cast<int>(e.key)) + " " +
                    std::to_string(e.value));
  });
  int waits = 0;
  SysSetWaitHook([&waits] { ++waits; });
  KeySetDown(Key::Z, true);
  EXPECT_EQ(KeyIsDown(Key::Z), 1);
  EXPECT_EQ(KeyIsDown(Key::X), 0);
  KeyPushChar('a');
  EXPECT_EQ(KeyReadChar(), 'a');
  EXPECT_EQ(KeyReadChar(), 0);
  KeyClearChars();
  SysWait(16);
  KeySetListener(nullptr);
  SysSetWaitHook(nullptr);
  const int z = static_cast<int>(Key::Z);
  const int x = static_cast<int>(Key::X);
  const int none = static_cast<int>(Key::Count);
  // KeySetDown is not heard. Queue events carry Key::Count in place of a key, and reading the
  // empty queue is heard too, as taken with value 0.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "read " + std::to_string(z) + " 1",
                       "read " + std::to_string(x) + " 0",
                       "queued " + std::to_string(none) + " 97",
                       "taken " + std::to_string(none) + " 97",
                       "taken " + std::to_string(none) + " 0",
                       "cleared " + std::to_string(none) + " 0"}));
  EXPECT_EQ(waits, 1);
}

// The window system repeats a held key; the queue takes each press once.
TEST(Headless, AHeldBackspaceOrReturnIsOnePress) {
  ensureHeadlessPlatform();
  for (auto [key, character] :
       {std::pair{Key::Backspace, 8}, std::pair{Key::Return, 13}}) {
    KeyClearChars();
    for (int press = 0; press < 2; ++press) {
      // Two presses with five repeats each make twelve down events, yet must queue just two
      // characters.
      KeyFeedEvent(key, true, false);
      for (int repeat = 0; repeat < 5; ++repeat) {
        KeyFeedEvent(key, true, true);
      }
      KeyFeedEvent(key, false, false);
    }
    EXPECT_EQ(KeyReadChar(), character);
    EXPECT_EQ(KeyReadChar(), character) << "the second press";
    EXPECT_EQ(KeyReadChar(), 0) << "repeats queued for " << character;
  }
}

TEST(Headless, FatalHandlerGetsTheWhereAndWhat) {
  ensureHeadlessPlatform();
  try {
    SysFatal("GameData/MapData/a.csv", 3, 7, "bad chip code");
    FAIL() << "returned";
  } catch (const FatalThrown& e) {
    EXPECT_STREQ(e.what(), "GameData/MapData/a.csv:3:7: bad chip code");
  }
}

TEST(HeadlessDeathTest, FatalPrintsWhereAndWhatAndExitsWithOne) {
  ensureHeadlessPlatform();
  // Called only inside EXPECT_EXIT, which runs it in a child process, so the handler set here does
  // not reach other tests.
  auto fatalWith = [](FatalHandler handler) {
    SysSetFatalHandler(std::move(handler));
    SysFatal("GameData/EventData/a.csv", 12, 4, "unknown command");
  };
  EXPECT_EXIT(fatalWith(nullptr), ::testing::ExitedWithCode(1),
              "^GameData/EventData/a.csv:12:4: unknown command\n$");
  // A handler that returns does not stop the exit.
  EXPECT_EXIT(fatalWith([](const FatalDataError&) {}),
              ::testing::ExitedWithCode(1), "a.csv:12:4: unknown command");
}

}  // namespace
