/*
 * Checks reading files through integer handles: good files byte by byte and line by line, then
 * things in a folder that are no readable file. Files are made in a ScratchDir and opened by names
 * relative to it. A failed open gives handle 0, and the reason is asked for in a separate call.
 * One table of refused cases serves two tests, so needed files, pictures and sounds are held to
 * the same reasons.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "fatal_of.h"
#include "headless_fixture.h"

namespace {

struct ByteAt {
  int byte, line, column;
};

TEST(FileReader, GivesEveryByteWithItsLineAndColumnThen255) {
  ScratchDir dir;
  dir.write("GameData\\a.csv", "ab\r\nc\n\nd");
  int f = FileOpen("GameData\\a.csv");
  ASSERT_NE(f, 0);
  // A line feed belongs to the line it ends; the end stands one place
  // after the last byte.
  const std::vector<ByteAt> expected = {
      {'a', 1, 1},  {'b', 1, 2},  {'\r', 1, 3}, {'\n', 1, 4}, {'c', 2, 1},
      {'\n', 2, 2}, {'\n', 3, 1}, {'d', 4, 1},  {255, 4, 2},  {255, 4, 2}};
  for (size_t i = 0; i < expected.size(); ++i) {
    // The text is 8 bytes long, so the end is reported before index 8, as soon as 'd' is read and
    // without a failed read first.
    EXPECT_EQ(FileEof(f), i >= 8 ? 1 : 0) << "before byte " << i;
    EXPECT_EQ(FileGetc(f), expected[i].byte) << "byte " << i;
    EXPECT_EQ(FileLine(f), expected[i].line) << "byte " << i;
    EXPECT_EQ(FileColumn(f), expected[i].column) << "byte " << i;
  }
  EXPECT_EQ(FilePath(f), "GameData/a.csv");
  FileClose(f);
}

TEST(FileReader, GetsLinesWithoutTheirEnds) {
  ScratchDir dir;
  dir.write("t.txt", "first\r\n\r\nsecond\nlast");
  int f = FileOpen("t.txt");
  ASSERT_NE(f, 0);
  char line[64];
  const std::vector<std::string> expected = {"first", "", "second", "last"};
  for (const std::string& want : expected) {
    // The count leaves out the line end, so the empty second line gives 0 and only -1 means
    // nothing is left.
    EXPECT_EQ(FileGets(line, sizeof line, f), static_cast<int>(want.size()));
    EXPECT_EQ(std::string(line), want);
  }
  EXPECT_EQ(FileGets(line, sizeof line, f), -1);
  EXPECT_EQ(FileEof(f), 1);
  FileClose(f);
}

TEST(FileReader, LongLineContinuesInTheNextCall) {
  ScratchDir dir;
  dir.write("t.txt", "abcdef\r\n");
  int f = FileOpen("t.txt");
  // Room for three characters and the closing zero: "abcdef" comes as "abc" and "def", and the
  // line end after "def" gives no empty line of its own.
  char line[4];
  EXPECT_EQ(FileGets(line, sizeof line, f), 3);
  EXPECT_EQ(std::string(line), "abc");
  EXPECT_EQ(FileGets(line, sizeof line, f), 3);
  EXPECT_EQ(std::string(line), "def");
  EXPECT_EQ(FileGets(line, sizeof line, f), -1);
  FileClose(f);
}

TEST(FileReader, OpensJapaneseNamesAndFailsOnMissingFiles) {
  ScratchDir dir;
  // The byte 0xFF reads as 255, the same value as the end, so a caller needs FileEof to tell them
  // apart.
  dir.write("GameData\\Picture\\リザルト画面.txt", "\xFF");
  int f = FileOpen("GameData\\Picture\\リザルト画面.txt");
  ASSERT_NE(f, 0);
  EXPECT_EQ(FileGetc(f), 255);
  EXPECT_EQ(FileEof(f), 1);
  FileClose(f);
  EXPECT_EQ(FileOpen("GameData\\none.csv"), 0);
  EXPECT_EQ(FileGetc(0), 255);
  EXPECT_EQ(FileEof(0), 1);
}

// What stands in a folder where a file belongs. A named pipe nobody
// writes to held the whole start-up in its open; a link to a device that
// never ends filled the memory.
struct Refused {
  const char* what;
  // An ASSERT inside one of these leaves only the lambda; the test that called it goes on.
  std::function<void(const std::string&)> make;
  const char* why;
};

const std::vector<Refused>& refusedFiles() {
  static const std::vector<Refused> cases = {
      {"folder", [](const std::string& p) { mkdir(p.c_str(), 0755); },
       "not a regular file"},
      {"named pipe", [](const std::string& p) { mkfifo(p.c_str(), 0644); },
       "not a regular file"},
      {"endless device",
       [](const std::string& p) {
         ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0);
       },
       "not a regular file"},
      {"file of 129 MiB",
       [](const std::string& p) {
         FILE* f = std::fopen(p.c_str(), "wb");
         ASSERT_NE(f, nullptr);
         std::fputc('x', f);
         std::fclose(f);
         // Lengthens the one-byte file to 129 x 1048576 = 135266304 bytes without writing them
         // out.
         ASSERT_EQ(truncate(p.c_str(), off_t{129} << 20), 0);
       },
       "larger than"},
  };
  return cases;
}

TEST(FileReader, ANeededFileThatIsNoFileStopsWithWhy) {
  ensureHeadlessPlatform();
  for (const Refused& c : refusedFiles()) {
    ScratchDir dir;
    c.make(dir.path() + "/stage.csv");
    EXPECT_EQ(FileOpen("stage.csv"), 0) << c.what;
    FatalDataError e = fatalOf([] { FileFatalCannotOpen("stage.csv"); });
    EXPECT_EQ(e.file, "stage.csv") << c.what;
    // rfind from position 0 matches only at the very start, so the reason is checked as a prefix
    // and the text after it is left open.
    EXPECT_EQ(e.what.rfind("cannot open file (" + std::string(c.why), 0), 0)
        << c.what << ": " << e.what;
  }
}

TEST(FileReader, APictureOrSoundThatIsNoFileIsMissing) {
  ensureHeadlessPlatform();
  for (const Refused& c : refusedFiles()) {
    ScratchDir dir;
    c.make(dir.path() + "/p.png");
    c.make(dir.path() + "/s.ogg");
    EXPECT_EQ(GfxLoadImage("p.png"), -1) << c.what;
    EXPECT_EQ(SndLoad("s.ogg"), -1) << c.what;
    EXPECT_EQ(GfxFileProblem("p.png").rfind(c.why, 0), 0) << c.what;
    EXPECT_EQ(SndFileProblem("s.ogg").rfind(c.why, 0), 0) << c.what;
  }
  ScratchDir dir;
  EXPECT_EQ(GfxFileProblem("none.png"), "cannot open file");
  EXPECT_EQ(SndFileProblem("none.ogg"), "cannot open file");
}

}  // namespace
