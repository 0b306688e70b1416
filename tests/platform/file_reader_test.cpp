/*
 * Reads small scratch files through integer handles, byte by byte with positions and line by line.
 * The cases fix how the end of a file, a full buffer and a failed open are reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // All 8 bytes are taken before step 8, so the end is reported at once, without a failed read
    // first as feof would need.
    EXPECT_EQ(FileEof(f), i >= 8 ? 1 : 0) << "before byte " << i;
    EXPECT_EQ(FileGetc(f), expected[i].byte) << "byte " << i;
    EXPECT_EQ(FileLine(f), expected[i].line) << "byte " << i;
    EXPECT_EQ(FileColumn(f), expected[i].column) << "byte " << i;
  }
  // Backslashes in the opened name come back as forward slashes.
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
    // An empty line gives 0 and the end gives -1, so a loop must test for -1.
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
  // Room for three characters and the terminator. The line end goes with "def", so the third call
  // finds the end, not an empty line.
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
  dir.write("GameData\\Picture\\リザルト画面.txt", "\xFF");
  int f = FileOpen("GameData\\Picture\\リザルト画面.txt");
  ASSERT_NE(f, 0);
  // A real 0xFF byte reads just like the end mark; only FileEof asked before the read tells them
  // apart.
  EXPECT_EQ(FileGetc(f), 255);
  EXPECT_EQ(FileEof(f), 1);
  FileClose(f);
  EXPECT_EQ(FileOpen("GameData\\none.csv"), 0);
  // Handle 0, from a failed open, acts as a file already at its end.
  EXPECT_EQ(FileGetc(0), 255);
  EXPECT_EQ(FileEof(0), 1);
}

}  // namespace
