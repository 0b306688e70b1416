// The flag declaration file: a header line, then one flag per line, its name
// up to the first comma and free text after it.
#include "events/event_table.h"
#include "events/flag_store.h"
#include "events/triggers.h"
#include "platform/platform.h"

namespace {

constexpr int endByte = 255;

void skipPastLineFeed(int file) {
  int c;
  do {
    c = FileGetc(file);
  } while (c != '\n' && c != endByte);
}

// A name in the making is checked byte by byte, so the message points at the
// byte that broke it.
void appendNameByte(std::string& name, int c, int file) {
  if (c == '!' || c == '&') {
    SysFatal(FilePath(file), FileLine(file), FileColumn(file),
             std::string("a flag name may not hold '") + char(c) +
                 "' (it is an operator of event conditions)");
  }
  name.push_back(static_cast<char>(c));
  if (static_cast<int>(name.size()) > flagNameLimit) {
    SysFatal(FilePath(file), FileLine(file), FileColumn(file),
             "a flag name is longer than " + std::to_string(flagNameLimit) +
                 " bytes");
  }
}

void readDeclarations(int file, FlagStore& store) {
  std::string name;
  while (FileEof(file) == 0) {
    if (SysPump() != 0) {
      return;
    }
    int c = FileGetc(file);
    if (c == endByte) {
      return;
    }
    if (c == ',') {
      store.flags.emplace(name, false);
      name.clear();
      skipPastLineFeed(file);
    } else {
      appendNameByte(name, c, file);
    }
  }
}

}  // namespace

void loadFlagDeclarations(EventTable& events, FlagStore& store) {
  events.events.clear();
  stopScript();
  store.flags.clear();
  int file = FileOpen(flagDeclarationPath);
  if (file == 0) {
    SysFatal(FileNativePath(flagDeclarationPath), 0, 0,
             "the flag declaration file cannot be opened");
  }
  skipPastLineFeed(file);
  readDeclarations(file, store);
  FileClose(file);
}
