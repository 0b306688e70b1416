/*
 * Runs the replay program on a scratch copy of a game folder and reads back the trace it wrote,
 * which either replaces the expected file or is compared with it. The order in runGolden matters:
 * folders are copied, the command runs, every line is parsed, and only then is the expected file
 * touched, so a trace with an unreadable line never gets that far. GoldenRun's queries count
 * frames from 1 while its vectors count from 0.
 */
#include "golden_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "replay_script_file.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, which compareWithExpected reports as
// missing or empty.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A final newline adds no empty line: "a\nb\n" gives two lines, so the line count equals the frame
// count.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    out.push_back(line);
  }
  return out;
}

bool updating() {
  const char* flag = std::getenv("NIGHTESCAPE_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

void copyFolder(const fs::path& from, const fs::path& to) {
  // Overwriting is needed because a fixture may bring its own version of a file already copied
  // from common.
  fs::copy(from, to,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void compareWithExpected(const std::vector<std::string>& actual,
                         const std::string& expectedPath) {
  std::vector<std::string> expected = splitLines(readText(expectedPath));
  // A failed ASSERT leaves this helper only; runGolden still returns its frames to the test.
  ASSERT_FALSE(expected.empty())
      << expectedPath
      << " is missing or empty; NIGHTESCAPE_UPDATE_GOLDEN=1 writes it";
  size_t common = std::min(expected.size(), actual.size());
  for (size_t i = 0; i < common; ++i) {
    if (expected[i] == actual[i]) {
      continue;
    }
    TraceFrame e, a;
    std::string where = "frame " + std::to_string(i + 1) + " (" + expectedPath +
                        " line " + std::to_string(i + 1) + ")";
    if (!TraceFrame::parse(expected[i], e) ||
        !TraceFrame::parse(actual[i], a)) {
      ADD_FAILURE() << where << " differs:\n  expected " << expected[i]
                    << "\n  actual   " << actual[i];
    } else {
      ADD_FAILURE() << where << " differs first in " << firstDifference(e, a);
    }
    // Only the first difference is reported, and the length check below is then skipped.
    return;
  }
  EXPECT_EQ(actual.size(), expected.size())
      << "the trace has " << actual.size() << " frames, " << expectedPath << " "
      << expected.size();
}

}  // namespace

int GoldenRun::find(const std::function<bool(const TraceFrame&)>& test,
                    int from) const {
  // Frame 0 doesn't exist and would make at() throw, so the search starts at 1 or later.
  for (int n = std::max(from, 1); n <= last(); ++n) {
    if (test(at(n))) {
      return n;
    }
  }
  return 0;
}

// Frames outside the script count as not held, so a key held in frame 1 is pressed there.
bool GoldenRun::pressed(int frame, Key key) const {
  auto down = [&](int n) {
    return n >= 1 && n <= static_cast<int>(steps.size()) &&
           steps[n - 1].keys[static_cast<int>(key)];
  };
  return down(frame) && !down(frame - 1);
}

GoldenRun runGolden(const std::string& fixture, const std::string& scenario) {
  GoldenRun run;
  const std::string script =
      std::string(GOLDEN_DIR) + "/scripts/" + scenario + ".txt";
  std::string message;
  ReplayInput input;
  // ASSERT can't be used in a function that returns a value, so a failure is recorded and the run
  // goes on.
  EXPECT_TRUE(loadReplayScript(script, input, message)) << message;
  run.steps = allReplaySteps(input);
  run.dir = std::make_unique<ScratchDir>();
  const fs::path root = GOLDEN_DIR;
  const fs::path game = run.dir->path();
  copyFolder(root / "fixtures" / "common", game);
  copyFolder(root / "fixtures" / fixture, game);
  const fs::path trace = game / "trace.jsonl";
  const fs::path errors = game / "replay-stderr.txt";
  // Each path is quoted so that spaces in it survive the shell; stderr goes to a file so that a
  // failed run can show it.
  std::string command = std::string("\"") + REPLAY_BINARY + "\" --dir \"" +
                        game.string() + "\" --trace \"" + trace.string() +
                        "\" \"" +
                        (root / "scripts" / (scenario + ".txt")).string() +
                        "\" 2>\"" + errors.string() + "\"";
  int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command << "\n" << readText(errors.string());
  std::vector<std::string> lines = splitLines(readText(trace.string()));
  for (const std::string& line : lines) {
    TraceFrame frame;
    if (!TraceFrame::parse(line, frame)) {
      ADD_FAILURE() << "frame " << run.frames.size() + 1
                    << " is not a trace line: " << line;
      return run;
    }
    run.frames.push_back(frame);
  }
  const std::string expected =
      (root / "expected" / (scenario + ".jsonl")).string();
  if (updating()) {
    fs::copy_file(trace, expected, fs::copy_options::overwrite_existing);
  } else {
    compareWithExpected(lines, expected);
  }
  return run;
}
