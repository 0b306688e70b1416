// The event files and flag declarations that ship with the game: every file
// reads, every flag a script names is declared, every command is one the
// interpreter can play.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "event_table.h"
#include "flag_store.h"
#include "headless_fixture.h"
#include "message_table.h"
#include "script_state.h"
#include "stage_table.h"

namespace {

class ShippedEvents : public testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    // The working folder belongs to the whole process, so it is saved before it is changed.
    // GoogleTest calls TearDown even when SetUp skips the test, so the folder is put back in that
    // case too.
    previous = std::filesystem::current_path();
    std::filesystem::current_path(shippedGameDir());
    if (!std::filesystem::exists(FileNativePath(flagDeclarationPath))) {
      GTEST_SKIP() << "no shipped event data yet";
    }
  }
  void TearDown() override { std::filesystem::current_path(previous); }
  std::filesystem::path previous;
};

// Builds file:line:column for failure messages. The column is 0 when the event has no such
// command, which lets the condition checks pass command 0 for any event.
std::string place(const EventRecord& e, size_t command) {
  return e.file + ":" + std::to_string(e.line) + ":" +
         std::to_string(
             command < e.commandColumns.size() ? e.commandColumns[command] : 0);
}

TEST_F(ShippedEvents, EveryScriptCanRun) {
  EventTable table;
  FlagStore flags;
  RunningScript script;
  // The declarations have to be loaded first: this call empties the events table, and the checks
  // below look names up in the flags it fills.
  loadFlagDeclarations(table, flags, script);
  for (const char* system : {"onst", "zonst", "zfacest", "gameclear",
                             "houdaiflg", "noteflg", "NazoNflg", "NazoDflg"}) {
    EXPECT_EQ(flags.flags.count(system), 1u) << system;
  }
  // A set, so that an event file named by several stages is read and checked once.
  std::set<std::string> files;
  for (const StageRow& stage : StageTable) {
    files.insert(stage.eventFile);
  }
  for (const std::string& file : files) {
    table.events.clear();
    loadEventFile(file, table);
    for (const EventRecord& e : table.events) {
      for (const Condition& c : e.conditions) {
        EXPECT_EQ(flags.flags.count(c.flag), 1u)
            << place(e, 0) << " condition " << c.flag;
      }
      for (const auto& [name, value] : e.flagSettings) {
        EXPECT_EQ(flags.flags.count(name), 1u) << place(e, 0) << " " << name;
      }
      // Counts argument lists apart from commands, since flag commands have none. For
      // noteflg(1),text(2),sound(1) the text at k = 1 takes list 0 and the sound at k = 2 takes
      // list 1.
      size_t arguments = 0;
      for (size_t k = 0; k < e.commandKinds.size(); ++k) {
        CommandKind kind = e.commandKinds[k];
        if (kind == CommandKind::Flag) {
          continue;
        }
        const std::vector<int>& a = e.argumentLists[arguments++];
        if (kind == CommandKind::Mapch) {
          // ASSERT leaves the test on a wrong count, so a[2] below is not read from a shorter
          // list.
          ASSERT_EQ(a.size(), 3u) << place(e, k);
          EXPECT_GE(stageOfMapId(a[2]), 0) << place(e, k);
        } else if (kind == CommandKind::Text) {
          EXPECT_TRUE(messageFile(a[0]) != nullptr) << place(e, k);
        } else if (kind == CommandKind::Sound) {
          EXPECT_TRUE(a[0] >= -1 && a[0] <= 8) << place(e, k);
        } else if (kind == CommandKind::Fadein) {
          // Beyond 130 the whole-number step 130 / n is 0, and the screen would jump to full
          // brightness instead of fading.
          EXPECT_TRUE(a[0] >= 1 && a[0] <= 130) << place(e, k);
        } else if (kind == CommandKind::Playermove) {
          EXPECT_TRUE(a[0] >= 0 && a[0] <= 3) << place(e, k);
        }
      }
    }
  }
}

TEST_F(ShippedEvents, MessagesStayWithinTheirLimits) {
  MessageTable messageTable;
  // Capturing has to begin before the load, because the warnings are written to stderr while the
  // files are read.
  testing::internal::CaptureStderr();
  loadMessages(messageTable);
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warnings, "");
  // Message numbers start at 1, and a number without a file is passed over.
  for (int m = 1; m <= messageFileCount; ++m) {
    if (!std::filesystem::exists(FileNativePath(messageFile(m)))) {
      continue;
    }
    char first = messageTable.lines[m][0].layoutCode;
    EXPECT_TRUE(first == 'a' || first == 'n') << messageFile(m);
    // lastLine is the index of the last line, not a count, hence the <=.
    for (int i = 0; i <= messageTable.lastLine[m]; ++i) {
      char layout = messageTable.lines[m][i].layoutCode;
      // std::string::find does not match a zero byte here, as strchr would at the end of its
      // string, so a line without a layout code fails as well.
      EXPECT_NE(std::string("abcn").find(layout), std::string::npos)
          << messageFile(m) << ":" << i + 1;
    }
  }
}

}  // namespace
