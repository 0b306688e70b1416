/*
 * Checks how a ranking is read, ordered, saved and turned into text, from the bytes on disk to the
 * line on the screen. The tests that touch the disk work in a scratch folder: loadRanking makes a
 * table of ten rows from the file there, insertRanking puts a new row in its place, and
 * saveRanking carries the result back. The rest build their tables by hand and need no file. An
 * empty row has the time -1, and places count from 1 while row indexes count from 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform.h"
#include "ranking_table.h"

namespace {

// Binary mode keeps CR LF as two bytes, so line ends are compared exactly. A file that cannot be
// opened reads as an empty string.
std::string readBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entries go in from row 0 in the order given, unsorted, and the rows after them stay empty.
// The index is not checked, so no more than ten may be passed.
RankingTable tableOf(std::vector<RankingEntry> filled) {
  RankingTable table;
  table.fileName = "Data\\rank.dat";
  for (size_t i = 0; i < filled.size(); ++i) {
    table.rows[i] = filled[i];
  }
  return table;
}

// Takes all ten rows, so a comparison also proves that the rows a test did not fill are still -1.
std::vector<int> times(const RankingTable& t) {
  std::vector<int> out;
  for (const RankingEntry& e : t.rows) {
    out.push_back(e.time);
  }
  return out;
}

std::vector<std::string> names(const RankingTable& t) {
  std::vector<std::string> out;
  for (const RankingEntry& e : t.rows) {
    out.push_back(e.name);
  }
  return out;
}

TEST(RankingReader, FileContents) {
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no file
    std::vector<int> times;
    std::vector<std::string> names;
  };
  const std::vector<int> empty(10, -1);
  // A time is read up to the first character that is no digit, after an optional sign: "+40x"
  // gives 40. "a,b,7" splits at the first comma, which leaves "b,7" as the time, and that reads as
  // 0. A number too large for an int stops at 2147483647.
  const Case cases[] = {
      {"missing file", nullptr, empty, std::vector<std::string>(10)},
      {"four lines, CR LF and LF, last unterminated",
       "ann,100\r\nbob, 200\ncy,-1\r\ndee,+40x",
       {100, 200, -1, 40, -1, -1, -1, -1, -1, -1},
       {"ann", "bob", "cy", "dee", "", "", "", "", "", ""}},
      {"a line without a comma leaves its row empty",
       "ann,100\r\nno comma here\r\ncy,300\r\n",
       {100, -1, 300, -1, -1, -1, -1, -1, -1, -1},
       {"ann", "", "cy", "", "", "", "", "", "", ""}},
      {"no digits read as 0, the first comma splits",
       "zero,\r\na,b,7\r\n",
       {0, 0, -1, -1, -1, -1, -1, -1, -1, -1},
       {"zero", "a", "", "", "", "", "", "", "", ""}},
      {"lines past the tenth are ignored",
       "a,1\nb,2\nc,3\nd,4\ne,5\nf,6\ng,7\nh,8\ni,9\nj,10\nk,11\nl,12\n",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
      {"names and times are kept as they stand, odd ones too",
       "\x81\x40\x01toolongname12345,5\r\n,99999999999999\r\nneg,-7\r\n",
       {5, 2147483647, -7, -1, -1, -1, -1, -1, -1, -1},
       {"\x81\x40\x01toolongname12345", "", "neg", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    // A new folder for each case, or the file of one case would still be there for the next.
    ScratchDir dir;
    if (c.bytes != nullptr) {
      dir.write("Data\\rank.dat", c.bytes);
    }
    RankingTable table = loadRanking("Data\\rank.dat");
    // The name is kept even when there was no file, because a later save takes its path from the
    // table.
    EXPECT_EQ(table.fileName, "Data\\rank.dat");
    EXPECT_EQ(times(table), c.times) << c.what;
    EXPECT_EQ(names(table), c.names) << c.what;
  }
}

// Only CR LF ends a line here: a lone CR or LF stays inside it, and text after the last CR LF is
// dropped.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// What a save must write after a new row went into place p of the lines
// read: the lines as they were, one of them pushed off the end.
std::string withRowAt(const std::string& before, int place,
                      const std::string& row) {
  std::vector<std::string> lines = linesOf(before);
  // Places start at 1, so place 1 inserts before the first line.
  lines.insert(lines.begin() + place - 1, row);
  std::string text;
  // Ten of the eleven lines are taken, which drops the last one.
  for (int k = 0; k < 10; ++k) {
    text += lines[k] + "\r\n";
  }
  return text;
}

// Whatever the file holds, a save writes back the lines it read as they
// were, and the screen draws each row as one bounded line of text.
TEST(RankingReader, BinaryGarbageSurvivesASaveAndDrawsBounded) {
  ScratchDir dir;
  std::string bytes;
  // 73 is odd, so every 256 steps run through all byte values once, NUL, comma, CR and LF among
  // them. The first LF comes at i = 7: 7 * 73 + 11 = 522, and 522 % 256 = 10.
  for (int i = 0; i < 4096; ++i) {
    bytes += static_cast<char>((i * 73 + 11) % 256);
  }
  dir.write("Data\\rank.dat", bytes);
  RankingTable table = loadRanking("Data\\rank.dat");
  const std::string before = rankingFileText(table);
  for (int k = 0; k < 10; ++k) {
    std::string text = rankingRowText(k + 1, table.rows[k]);
    // The length 4 is needed because the set begins with NUL, which would otherwise end the string
    // at once.
    EXPECT_EQ(text.find_first_of(std::string("\0\t\r\n", 4)), std::string::npos)
        << k;
    EXPECT_LE(text.size(), 64u) << k;
  }
  int place = insertRanking(table, {"new", 0});
  ASSERT_TRUE(saveRanking(table));
  EXPECT_EQ(readBack("Data/rank.dat"), withRowAt(before, place, "new,0"));
}

// A named pipe held the start-up in its open, and a link to an endless
// device grew one line until the memory ran out: they read as no ranking.
TEST(RankingReader, WhatIsNoFileIsNoRankingAndALongFileKeepsItsRows) {
  const std::vector<std::pair<const char*, int (*)(const char*)>> noFiles = {
      {"named pipe", [](const char* p) { return mkfifo(p, 0644); }},
      {"link to /dev/zero",
       [](const char* p) { return symlink("/dev/zero", p); }},
      {"folder", [](const char* p) { return mkdir(p, 0755); }},
  };
  for (const auto& [what, make] : noFiles) {
    ScratchDir dir;
    // Writing any file makes the Data folder, which the calls below need to exist.
    dir.write("Data\\keep", "");
    ASSERT_EQ(make("Data/rank.dat"), 0) << what;
    RankingTable table = loadRanking("Data\\rank.dat");
    EXPECT_EQ(times(table), std::vector<int>(10, -1)) << what;
  }
  ScratchDir dir;
  // The third line is 3 MiB long and has no comma. The rows before it are kept, its own row is
  // empty, and "c,3" behind it is not reached.
  dir.write("Data\\rank.dat",
            "a,1\r\nb,2\r\n" + std::string(3 << 20, 'x') + "\r\nc,3\r\n");
  EXPECT_EQ(times(loadRanking("Data\\rank.dat")),
            (std::vector<int>{1, 2, -1, -1, -1, -1, -1, -1, -1, -1}));
}

// The place is that of the first row that is empty or strictly slower. A new 20 goes below both
// older ones to place 4, and 1000 takes the first empty row, place 5.
TEST(RankPlace, EqualTimesStandBelow) {
  RankingTable table = tableOf({{"a", 10}, {"b", 20}, {"c", 20}, {"d", 30}});
  const std::pair<int, int> cases[] = {{5, 1},  {10, 2}, {20, 4},
                                       {25, 4}, {30, 5}, {1000, 5}};
  for (auto [time, place] : cases) {
    EXPECT_EQ(rankPlace(table, time), place) << "time " << time;
  }
  RankingTable full;
  for (int k = 0; k < 10; ++k) {
    full.rows[k] = {"x", 100 + k};
  }
  EXPECT_EQ(rankPlace(full, 109), 0) << "equal to the tenth: no place";
  EXPECT_EQ(rankPlace(full, 108), 10);
}

TEST(InsertRanking, PushesDownAndDropsRowTen) {
  RankingTable full;
  for (int k = 0; k < 10; ++k) {
    full.rows[k] = {std::string(1, static_cast<char>('a' + k)), 100 + 10 * k};
  }
  // insertRanking changes the table it is given, so each check starts from a new copy of the full
  // one.
  RankingTable t = full;
  EXPECT_EQ(insertRanking(t, {"new", 1}), 1);
  EXPECT_EQ(times(t),
            (std::vector<int>{1, 100, 110, 120, 130, 140, 150, 160, 170, 180}));
  t = full;
  EXPECT_EQ(insertRanking(t, {"eq", 120}), 4) << "below the older 120";
  EXPECT_EQ(names(t), (std::vector<std::string>{"a", "b", "c", "eq", "d", "e",
                                                "f", "g", "h", "i"}));
  t = full;
  // 999 is slower than the tenth row's 190, yet the new entry still replaces that row, so the
  // player sees it in the table.
  EXPECT_EQ(insertRanking(t, {"late", 999}), 10) << "no place: row 10";
  EXPECT_EQ(t.rows[9].name, "late");
  EXPECT_EQ(t.rows[8].name, "i");

  RankingTable sparse = tableOf({{"a", 50}});
  EXPECT_EQ(insertRanking(sparse, {"b", 70}), 2);
  EXPECT_EQ(times(sparse),
            (std::vector<int>{50, 70, -1, -1, -1, -1, -1, -1, -1, -1}));
}

// The saved file always has ten lines, whatever it held before.
TEST(SaveRanking, TenLinesWhateverTheFileHeld) {
  struct Case {
    const char* what;
    bool hasFile;
    std::string before;
    std::vector<RankingEntry> named;
    std::string after;
  };
  // In the second case three filled and seven blank lines are read. 95 goes into the first blank
  // row and pushes the others down, so six blank lines remain, written back blank and not as
  // ",-1".
  const Case cases[] = {
      {"no file: the first clear makes it, empty rows as a comma and -1",
       false,
       "",
       {{"ann", 95}, {"", 300}},
       "ann,95\r\n,300\r\n,-1\r\n,-1\r\n,-1\r\n,-1\r\n,-1\r\n,-1\r\n,-1\r\n"
       ",-1\r\n"},
      {"23 lines: the first ten are read, blank lines are empty rows",
       true,
       "old,1\r\nmany,2\r\nlines,3\r\n" + std::string(20, '\n'),
       {{"ann", 95}},
       "old,1\r\nmany,2\r\nlines,3\r\nann,95\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.write("Data\\keep", "");
    if (c.hasFile) {
      dir.write("Data\\rank.dat", c.before);
    }
    RankingTable table = loadRanking("Data\\rank.dat");
    for (const RankingEntry& e : c.named) {
      insertRanking(table, e);
      // Saving after every entry makes the second save work on the file the first one wrote.
      ASSERT_TRUE(saveRanking(table)) << c.what;
    }
    EXPECT_EQ(readBack("Data/rank.dat"), c.after) << c.what;
    // The new contents are written under this second name and then renamed, so nothing may be left
    // there after a save.
    EXPECT_FALSE(std::filesystem::exists(FileSavingPath(table.fileName)));
    EXPECT_TRUE(table.unsaved.empty());
    EXPECT_EQ(rankingFileText(table), c.after) << "the table is the file";
  }
}

TEST(SaveRanking, InterruptedBeforeTheRenameKeepsTheOldFile) {
  ScratchDir dir;
  const std::string old = "ann,95\r\nbob,120\r\n";
  dir.write("Data\\rank.dat", old);
  // A game died after writing its new contents, before the rename.
  dir.write("Data\\rank.dat.saving", "cy,10\r\nann,95\r\n");
  // The leftover is not read: its first row would have been "cy".
  RankingTable table = loadRanking("Data\\rank.dat");
  EXPECT_EQ(table.rows[0].name, "ann");
  // The next save goes over the leftover.
  insertRanking(table, {"dee", 100});
  ASSERT_TRUE(saveRanking(table));
  // 8 + 9 + 9 = 26 bytes cover the three filled rows; the empty ones after them are not compared
  // here.
  EXPECT_EQ(readBack("Data/rank.dat").substr(0, 26),
            "ann,95\r\ndee,100\r\nbob,120\r\n");
  EXPECT_FALSE(std::filesystem::exists("Data/rank.dat.saving"));
}

TEST(SaveRanking, MissingFolderFailsWithOneLineAndKeepsTheEntry) {
  ScratchDir dir;
  // Data is never made in this test, and a save does not create it.
  RankingTable table = tableOf({});
  insertRanking(table, {"ann", 95});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(saveRanking(table));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // rfind from position 0 can only match at the start, so this asks whether the message begins
  // with the path and the reason.
  EXPECT_EQ(err.rfind("Data/rank.dat: the ranking could not be saved", 0), 0)
      << err;
  EXPECT_EQ(table.rows[0].name, "ann");
  ASSERT_EQ(table.unsaved.size(), 1u) << "a later save tries again";
}

TEST(RankingScreen, RowTexts) {
  // The name fills ten columns, a Japanese character counting as two, and is cut or padded to fit.
  // Control characters show as "?". The minutes take at least two columns and grow when needed:
  // 2147483647 is 35791394 * 60 + 7. Any negative time shows dashes, but only -1 hides the name as
  // well.
  const std::pair<RankingEntry, const char*> cases[] = {
      {{"", -1}, " 3:           -- min -- sec"},
      {{"ann", 95}, " 3:ann         1 min 35 sec "},
      // Whole minutes: an hour-long time never looks faster than it is.
      {{"slow", 3725}, " 3:slow       62 min  5 sec "},
      {{"", 0}, " 3:            0 min  0 sec "},
      {{"abcdefghij", 59}, " 3:abcdefghij  0 min 59 sec "},
      // Stored rows the name entry could not have typed.
      {{"\x83\x63\x83\x80\x83\x4d", 95}, " 3:ツムギ      1 min 35 sec "},
      {{"abcdefghijklmnop", 95}, " 3:abcdefghij  1 min 35 sec "},
      {{"ab\x83\x63\x83\x80\x83\x4d\x96\xe9\x8a\xd4", 95},
       " 3:abツムギ夜  1 min 35 sec "},
      {{"a\tb\x01", 95}, " 3:a?b?        1 min 35 sec "},
      {{"neg", -7}, " 3:neg        -- min -- sec"},
      {{"big", 2147483647}, " 3:big        35791394 min  7 sec "},
      {{"named", -1, "named,-1"}, " 3:           -- min -- sec"},
  };
  for (const auto& [entry, text] : cases) {
    EXPECT_EQ(rankingRowText(3, entry), text) << entry.name;
  }
}

}  // namespace
