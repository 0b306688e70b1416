/*
 * Drives the loading of the flag declaration file and the functions that look flags up in a store.
 * The fixture writes bytes into a scratch folder and loads them into one events table, store and
 * script, which stay alive for the whole test, so a second load also shows whether the first was
 * cleared away. Tables of good and bad files pin down where a name ends, how long it may be and
 * which line and column an error reports. The lookup tests then separate functions that refuse an
 * undeclared name from those that add it and the one that leaves the store alone. The last test
 * closes the window in a child process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "event_table.h"
#include "flag_store.h"
#include "headless_fixture.h"
#include "script_state.h"

namespace {

class FlagDeclarations : public testing::Test {
 protected:
  void SetUp() override { ensureHeadlessPlatform(); }
  void declare(const std::string& bytes) {
    dir.write(flagDeclarationPath, bytes);
    loadFlagDeclarations(events, store, script);
  }
  ScratchDir dir;
  EventTable events;
  FlagStore store;
  RunningScript script;
};

struct DeclarationCase {
  const char* name;
  std::string bytes;
  std::map<std::string, bool> flags;
};

// A name runs up to its comma, line feeds included, which is why "ab" and "cd" on two lines become
// the single flag "ab\ncd". Bytes after the last comma's line that never meet a comma declare
// nothing, however many they are. The alphabetic name a to s is 19 bytes, the longest accepted.
const DeclarationCase declarationCases[] = {
    {"two flags after the header",
     "name,what\nnoteflg,the note was taken\ngameclear,the run is cleared\n",
     {{"noteflg", false}, {"gameclear", false}}},
    {"CR LF lines",
     "h\r\nnoteflg,a\r\ngameclear,b\r\n",
     {{"noteflg", false}, {"gameclear", false}}},
    {"declared twice is one flag", "h\nonst,x\nonst,y\n", {{"onst", false}}},
    {"line starting with a comma", "h\n,nothing\n", {{"", false}}},
    {"no line feed at the end", "h\nonst,x", {{"onst", false}}},
    {"line without a comma joins the next name",
     "h\nab\ncd,x\n",
     {{"ab\ncd", false}}},
    {"final line without a comma declares nothing",
     "h\nonst,x\nzonst",
     {{"onst", false}}},
    {"a long final line without a comma declares nothing",
     "h\nonst,x\nthe last line of the file without one\n",
     {{"onst", false}}},
    {"nineteen bytes",
     "h\nabcdefghijklmnopqrs,x\n",
     {{"abcdefghijklmnopqrs", false}}},
    {"names count bytes, case matters",
     "h\n\x83\x6d\x81\x5b\x83\x67,x\nA,x\na,x\n",
     {{"\x83\x6d\x81\x5b\x83\x67", false}, {"A", false}, {"a", false}}},
    {"header alone", "flag,meaning", {}},
};

TEST_F(FlagDeclarations, DeclaresEveryNameFalse) {
  // The store is not reset between cases. The comparison is with the whole map, so a flag left by
  // the previous case would fail the next one.
  for (const DeclarationCase& c : declarationCases) {
    declare(c.bytes);
    EXPECT_EQ(store.flags, c.flags) << c.name;
  }
}

TEST_F(FlagDeclarations, EmptiesEventsStoreAndTheRunningScript) {
  // Each value set here differs from what the load must leave, so a field the load forgot to reset
  // shows up below.
  events.events.resize(3);
  store.flags["left over"] = true;
  script.event = 2;
  script.state.reloadPending = false;
  script.state.commandCursor = 4;
  script.state.commandKinds = {CommandKind::Text, CommandKind::Flag};
  declare("h\nnoteflg,x\n");
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(store.flags.size(), 1u);
  EXPECT_EQ(script.event, -1);
  EXPECT_TRUE(script.state.reloadPending);
  EXPECT_EQ(script.state.commandCursor, 0);
  EXPECT_TRUE(script.state.commandKinds.empty());
}

struct FatalCase {
  const char* name;
  std::string bytes;
  int line;
  int column;
  const char* what;
};

const FatalCase fatalCases[] = {
    {"exclamation mark", "h\nok,x\nno!te,x\n", 3, 3, "'!'"},
    {"ampersand", "h\na&b,x\n", 2, 2, "'&'"},
    {"twenty bytes", "h\nabcdefghijklmnopqrst,x\n", 2, 20, "longer than 19"},
    {"lines without commas run past the limit", "h\nabcdefghij\nabcdefghij,x\n",
     3, 9, "longer than 19"},
};

TEST_F(FlagDeclarations, BadNamesAreFatal) {
  for (const FatalCase& c : fatalCases) {
    try {
      declare(c.bytes);
      // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
      // run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const FatalThrown& e) {
      EXPECT_EQ(e.error.file, "GameData/EventData/_FlagDeclaration.csv");
      EXPECT_EQ(e.error.line, c.line) << c.name;
      EXPECT_EQ(e.error.column, c.column) << c.name;
      EXPECT_NE(e.error.what.find(c.what), std::string::npos) << e.error.what;
    }
  }
}

// Up to the limit every flag is declared, a name declared again among them;
// one new flag more is refused where its name starts, with the count of the
// whole file (the five past the limit).
TEST_F(FlagDeclarations, MoreFlagsThanAFrameCanTestAreFatal) {
  std::string bytes = "flag,meaning\r\n";
  for (int i = 0; i < flagDeclarationLimit; ++i) {
    bytes.append("f").append(std::to_string(i)).append(",\r\n");
  }
  declare(bytes + "f0,again\r\n");
  EXPECT_EQ(store.flags.size(), static_cast<size_t>(flagDeclarationLimit));
  try {
    // "xx" is the first name too many, on line limit + 3. It and the four names after it, one of
    // them starting with four spaces, make the limit + 5 in the message, so counting goes on past
    // the refused name.
    declare(bytes + "f0,again\r\n" + "xx,1\r\n" + std::string(4, ' ') +
            "x,\r\nnext,\r\nmore,\r\nlast,");
    ADD_FAILURE() << "accepted";
  } catch (const FatalThrown& e) {
    EXPECT_EQ(e.error.line, flagDeclarationLimit + 3);
    EXPECT_EQ(e.error.column, 1);
    EXPECT_NE(e.error.what.find(std::to_string(flagDeclarationLimit + 5) +
                                " flags are declared, more than the " +
                                std::to_string(flagDeclarationLimit)),
              std::string::npos)
        << e.error.what;
  }
}

// No declare() call comes first, so the scratch folder holds no declaration file.
TEST_F(FlagDeclarations, MissingFileIsFatal) {
  EXPECT_THROW(loadFlagDeclarations(events, store, script), FatalThrown);
}

TEST(FlagLookups, ScriptLookupsStopAtUndeclaredNames) {
  ensureHeadlessPlatform();
  FlagStore store;
  store.flags["noteflg"] = false;
  // The site stands for the place in a script that names the flag. The error must carry its file,
  // line and column unchanged.
  FlagSite site{"GameData/EventData/x.csv", 4, 9};
  setFlag(store, "noteflg", true, site);
  EXPECT_TRUE(testFlag(store, "noteflg", site));
  for (bool setting : {false, true}) {
    try {
      if (setting) {
        setFlag(store, "notefgl", true, site);
      } else {
        testFlag(store, "notefgl", site);
      }
      ADD_FAILURE() << "accepted";
    } catch (const FatalThrown& e) {
      EXPECT_EQ(e.error.file, site.file);
      EXPECT_EQ(e.error.line, 4);
      EXPECT_EQ(e.error.column, 9);
      EXPECT_NE(e.error.what.find("notefgl"), std::string::npos);
    }
  }
  // The refused lookups of "notefgl" must not have left an entry behind, as indexing the map with
  // it would.
  EXPECT_EQ(store.flags.size(), 1u);
}

// The order matters: peekFlag has to be checked while the name is still absent, because readFlag
// adds it as false. writeFlag adds its name too, without a declaration.
TEST(FlagLookups, FrameLoopLookupsAddMissingNamesPeekDoesNot) {
  FlagStore store;
  EXPECT_FALSE(peekFlag(store, "gameclear"));
  EXPECT_TRUE(store.flags.empty());
  EXPECT_FALSE(readFlag(store, "gameclear"));
  EXPECT_EQ(store.flags.count("gameclear"), 1u);
  writeFlag(store, "Dflg", true);
  EXPECT_TRUE(peekFlag(store, "Dflg"));
  EXPECT_TRUE(readFlag(store, "Dflg"));
}

}  // namespace

namespace {

// Closing the window is for good, so it is tried in a child process.
TEST(FlagDeclarationsDeathTest, ClosingWindowStopsTheReading) {
  ensureHeadlessPlatform();
  ScratchDir dir;
  dir.write(flagDeclarationPath, "h\nnoteflg,x\nbad!name,y\n");
  EXPECT_EXIT(
      {
        SysRequestClose();
        EventTable events;
        FlagStore store;
        RunningScript script;
        loadFlagDeclarations(events, store, script);
        std::exit(store.flags.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
