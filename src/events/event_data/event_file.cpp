// The event file of a stage: a header line, then one event per line,
//   column,row,mode,conditions,commands
// e.g. 12,7,0,onst&!noteflg,text(2),sound(3),noteflg(1).
#include <cstdlib>
#include <string>

#include "event_table.h"
#include "platform.h"

namespace {

constexpr int endByte = 255;

// Parses one event line at a time into record, which readLine appends to table once the line is
// complete. token gathers the bytes of the number or flag name being read and is emptied when its
// value is taken, so that the next one starts clean.
struct EventReader {
  int file = 0;
  EventTable& table;
  EventRecord record;
  std::string token;

  // Inside a line the file must not end: every event line ends with its
  // line feed.
  int next() const {
    int c = FileGetc(file);
    if (c == endByte) {
      FileFatalAt(file,
                  "the file ends inside an event line (it must end with a line "
                  "feed)");
    }
    return c;
  }

  // Outside a command's parentheses a carriage return is passed over.
  int nextSkippingReturn() const {
    int c = next();
    return c == '\r' ? next() : c;
  }

  // The same, noting where a condition or command starts (column 0: the
  // next byte starts one).
  int nextNotingStart(int& column) const {
    int c = nextSkippingReturn();
    if (column == 0) {
      column = FileColumn(file);
    }
    return c;
  }

  void appendDigit(int c) {
    token.push_back(static_cast<char>(c));
    // The tenth character is fatal, so the longest number, 999999999, still fits a 32-bit int and
    // takeNumber cannot overflow.
    if (static_cast<int>(token.size()) > eventNumberLimit) {
      FileFatalAt(file, "a number is longer than " +
                            std::to_string(eventNumberLimit) + " characters");
    }
  }

  int takeNumber() {
    // An empty token gives 0, so an empty column field reads as 0 and "text()" has the single
    // argument 0.
    int value = std::atoi(token.c_str());
    token.clear();
    return value;
  }

  int readNumberField(const char* field) {
    for (;;) {
      int c = nextSkippingReturn();
      // readLine zeroes the line number, so only the first byte of the column field sets it.
      if (record.line == 0) {
        record.line = FileLine(file);
      }
      if (c >= '0' && c <= '9') {
        appendDigit(c);
      } else if (c == ',') {
        return takeNumber();
      } else {
        FileFatalAt(file, std::string("the ") + field +
                              " field holds a byte that is " + "not a digit");
      }
    }
  }

  void endCondition(bool value, int column) {
    // Every line therefore needs at least one condition, and "a&&b" or a lone "!" is refused.
    if (token.empty()) {
      FileFatalAt(file, "a condition has no flag name");
    }
    record.conditions.push_back(Condition{token, value, column, {}});
    token.clear();
  }

  // Splits the field at '&' and ends at the comma: "onst&!noteflg," gives onst wanted true and
  // noteflg wanted false. value and column start afresh after each '&', so a '!' reaches one
  // condition only.
  void readConditions() {
    bool value = true;
    int column = 0;
    for (;;) {
      int c = nextNotingStart(column);
      if (c == '!') {
        value = false;
      } else if (c == '&') {
        endCondition(value, column);
        value = true;
        column = 0;
      } else if (c == ',') {
        endCondition(value, column);
        return;
      } else if (c == '\n') {
        FileFatalAt(file, "the line ends before its commands");
      } else {
        token.push_back(static_cast<char>(c));
      }
    }
  }

