// Saving beside other games and whatever else stands in the Data folder:
// every saved time is kept, every stored row written back as it was, and
// nothing outside the folder is ever written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform.h"
#include "ranking_table.h"

namespace {

std::string readBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Rows the name entry could never have typed, as an older game, a hand or
// another program may have left them: they are the player's, not ours to
// mend.
const std::string oddRows =
    "\x83\x63\x83\x80\x83\x4d,40\r\n"    // a Shift-JIS name
    "a name far longer than ten,50\r\n"  //
    "neg,-7\r\n"                         // a time no clear gives
    "no comma at all\r\n"                // an empty row, kept
    "  spaced , 070 seconds\r\n"         // read as 70
    "\x01\x7f\xff\xfe,60\r\r\n"          // control bytes and a CR
    "named empty,-1\r\n";

TEST(SaveRanking, StoredRowsSurviveByteForByte) {
  ScratchDir dir;
  dir.write("Data\\rank.dat", oddRows);
  RankingTable table = loadRanking("Data\\rank.dat");
  EXPECT_EQ(table.rows[2].time, -7);
  EXPECT_EQ(table.rows[3].time, -1);
  EXPECT_EQ(table.rows[4].time, 70);
  // 55 goes into the first row that is empty or slower: the line without
  // a comma, which moves down with the rest. The negative time stands like
  // a better one and is passed by.
  EXPECT_EQ(insertRanking(table, {"me", 55}), 4);
  ASSERT_TRUE(saveRanking(table));
  EXPECT_EQ(readBack("Data/rank.dat"),
            "\x83\x63\x83\x80\x83\x4d,40\r\n"
            "a name far longer than ten,50\r\n"
            "neg,-7\r\n"
            "me,55\r\n"
            "no comma at all\r\n"
            "  spaced , 070 seconds\r\n"
            "\x01\x7f\xff\xfe,60\r\r\n"
            "named empty,-1\r\n"
            ",-1\r\n,-1\r\n");
  // And once more: nothing read is changed by reading it again.
  RankingTable again = loadRanking("Data\\rank.dat");
  insertRanking(again, {"you", 1});
  ASSERT_TRUE(saveRanking(again));
  std::string after = readBack("Data/rank.dat");
  EXPECT_EQ(after.substr(0, 8), "you,1\r\n\x83");
  EXPECT_EQ(lineCount(after), 10);
  EXPECT_NE(after.find("named empty,-1\r\n,-1\r\n"), std::string::npos);
}

// The games read their tables at start-up, long before either saves.
void saveInChild(int ready, int go, const RankingEntry& entry,
                 const std::string& errFile) {
  RankingTable table = loadRanking("Data\\rank.dat");
  char byte = 1;
  if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 0) {
    _exit(3);
  }
  int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(err, 2);
  insertRanking(table, entry);
  _exit(saveRanking(table) ? 0 : 1);
}

// Two games in one folder clear at the same moment, many times over: both
// times are kept, each game says it saved, and the file is always ten lines.
TEST(SaveRanking, TwoGamesSavingAtOnceKeepBothTimes) {
  std::string full;
  for (int k = 1; k <= 10; ++k) {
    full += "old" + std::to_string(k) + "," + std::to_string(k * 100) + "\r\n";
  }
  const RankingEntry entries[2] = {{"one", 150}, {"two", 250}};
  const std::string expected =
      "old1,100\r\none,150\r\nold2,200\r\ntwo,250\r\nold3,300\r\nold4,400\r\n"
      "old5,500\r\nold6,600\r\nold7,700\r\nold8,800\r\n";
  const int trials = 100;
  int kept = 0;
  for (int trial = 0; trial < trials; ++trial) {
    ScratchDir dir;
    dir.write("Data\\rank.dat", full);
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) {
      pids[i] = fork();
      ASSERT_GE(pids[i], 0);
      if (pids[i] == 0) {
        close(go[1]);
        saveInChild(ready[1], go[0], entries[i], "err" + std::to_string(i));
      }
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(go[1]);  // both go at once
    int status[2];
    for (int i = 0; i < 2; ++i) {
      waitpid(pids[i], &status[i], 0);
    }
    close(go[0]);
    close(ready[0]);
    close(ready[1]);
    std::string after = readBack("Data/rank.dat");
    EXPECT_EQ(lineCount(after), 10) << "trial " << trial;
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(WIFEXITED(status[i]) && WEXITSTATUS(status[i]) == 0)
          << "trial " << trial << " game " << i << " said "
          << readBack("err" + std::to_string(i));
      EXPECT_EQ(readBack("err" + std::to_string(i)), "");
    }
    kept += after == expected ? 1 : 0;
  }
  EXPECT_EQ(kept, trials) << "both times kept in " << kept << " of " << trials;
}

