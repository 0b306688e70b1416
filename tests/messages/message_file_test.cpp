/*
 * Writes message files byte by byte into a scratch directory, reads them back through
 * readMessageFile or loadMessages, and compares the resulting table. The parameterised cases cover
 * how bytes become lines: two code bytes, then text converted from Shift-JIS to UTF-8. The
 * MessageLimits tests cover what happens beyond the table's bounds and capture stderr, since the
 * warnings are part of what is checked. The last test runs the loader over a directory where only
 * some of its files exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "headless_fixture.h"
#include "message_table.h"

namespace {

struct ExpectedLine {
  char portrait;
  char layout;
  std::string text;  // UTF-8
};

// lastLine is the index of the last line and not a count, so a file of one line and an empty file
// both give 0.
struct FileCase {
  const char* name;
  std::string bytes;
  int lastLine;
  std::vector<ExpectedLine> lines;
};

// A closing CR LF opens no further line. A code byte that the line is too short to hold reads as
// 0, as in the line of one byte. The case with a zero byte passes its length, 9, because a plain
// literal would end at that zero and never put "CD" in the file.
const FileCase fileCases[] = {
    {"one line with CR LF", "aaHello\r\n", 0, {{'a', 'a', "Hello"}}},
    {"last line without CR LF",
     "aaOne\r\nbbTwo",
     1,
     {{'a', 'a', "One"}, {'b', 'b', "Two"}}},
    {"a lone LF is an ordinary byte",
     "aaA\nB\r\nab\r\n",
     1,
     {{'a', 'a', "A\nB"}, {'a', 'b', ""}}},
    {"empty file", "", 0, {{0, 0, ""}}},
    {"text cut at its first zero byte",
     std::string("naAB\0CD\r\n", 9),
     0,
     {{'n', 'a', "AB"}}},
    {"Shift-JIS converted to UTF-8",
     "aa\x82\xa0\x8e\x9e\r\n",
     0,
     {{'a', 'a', "\xe3\x81\x82\xe6\x99\x82"}}},
    {"a line of one byte", "x\r\nab\r\n", 1, {{'x', 0, ""}, {'a', 'b', ""}}},
};

class MessageFile : public testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override { ensureHeadlessPlatform(); }
  ScratchDir dir;
  MessageTable messageTable;
};

TEST_P(MessageFile, ReadsLines) {
  const FileCase& c = GetParam();
  dir.write("m.txt", c.bytes);
  readMessageFile(messageTable, 3, "m.txt");
  EXPECT_EQ(messageTable.lastLine[3], c.lastLine);
  // Walks only the expected lines; the check of lastLine above is what catches extra ones.
  for (size_t i = 0; i < c.lines.size(); ++i) {
    const MessageLine& line = messageTable.lines[3][i];
    EXPECT_EQ(line.portraitCode, c.lines[i].portrait) << "line " << i;
    EXPECT_EQ(line.layoutCode, c.lines[i].layout) << "line " << i;
    EXPECT_EQ(line.text, c.lines[i].text) << "line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageFile, testing::ValuesIn(fileCases),
                         CaseName());

// count 'a' lines whose texts are their indexes: "aa0", "aa1", ...
std::string numberedLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    bytes += "aa" + std::to_string(i) + "\r\n";
  }
  return bytes;
}

class MessageLimits : public testing::Test {
 protected:
  void SetUp() override { ensureHeadlessPlatform(); }
  ScratchDir dir;
  MessageTable messageTable;
};

TEST_F(MessageLimits, OverlongTextKeepsWhatFitsWithOneWarning) {
  // Both texts are 62 bytes in the file, one more than the 61 that fit. The limit counts Shift-JIS
  // bytes, not the converted text: the 30 wide characters kept below take 90 bytes in UTF-8.
  std::string ascii(62, 'x');
  std::string wide;
  for (int i = 0; i < 31; ++i) {
    wide += "\x82\xa0";  // あ, two bytes each
  }
  dir.write("GameData\\TextData\\long.txt",
            "aa" + ascii + "\r\nab" + wide + "\r\n");
  testing::internal::CaptureStderr();
  readMessageFile(messageTable, 2, "GameData\\TextData\\long.txt");
  std::string warnings = testing::internal::GetCapturedStderr();

  EXPECT_EQ(messageTable.lines[2][0].text, std::string(61, 'x'));
  // 61 bytes would split the 31st character, so 30 characters stay.
  std::string thirty;
  for (int i = 0; i < 30; ++i) {
    thirty += "\xe3\x81\x82";
  }
  EXPECT_EQ(messageTable.lines[2][1].text, thirty);
  // The path is opened with backslashes but reported with forward slashes, and lines are numbered
  // from 1.
  EXPECT_NE(warnings.find("GameData/TextData/long.txt:1: warning"),
            std::string::npos)
      << warnings;
  EXPECT_NE(warnings.find("GameData/TextData/long.txt:2: warning"),
            std::string::npos)
      << warnings;
}

TEST_F(MessageLimits, FiftyLinesAreKeptAndTheRestWarned) {
  dir.write("m.txt", numberedLines(52));
  testing::internal::CaptureStderr();
  readMessageFile(messageTable, 4, "m.txt");
  std::string warnings = testing::internal::GetCapturedStderr();

  EXPECT_EQ(messageTable.lastLine[4], 49);
  EXPECT_EQ(messageTable.lines[4][49].text, "49");
  EXPECT_EQ(warnings,
            "m.txt:51: warning: a message holds at most 50 lines; "
            "the rest is not read\n");
}

// The other side of the limit: a full table with nothing left over stays silent.
TEST_F(MessageLimits, FiftyLinesExactlyNeedNoWarning) {
  dir.write("m.txt", numberedLines(50));
  testing::internal::CaptureStderr();
  readMessageFile(messageTable, 4, "m.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(messageTable.lastLine[4], 49);
}

TEST_F(MessageLimits, LoaderReadsFourteenFilesAndMissingOnesStayEmpty) {
  dir.write("GameData\\TextData\\startmessage.txt", "aaFirst\r\n");
  dir.write("GameData\\EnemyData\\stagef_enemy.txt", "baGuard\r\nbbNote\r\n");
  dir.write("GameData\\TextData\\frontdoorwithkey.txt", "baKey\r\n");
  dir.write("GameData\\TextData\\landing.txt", "baSand\r\nbbHome\r\n");
  // A leftover value in a slot whose file is missing, to show that the loader resets such slots
  // instead of skipping them.
  messageTable.lastLine[13] = 7;
  loadMessages(messageTable);

  EXPECT_EQ(messageTable.lines[1][0].text, "First");
  EXPECT_EQ(messageTable.lastLine[11], 1);
  EXPECT_EQ(messageTable.lines[11][1].text, "Note");
  EXPECT_EQ(messageTable.lines[12][0].text, "Key");
  EXPECT_EQ(messageTable.lastLine[14], 1);
  EXPECT_EQ(messageTable.lines[14][1].text, "Home");
  // The missing ones, old and new, are empty messages.
  EXPECT_EQ(messageTable.lastLine[2], 0);
  EXPECT_EQ(messageTable.lines[2][0].layoutCode, 0);
  EXPECT_EQ(messageTable.lastLine[13], 0);
  EXPECT_EQ(messageTable.lines[13][0].layoutCode, 0);
  // No window picture was written to the scratch directory, so its handle is -1.
  EXPECT_EQ(messageTable.windowImage, -1);
}

}  // namespace