  // The arguments between the parentheses, then what ends the command.
  // Answers true when the line ends with it.
  bool readArguments(bool isFlag, const std::string& word) {
    std::vector<int> arguments;
    // One more than the slashes: "(3/5)" counts 2, and empty parentheses still count 1.
    int written = 1;
    bool closed = false;
    for (;;) {
      int c = next();
      bool endsCommand = c == ',' || c == '\n' || c == '\r';
      // A comma or line end must come after the closing parenthesis, and nothing else may. Past
      // this check the digit, '/' and ')' branches are reached only while the parentheses are
      // open, and the branches that return only once they are closed.
      if (closed != endsCommand) {
        FileFatalAt(file,
                    closed
                        ? "only a comma or the line end may follow a command's "
                          "closing parenthesis"
                        : "the command ends before its closing parenthesis");
      }
      if ((c >= '0' && c <= '9') || c == '-') {
        appendDigit(c);
      } else if (c == '/') {
        arguments.push_back(takeNumber());
        ++written;
      } else if (c == ')') {
        record.argumentCounts.push_back(written);
        if (isFlag) {
          // A flag command keeps its last number alone: "noteflg(2/1)" stores noteflg with 1 and
          // drops the 2. It adds no argument list, so argumentLists and flagSettings each advance
          // only with their own sort of command, not with commandKinds.
          record.flagSettings.emplace_back(word, takeNumber());
        } else {
          arguments.push_back(takeNumber());
          record.argumentLists.push_back(arguments);
        }
        closed = true;
      } else if (c == ',') {
        return false;
      } else if (c == '\n') {
        return true;
      } else if (c == '\r') {
        // Read without next(), which would make the end of the file fatal: a last line may end in
        // a bare carriage return.
        int after = FileGetc(file);
        if (after != '\n' && after != endByte) {
          FileFatalAt(file, "a carriage return is not followed by a line feed");
        }
        return true;
      } else {
        FileFatalAt(file, std::string("a command's arguments hold the byte '") +
                              char(c) + "' (digits, '-' and '/' only)");
      }
    }
  }

  void readCommands() {
    std::string word;
    int column = 0;
    for (;;) {
      int c = nextNotingStart(column);
      if (c == '(') {
        if (word.empty()) {
          FileFatalAt(file, "a command has no word before its parenthesis");
        }
        // Each command adds one kind here, one column below and one count in readArguments, which
        // keeps these three lists parallel. "text(2),noteflg(1)" gives two entries in each, but
        // one argument list and one flag setting.
        bool isFlag = commandCode(word, record);
        record.commandColumns.push_back(column);
        token.clear();
        if (readArguments(isFlag, word)) {
          return;
        }
        word.clear();
        column = 0;
      } else if (c == '\n') {
        FileFatalAt(file, record.commandKinds.empty() && word.empty()
                              ? "the line has no command"
                              : "a command is missing or has no parentheses");
      } else if (c == ',') {
        FileFatalAt(file, "a command has no parentheses");
      } else {
        word.push_back(static_cast<char>(c));
      }
    }
  }

  void readLine() {
    record.line = 0;
    record.column = readNumberField("column");
    record.row = readNumberField("row");
    record.mode = readNumberField("mode");
    readConditions();
    readCommands();
    table.events.push_back(record);
    // The table took a copy, so the one record is emptied for the next line. Its file name stays,
    // being the same for every event.
    record.conditions.clear();
    record.commandKinds.clear();
    record.argumentLists.clear();
    record.flagSettings.clear();
    record.commandColumns.clear();
    record.argumentCounts.clear();
    token.clear();
  }
};

}  // namespace

bool commandCode(const std::string& word, EventRecord& record) {
  // A word that is no command counts as a flag's name, so a misspelt "txt(2)" raises no error here
  // and is stored as a setting of the flag txt.
  CommandKind kind = commandOfWord(word);
  record.commandKinds.push_back(kind);
  return kind == CommandKind::Flag;
}

// Adds to the events the table already holds; it does not clear them.
void loadEventFile(const std::string& path, EventTable& table) {
  DataFile data(path);
  if (!data.isOpen()) {
    FileFatalCannotOpen(path);
  }
  const int file = data.handle();
  EventReader reader{file, table, EventRecord{}, std::string()};
  reader.record.file = FilePath(file);
  int c;
  do {
    c = FileGetc(file);
  } while (c != '\n' && c != endByte);
  // A file of its header alone is a stage without events.
  while (c != endByte && FileEof(file) == 0) {
    // Each call takes a whole line with its line end, so the next starts at a column field. A
    // blank line is not passed over: its line feed is fatal there as a byte that is not a digit.
    reader.readLine();
  }
}