// A game cleared while another saved ten better times: the place it was
// given is gone, and it says so instead of taking a saved time's row.
TEST(SaveRanking, ATimePushedOutMeanwhileIsNotSavedAndSaysSo) {
  ScratchDir dir;
  dir.write("Data\\rank.dat", "a,100\r\n");
  RankingTable table = loadRanking("Data\\rank.dat");
  insertRanking(table, {"late", 500});
  const std::string better =
      "b0,10\r\nb1,11\r\nb2,12\r\nb3,13\r\nb4,14\r\nb5,15\r\nb6,16\r\n"
      "b7,17\r\nb8,18\r\nb9,19\r\n";
  dir.write("Data\\rank.dat", better);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(saveRanking(table));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(err), 1) << err;
  EXPECT_NE(err.find("Data/rank.dat: the new time was not saved"),
            std::string::npos)
      << err;
  EXPECT_EQ(readBack("Data/rank.dat"), better);
  EXPECT_EQ(rankingFileText(table), better) << "the screen shows the file";
}

// Links planted in Data: at the temporary names, old and new, and at the
// ranking itself. The save goes on and nothing they lead to is touched.
TEST(SaveRanking, PlantedLinksAreNeverWrittenThrough) {
  ScratchDir dir;
  dir.write("outside\\victim", "keep me\n");
  dir.write("outside\\ranking", "x,1\r\n");
  dir.write("Data\\keep", "");
  const std::string victim = dir.path() + "/outside/victim";
  const std::string ranking = dir.path() + "/outside/ranking";
  ASSERT_EQ(symlink(victim.c_str(), "Data/rank.dat.new"), 0);
  ASSERT_EQ(symlink(victim.c_str(), "Data/rank.dat.saving"), 0);
  ASSERT_EQ(symlink(ranking.c_str(), "Data/rank.dat"), 0);
  RankingTable table = loadRanking("Data\\rank.dat");
  insertRanking(table, {"me", 5});
  ASSERT_TRUE(saveRanking(table));
  EXPECT_EQ(readBack(victim), "keep me\n");
  EXPECT_EQ(readBack(ranking), "x,1\r\n");
  EXPECT_EQ(readBack("Data/rank.dat").substr(0, 12), "x,1\r\nme,5\r\n,");
  EXPECT_FALSE(std::filesystem::is_symlink("Data/rank.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink("Data/rank.dat.new"));
  EXPECT_FALSE(std::filesystem::exists("Data/rank.dat.saving"));

  // A link at the lock, dangling or not, is refused: a save opening it
  // would make or take a file outside.
  const std::string made = dir.path() + "/outside/made";
  ASSERT_EQ(std::remove("Data/rank.dat.lock"), 0);
  for (const std::string& target : {made, victim}) {
    std::remove("Data/rank.dat.lock");
    ASSERT_EQ(symlink(target.c_str(), "Data/rank.dat.lock"), 0);
    insertRanking(table, {"again", 6});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveRanking(table));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_EQ(readBack(victim), "keep me\n");
    table.unsaved.clear();
  }
}

// A game hung in its save holds the lock: the other waits a bounded time,
// then gives up with one line, and keeps its time for a later save.
TEST(SaveRanking, ALockHeldByAHungGameIsWaitedForAWhile) {
  ScratchDir dir;
  dir.write("Data\\rank.dat", "a,100\r\n");
  RankingTable table = loadRanking("Data\\rank.dat");
  int hung = open("Data/rank.dat.lock", O_RDWR | O_CREAT, 0644);
  ASSERT_GE(hung, 0);
  ASSERT_EQ(flock(hung, LOCK_EX), 0);
  insertRanking(table, {"me", 50});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(saveRanking(table, 200));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(err), 1) << err;
  EXPECT_NE(err.find("held by another game"), std::string::npos) << err;
  EXPECT_EQ(readBack("Data/rank.dat"), "a,100\r\n");
  EXPECT_EQ(table.rows[0].name, "me") << "kept in memory";
  close(hung);
  ASSERT_TRUE(saveRanking(table, 200));
  EXPECT_EQ(readBack("Data/rank.dat").substr(0, 14), "me,50\r\na,100\r\n");
}

