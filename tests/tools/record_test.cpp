// The recorder of runs, headless: the rules by which it cuts what the
// keyboard told the game into steps, the script it writes, and a whole run
// played from a script while it listens, which must record that script and
// play back the same frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "recorder.h"
#include "recording_writer.h"
#include "replay_input.h"
#include "replay_run.h"
#include "tool_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Heard {
  std::vector<ReplayFrame> steps;
  std::vector<std::string> notes;
};

Recorder recorderInto(Heard& heard) {
  return Recorder([&heard](const ReplayFrame& step, const std::string& note) {
    heard.steps.push_back(step);
    heard.notes.push_back(note);
  });
}

void tell(Recorder& r, KeyEvent::Kind kind, Key key, int value) {
  r.onKey(KeyEvent{kind, key, value});
}

bool held(const ReplayFrame& step, Key key) {
  return step.keys[static_cast<int>(key)];
}

std::string described(const ReplayFrame& step) {
  std::string text = step.wait ? "wait" : "frame";
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (step.keys[k]) {
      text += std::string(" ") + keyName(static_cast<Key>(k));
    }
  }
  return text + " [" + typedText(step.typed) + "]";
}

using Kind = KeyEvent::Kind;

// A character is typed before the step in which the game next looks at the
// queue; keys are what the game read, and a key it did not read is written
// as held.
TEST(Recorder, StepsHoldWhatTheGameReadAndTypedWhatItWillTake) {
  ensureHeadlessPlatform();
  Heard heard;
  Recorder r = recorderInto(heard);
  tell(r, Kind::Queued, Key::Count, 'a');
  tell(r, Kind::Read, Key::Z, 1);
  tell(r, Kind::Taken, Key::Count, 'a');
  tell(r, Kind::Queued, Key::Count, 'b');  // after the take: the next step's
  KeySetDown(Key::Left, true);             // held, never read
  r.onPresent();
  KeySetDown(Key::Left, false);
  tell(r, Kind::Read, Key::Backspace, 1);
  r.onWait();
  tell(r, Kind::Read, Key::Backspace, 0);
  r.onPresent();
  ASSERT_EQ(heard.steps.size(), 3u);
  EXPECT_EQ(described(heard.steps[0]), "frame Left Z [a]");
  EXPECT_EQ(described(heard.steps[1]), "frame Backspace [b]");
  EXPECT_EQ(described(heard.steps[2]), "wait []");
  for (const std::string& note : heard.notes) {
    EXPECT_EQ(note, "");
  }
}

TEST(Recorder, WhatAReplayCannotRepeatIsNoted) {
  ensureHeadlessPlatform();
  Heard heard;
  Recorder r = recorderInto(heard);
  tell(r, Kind::Read, Key::Z, 0);
  tell(r, Kind::Read, Key::Z, 1);
  r.onPresent();
  tell(r, Kind::Taken, Key::Count, 0);
  tell(r, Kind::Queued, Key::Count, 'q');
  tell(r, Kind::Cleared, Key::Count, 0);
  r.onPresent();
  ASSERT_EQ(heard.steps.size(), 2u);
  EXPECT_FALSE(held(heard.steps[0], Key::Z)) << "the first read counts";
  EXPECT_NE(heard.notes[0].find("Z both up and down"), std::string::npos)
      << heard.notes[0];
  EXPECT_NE(heard.notes[1].find("between two"), std::string::npos)
      << heard.notes[1];
}

// The last step is kept where the game played some of it.
TEST(Recorder, TheStepUnderWayAtTheEnd) {
  ensureHeadlessPlatform();
  struct Case {
    const char* what;
    std::vector<std::pair<Key, int>> reads;
    bool always;
    size_t kept;
  };
  const Case cases[] = {
      {"the window closed after the Escape test", {{Key::Escape, 0}}, false, 0},
      {"Escape", {{Key::Escape, 1}}, false, 1},
      {"Exit on the title", {{Key::Escape, 0}, {Key::Z, 1}}, false, 1},
      {"a fatal data error while loading", {}, true, 1},
  };
  for (const Case& c : cases) {
    Heard heard;
    Recorder r = recorderInto(heard);
    for (auto [key, value] : c.reads) {
      tell(r, Kind::Read, key, value);
    }
    r.finish(c.always);
    r.onPresent();  // nothing after the end
    EXPECT_EQ(heard.steps.size(), c.kept) << c.what;
  }
}

std::string writtenText(const std::vector<ReplayFrame>& steps) {
  std::FILE* file = std::tmpfile();
  RecordingWriter writer(fileno(file));
  writer.comment("a test");
  for (const ReplayFrame& step : steps) {
    writer.add(step, "");
  }
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text += static_cast<char>(c);
  }
  std::fclose(file);
  return text;
}

ReplayFrame step(std::initializer_list<Key> keys, std::vector<int> typed = {},
                 bool wait = false) {
  ReplayFrame s;
  for (Key k : keys) {
    s.keys[static_cast<int>(k)] = true;
  }
  s.typed = std::move(typed);
  s.wait = wait;
  return s;
}

// Equal steps fold into one line, counted in place; a typed character or a
// wait starts a line of its own; the script reads back step for step.
TEST(RecordingWriter, FoldsRunsAndReadsBackStepForStep) {
  std::vector<ReplayFrame> steps = {
      step({}),
      step({}),
      step({Key::Left, Key::LCtrl}),
      step({Key::Left, Key::LCtrl}),
      step({Key::Left, Key::LCtrl}),
      step({Key::Backspace}, {'T', 8, 0x3042}),
      step({Key::Backspace}, {}, true),
      step({Key::Backspace}, {}, true),
      step({}, {'\\', 13}, true),
  };
  std::string text = writtenText(steps);
  EXPECT_EQ(text,
            "# a test\n"
            "      2\n"
            "      3 Left LCtrl\n"
            "type T\\b\\u{3042}\n"
            "      1 Backspace\n"
            "wait       2 Backspace\n"
            "type \\\\\\r\n"
            "wait       1\n");
  ReplayInput back;
  std::string error;
  ASSERT_TRUE(parseReplayInput(text, back, error)) << error;
  std::vector<ReplayFrame> read = allReplaySteps(back);
  ASSERT_EQ(read.size(), steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(described(read[i]), described(steps[i])) << "step " << i;
  }
}

