#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "event_table.h"
#include "headless_fixture.h"

namespace {

// One event as a line of text: tile and mode | conditions | kinds |
// argument lists | flag settings.
std::string describe(const EventRecord& e) {
  std::ostringstream out;
  out << e.column << "," << e.row << "," << e.mode << " |";
  for (const Condition& c : e.conditions) {
    out << " " << (c.value ? "" : "!") << c.flag;
  }
  out << " |";
  for (CommandKind kind : e.commandKinds) {
    out << " " << static_cast<int>(kind);
  }
  out << " |";
  // This can hold fewer lists than there are commands, since a flag command leaves its value in
  // flagSettings and adds no list.
  for (const std::vector<int>& list : e.argumentLists) {
    out << " (";
    for (size_t i = 0; i < list.size(); ++i) {
      out << (i ? " " : "") << list[i];
    }
    out << ")";
  }
  out << " |";
  for (const auto& [name, value] : e.flagSettings) {
    out << " " << name << "=" << value;
  }
  return out.str();
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> events;
};

// The kinds are 0 mapch, 1 text, 2 flag, 3 sound, 4 fadein, 5 fadeout, 6 playermove and 7
// okuzyouevent; a word that is none of the commands sets a flag of that name, as Text(1) does. In
// the first case the kinds 1 3 2 stand beside only two lists, (2) and (3), because noteflg(1) is a
// flag setting. Empty parentheses give one argument, 0.
const ReadCase readCases[] = {
    {"header skipped even when it looks like an event",
     "1,1,0,onst,text(1)\n12,7,0,onst&!noteflg,text(2),sound(3),noteflg(1)\n",
     {"12,7,0 | onst !noteflg | 1 3 2 | (2) (3) | noteflg=1"}},
    {"arguments",
     "h\n0,0,0,onst,fadeout(),mapch(15/36/2),sound(-1)\n",
     {"0,0,0 | onst | 5 0 3 | (0) (15 36 2) (-1) |"}},
    {"three conditions",
     "h\n1,2,3,onst&!zfacest&noteflg,okuzyouevent()\n",
     {"1,2,3 | onst !zfacest noteflg | 7 | (0) |"}},
    {"carriage returns dropped",
     "h\r\n4,5,1,zonst,text(1),sound(2)\r\n",
     {"4,5,1 | zonst | 1 3 | (1) (2) |"}},
    {"flag commands keep script order",
     "h\n0,0,0,onst,text(1),aflg(1),bflg(0),sound(2)\n",
     {"0,0,0 | onst | 1 2 2 3 | (1) (2) | aflg=1 bflg=0"}},
    {"every command word",
     "h\n0,0,0,onst,mapch(1/2/3),text(4),f(1),sound(5),fadein(10),"
     "fadeout(),playermove(2),okuzyouevent()\n",
     {"0,0,0 | onst | 0 1 2 3 4 5 6 7 | (1 2 3) (4) (5) (10) (0) (2) (0) | "
      "f=1"}},
    {"words are case-sensitive",
     "h\n0,0,0,onst,Text(1)\n",
     {"0,0,0 | onst | 2 | | Text=1"}},
    {"empty number fields give 0",
     "h\n,,,onst,text(1)\n",
     {"0,0,0 | onst | 1 | (1) |"}},
    {"two lines in order",
     "h\n1,1,0,a,text(1)\n2,2,2,b,text(2)\n",
     {"1,1,0 | a | 1 | (1) |", "2,2,2 | b | 1 | (2) |"}},
    {"a header alone is a stage without events", "col,row\n", {}},
    {"a header without line feed", "col,row", {}},
    {"byte 255 in the header ends the file", "col\xff\n1,1,0,a,text(1)\n", {}},
    {"exclamation mark anywhere in a name",
     "h\n0,0,0,no!te,text(1)\n",
     {"0,0,0 | !note | 1 | (1) |"}},
    {"nine-character numbers",
     "h\n123456789,0,0,a,sound(-12345678)\n",
     {"123456789,0,0 | a | 3 | (-12345678) |"}},
};

class EventFile : public testing::Test {
 protected:
  void SetUp() override { ensureHeadlessPlatform(); }
  ScratchDir dir;
};

TEST_F(EventFile, ReadsEvents) {
  for (const ReadCase& c : readCases) {
    // Every case overwrites the same file, so a case sees only its own bytes.
    dir.write("GameData\\EventData\\e.csv", c.bytes);
    // A new table each time, because loadEventFile appends to the one it is given.
    EventTable table;
    loadEventFile("GameData\\EventData\\e.csv", table);
    std::vector<std::string> got;
    for (const EventRecord& e : table.events) {
      got.push_back(describe(e));
    }
    EXPECT_EQ(got, c.events) << c.name;
  }
}

TEST_F(EventFile, RecordsWhereEachLineAndCommandStands) {
  dir.write("e.csv", "h\n1,1,0,onst,text(1)\n2,2,0,a&!b,sound(1),f(1)\n");
  EventTable table;
  loadEventFile("e.csv", table);
  // An assert, since the lines below index the second event.
  ASSERT_EQ(table.events.size(), 2u);
  const EventRecord& e = table.events[1];
  EXPECT_EQ(e.file, "e.csv");
  EXPECT_EQ(e.line, 3);
  EXPECT_EQ(e.conditions[0].column, 7);
  // A negated condition is placed at its exclamation mark, column 9, and not at the name after it.
  EXPECT_EQ(e.conditions[1].column, 9);
  // Flag commands have a column too: sound starts at 12 and f at 21.
  EXPECT_EQ(e.commandColumns, (std::vector<int>{12, 21}));
}

TEST_F(EventFile, SecondFileAppendsAfterTheFirst) {
  dir.write("a.csv", "h\n1,1,0,a,text(1)\n");
  dir.write("b.csv", "h\n2,2,0,b,text(2)\n3,3,0,c,text(3)\n");
  EventTable table;
  loadEventFile("a.csv", table);
  // The same table again: the event of a.csv keeps index 0 and those of b.csv follow, each with
  // the name of its own file.
  loadEventFile("b.csv", table);
  ASSERT_EQ(table.events.size(), 3u);
  EXPECT_EQ(table.events[0].column, 1);
  EXPECT_EQ(table.events[2].column, 3);
  EXPECT_EQ(table.events[2].file, "b.csv");
}

// line and column are where the loader must stop, counted in bytes from 1; what needs to be only a
// piece of the message.
struct FatalCase {
  const char* name;
  std::string bytes;
  int line;
  int column;
  const char* what;  // part of the message
};

// The column is that of the byte where reading cannot go on. In 1,1,0,a,text(1a) this is the a,
// byte 15; for a number that is too long it is the tenth digit. A file that ends inside a line is
// reported one past its last byte, 16 for 15 bytes. A carriage return still counts as a column, so
// an empty CR LF line fails at 2. Byte 255 ends the file as it does in the header, but inside an
// event line that is fatal.
const FatalCase fatalCases[] = {
    {"letter in the column field", "h\nx,1,0,a,text(1)\n", 2, 1, "column"},
    {"minus sign in the row field", "h\n1,-1,0,a,text(1)\n", 2, 3, "row"},
    {"line feed in the mode field", "h\n1,1,0\n", 2, 6, "mode"},
    {"letter in the parentheses", "h\n1,1,0,a,text(1a)\n", 2, 15, "arguments"},
    {"space in the parentheses", "h\n1,1,0,a,mapch(1/ 2/3)\n", 2, 17,
     "arguments"},
    {"end of file inside a line", "h\n1,1,0,a,text(1)", 2, 16, "ends inside"},
    {"byte 255 inside a line", "h\n1,1,0,a,te\xffxt(1)\n", 2, 11,
     "ends inside"},
    {"empty line after the last event", "h\n1,1,0,a,text(1)\n\n", 3, 1,
     "column"},
    {"empty CR LF line after the last event", "h\n1,1,0,a,text(1)\r\n\r\n", 3,
     2, "column"},
    {"empty conditions field", "h\n1,1,0,,text(1)\n", 2, 7, "no flag name"},
    {"empty condition between ampersands", "h\n1,1,0,a&&b,text(1)\n", 2, 9,
     "no flag name"},
    {"line ends in the conditions", "h\n1,1,0,onst\n", 2, 11, "before its"},
    {"empty commands field", "h\n1,1,0,a,\n", 2, 9, "no command"},
    {"trailing comma", "h\n1,1,0,a,text(1),\n", 2, 17, "missing"},
    {"command without parentheses", "h\n1,1,0,a,fadeout\n", 2, 16, "missing"},
    {"command without parentheses before another", "h\n1,1,0,a,x,text(1)\n", 2,
     10, "no parentheses"},
    {"parenthesis without word", "h\n1,1,0,a,(1)\n", 2, 9, "no word"},
    {"bytes after the closing parenthesis", "h\n1,1,0,a,text(1)x,text(2)\n", 2,
     16, "closing parenthesis"},
    {"second closing parenthesis", "h\n1,1,0,a,text(1))\n", 2, 16,
     "closing parenthesis"},
    {"comma before the closing parenthesis", "h\n1,1,0,a,text(1,text(2)\n", 2,
     15, "before its closing"},
    {"line end before the closing parenthesis", "h\n1,1,0,a,text(1\n", 2, 15,
     "before its closing"},
    {"ten-digit argument", "h\n1,1,0,a,text(1234567890)\n", 2, 23,
     "longer than 9"},
    {"ten-digit column", "h\n1234567890,1,0,a,text(1)\n", 2, 10,
     "longer than 9"},
    {"carriage return alone ends no line", "h\n1,1,0,a,text(1)\rx\n", 2, 17,
     "carriage return"},
};

// Adds the parameter to the EventFile fixture, so each case gets a scratch folder of its own.
class EventFileFatal : public EventFile,
                       public testing::WithParamInterface<FatalCase> {};

TEST_P(EventFileFatal, StopsWithThePlace) {
  const FatalCase& c = GetParam();
  dir.write("GameData\\EventData\\bad.csv", c.bytes);
  EventTable table;
  try {
    loadEventFile("GameData\\EventData\\bad.csv", table);
    // Reached only when the loader returns without throwing.
    FAIL() << "accepted";
  } catch (const FatalThrown& e) {
    // The path goes in with backslashes and is reported with forward slashes.
    EXPECT_EQ(e.error.file, "GameData/EventData/bad.csv");
    EXPECT_EQ(e.error.line, c.line);
    EXPECT_EQ(e.error.column, c.column);
    EXPECT_NE(e.error.what.find(c.what), std::string::npos) << e.error.what;
  }
}

// The last argument is the gtest name generator; the names it makes must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, EventFileFatal, testing::ValuesIn(fatalCases),
                         CaseName());

TEST_F(EventFile, MissingFileIsFatal) {
  EventTable table;
  try {
    loadEventFile("GameData\\EventData\\none.csv", table);
    FAIL() << "accepted";
  } catch (const FatalThrown& e) {
    EXPECT_EQ(e.error.file, "GameData/EventData/none.csv");
    // Here the whole message is compared, not a part of it as in the cases above.
    EXPECT_EQ(e.error.what, "cannot open file");
  }
}

}  // namespace
