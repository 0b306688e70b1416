// The flag declaration file: a header line, then one flag per line, its name
// up to the first comma and free text after it.
#include "event_table.h"
#include "flag_store.h"
#include "platform.h"
#include "script_state.h"

namespace {

constexpr int endByte = 255;

// The declarations are read again inside the frame a run goes back to the
// title in; a pump asks the display server for the window's events (a few
// microseconds in a window, where one before every byte of a name cost a
// millisecond and a half for the game's own few dozen flags). So the events
// are handled before the first name and then once every so many bytes of
// names.
constexpr int bytesPerPump = 4096;

void skipPastLineFeed(int file) {
  int c;
  do {
    c = FileGetc(file);
  } while (c != '\n' && c != endByte);
}

// A name in the making. An operator byte stops the reading at once; a name
// past the limit only when its comma comes, since the bytes of a final line
// without a comma declare nothing. Either message points at the byte that
// broke the name.
struct NameBuffer {
  std::string name;
  int overflowLine = 0;
  int overflowColumn = 0;

  void append(int c, int file) {
    if (c == '!' || c == '&') {
      FileFatalAt(file, std::string("a flag name may not hold '") + char(c) +
                            "' (it is an operator of event conditions)");
    }
    name.push_back(static_cast<char>(c));
    if (static_cast<int>(name.size()) == flagNameLimit + 1) {
      overflowLine = FileLine(file);
      overflowColumn = FileColumn(file);
    }
  }

  // False when the store holds its limit already and the name is a new one.
  bool declare(FlagStore& store, int file) {
    if (static_cast<int>(name.size()) > flagNameLimit) {
      SysFatal(FilePath(file), overflowLine, overflowColumn,
               "a flag name is longer than " + std::to_string(flagNameLimit) +
                   " bytes");
    }
    bool room = static_cast<int>(store.flags.size()) < flagDeclarationLimit ||
                store.flags.count(name) != 0;
    if (room) {
      store.flags.emplace(name, false);
    }
    name.clear();
    return room;
  }
};

// The declarations after the one that went past the limit, only counted, so
// that the message can say how many the file holds.
int countRemaining(int file) {
  int count = 0;
  while (FileEof(file) == 0) {
    int c = FileGetc(file);
    if (c == endByte) {
      break;
    }
    if (c == ',') {
      ++count;
      skipPastLineFeed(file);
    }
  }
  return count;
}

[[noreturn]] void tooManyFlags(int file, int line, int column) {
  int total = flagDeclarationLimit + 1 + countRemaining(file);
  SysFatal(FilePath(file), line, column,
           std::to_string(total) + " flags are declared, more than the " +
               std::to_string(flagDeclarationLimit) +
               " the game can test in a frame (the first one too many "
               "stands here)");
}

void readDeclarations(int file, FlagStore& store) {
  NameBuffer buffer;
  int nameLine = 0;
  int nameColumn = 0;
  for (int read = 0; FileEof(file) == 0; ++read) {
    if (read % bytesPerPump == 0 && SysPump() != 0) {
      return;
    }
    int c = FileGetc(file);
    if (c == endByte) {
      return;
    }
    if (buffer.name.empty()) {
      nameLine = FileLine(file);
      nameColumn = FileColumn(file);
    }
    if (c == ',') {
      if (!buffer.declare(store, file)) {
        tooManyFlags(file, nameLine, nameColumn);
      }
      skipPastLineFeed(file);
    } else {
      buffer.append(c, file);
    }
  }
}

}  // namespace

void loadFlagDeclarations(EventTable& events, FlagStore& store,
                          RunningScript& script) {
  events.events.clear();
  stopScript(script);
  store.flags.clear();
  DataFile file(flagDeclarationPath);
  if (!file.isOpen()) {
    FileFatalCannotOpen(flagDeclarationPath);
  }
  skipPastLineFeed(file.handle());
  readDeclarations(file.handle(), store);
}