std::string readBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text += static_cast<char>(c);
  }
  return text;
}

// What the recorder writes from outside (the game folder's path) stays in
// its comment, whatever it holds: a folder named with a line break and a
// line of keys adds no step.
TEST(RecordingWriter, ACommentStaysOneLine) {
  std::FILE* file = std::tmpfile();
  RecordingWriter writer(fileno(file));
  writer.comment("  /tmp/game\n300 Down\r\n\\u{A}\x7f");
  writer.add(step({Key::Z}), "");
  std::string text = readBack(file);
  std::fclose(file);
  EXPECT_EQ(text,
            "#   /tmp/game\\u{A}300 Down\\u{D}\\u{A}\\\\u{A}\\u{7F}\n"
            "      1 Z\n");
  ReplayInput back;
  std::string error;
  ASSERT_TRUE(parseReplayInput(text, back, error)) << error;
  EXPECT_EQ(back.steps, 1);
}

// A disk that takes no more: the first failure is kept with its reason and
// nothing is written after it.
TEST(RecordingWriter, AFailedWriteIsKeptAndEndsTheRecording) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  RecordingWriter writer(fileno(full));
  EXPECT_FALSE(writer.failed());
  writer.add(step({Key::Left}), "");
  EXPECT_TRUE(writer.failed());
  std::string first = writer.failure();
  EXPECT_NE(first, "");
  writer.add(step({Key::Left}), "");
  writer.comment("more");
  EXPECT_EQ(writer.failure(), first);
  std::fclose(full);
}

// The first run of the golden clear: Start, the note, caught and continued,
// the way out, the result screen; then a name typed with Backspace held
// through six steps: the name entry's wait takes five of them and the next.
const char* const clearWithHeldBackspace =
    "10\n2 Z\n3\n2 Z\n3\n2 Z\n3\n2 Z\n5\n"
    "20 Up\n3\n2 Z\n3\n2 Z\n3\n"
    "60 Up\n140\n3 Z\n140\n25 Right\n"
    "43\n1 Z\n49\n1 Z\n49\n1 Z\n49\n1 Z\n1\n1 Z\n"
    "65\n"
    "type Tsx\n5\n"
    "type \\b\n6 Backspace\n"
    "type umugi\\r\n15\n2 Z\n10\n";

struct Played {
  std::vector<std::string> trace;
  std::string ranking;
};

Played playIn(const fs::path& folder, const ReplayInput& input,
              Recorder* recorder) {
  fs::create_directories(folder);
  const fs::path fixtures = GOLDEN_FIXTURES;
  for (const char* part : {"common", "clear"}) {
    fs::copy(fixtures / part, folder, fs::copy_options::recursive);
  }
  fs::path previous = fs::current_path();
  fs::current_path(folder);
  ensureHeadlessPlatform();
  if (recorder != nullptr) {
    KeySetListener([recorder](const KeyEvent& e) { recorder->onKey(e); });
  }
  Played played;
  playReplay(
      input,
      [&](long long, const std::string& line) {
        played.trace.push_back(line);
        if (recorder != nullptr) {
          recorder->onPresent();
        }
      },
      [recorder] {
        if (recorder != nullptr) {
          recorder->onWait();
        }
      });
  if (recorder != nullptr) {
    recorder->finish(false);
  }
  KeySetListener(nullptr);
  played.ranking = readFile("Data/rank.dat");
  fs::current_path(previous);
  return played;
}

TEST(Recorder, ARecordedRunIsItsScriptAndPlaysBackTheSameFrames) {
  ReplayInput script;
  std::string error;
  ASSERT_TRUE(parseReplayInput(clearWithHeldBackspace, script, error)) << error;
  ScratchDir dir;
  Heard heard;
  Recorder recorder = recorderInto(heard);
  Played first = playIn(fs::path(dir.path()) / "first", script, &recorder);

  std::vector<ReplayFrame> scripted = allReplaySteps(script);
  ASSERT_EQ(heard.steps.size(), scripted.size());
  int waits = 0;
  for (size_t i = 0; i < scripted.size(); ++i) {
    ReplayFrame expected = scripted[i];
    expected.wait = heard.steps[i].wait;
    EXPECT_EQ(described(heard.steps[i]), described(expected)) << "step " << i;
    EXPECT_EQ(heard.notes[i], "") << "step " << i;
    waits += heard.steps[i].wait ? 1 : 0;
  }
  // Five waits find Backspace still down, the sixth finds it up.
  EXPECT_EQ(waits, 6);
  ASSERT_NE(first.ranking.find("Tsumugi,"), std::string::npos) << first.ranking;

  ReplayInput recorded;
  ASSERT_TRUE(parseReplayInput(writtenText(heard.steps), recorded, error))
      << error;
  Played again = playIn(fs::path(dir.path()) / "again", recorded, nullptr);
  ASSERT_EQ(again.trace.size(), first.trace.size());
  for (size_t i = 0; i < first.trace.size(); ++i) {
    ASSERT_EQ(again.trace[i], first.trace[i]) << "frame " << i + 1;
  }
  EXPECT_EQ(again.ranking, first.ranking);
}

}  // namespace