// What stands at the ranking's name but cannot be read may hold saved
// times: it is not written over.
TEST(SaveRanking, WhatCannotBeReadIsNotWrittenOver) {
  const std::vector<std::pair<const char*, int (*)(const char*)>> cases = {
      {"folder", [](const char* p) { return mkdir(p, 0755); }},
      {"named pipe", [](const char* p) { return mkfifo(p, 0644); }},
      {"file without read permission",
       [](const char* p) {
         int fd = open(p, O_WRONLY | O_CREAT, 0);
         return fd < 0 ? -1 : close(fd);
       }},
  };
  for (const auto& [what, make] : cases) {
    ScratchDir dir;
    dir.write("Data\\keep", "");
    RankingTable table = loadRanking("Data\\rank.dat");
    ASSERT_EQ(make("Data/rank.dat"), 0) << what;
    struct stat before {};
    ASSERT_EQ(lstat("Data/rank.dat", &before), 0);
    bool rootReads = geteuid() == 0 && S_ISREG(before.st_mode);
    insertRanking(table, {"me", 5});
    testing::internal::CaptureStderr();
    bool saved = saveRanking(table);
    std::string err = testing::internal::GetCapturedStderr();
    if (rootReads) {
      EXPECT_TRUE(saved) << what << ": root reads it, and it was empty";
      continue;
    }
    EXPECT_FALSE(saved) << what;
    EXPECT_EQ(lineCount(err), 1) << what << ": " << err;
    struct stat after {};
    ASSERT_EQ(lstat("Data/rank.dat", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << what;
    EXPECT_EQ(table.unsaved.size(), 1u) << what;
  }
}

// Runs a save in a child as a player with no rights of the test's (nobody,
// when the test runs as root): its exit status 0 when saved, 1 when not,
// its stderr in the file err.
int saveAsAnotherPlayer(const RankingEntry& entry) {
  pid_t pid = fork();
  if (pid == 0) {
    int err = open("err", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(err, 2);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(3);
    }
    RankingTable table = loadRanking("Data\\rank.dat");
    insertRanking(table, entry);
    _exit(saveRanking(table) ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two players share a game folder: the lock file one made, the other may
// only read, and a lock needs no more. A folder no one may write in saves
// nothing, with one line saying why.
TEST(SaveRanking, AnotherPlayersLockAndAFolderThatCannotBeWritten) {
  ScratchDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  dir.write("Data\\rank.dat", "a,100\r\n");
  dir.write("Data\\rank.dat.lock", "");
  ASSERT_EQ(chmod("Data/rank.dat.lock", 0444), 0);
  ASSERT_EQ(chmod("Data", 0777), 0);
  EXPECT_EQ(saveAsAnotherPlayer({"me", 50}), 0) << readBack("err");
  EXPECT_EQ(readBack("Data/rank.dat").substr(0, 14), "me,50\r\na,100\r\n");

  const std::string before = readBack("Data/rank.dat");
  ASSERT_EQ(chmod("Data", 0555), 0);
  for (bool lockThere : {true, false}) {
    if (!lockThere) {
      ASSERT_EQ(chmod("Data", 0777), 0);
      ASSERT_EQ(std::remove("Data/rank.dat.lock"), 0);
      ASSERT_EQ(chmod("Data", 0555), 0);
    }
    EXPECT_EQ(saveAsAnotherPlayer({"you", 10}), 1) << lockThere;
    std::string err = readBack("err");
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("Permission denied"), std::string::npos) << err;
    EXPECT_EQ(readBack("Data/rank.dat"), before);
  }
  ASSERT_EQ(chmod("Data", 0777), 0);
}

}  // namespace
