// The commands of the event scripts: the one list of their words. The event
// reader finds a word's kind here, the interpreter plays each kind in a
// switch the compiler checks, and the content tools read the words from
// command_table.cpp, so that a new command is written once.
#pragma once

#include <cstdint>
#include <string>

// The numbers are those of the event data: a command's kind as the event
// table stores it.
enum class CommandKind : std::int32_t {
  Mapch = 0,
  Text = 1,
  Flag = 2,  // a word that is none of the others: a flag's name
  Sound = 3,
  Fadein = 4,
  Fadeout = 5,
  Playermove = 6,
  Okuzyouevent = 7,
};

constexpr int commandKindCount =
    static_cast<int>(CommandKind::Okuzyouevent) + 1;

struct CommandEntry {
  CommandKind kind;
  const char* word;  // nullptr for the flag command, which has no word
  // How many arguments the command reads; those written after them are
  // ignored.
  int argumentsUsed;
  // The command draws the whole screen itself, so the school is not drawn
  // under it.
  bool drawsWholeScreen;
};

const CommandEntry& commandEntry(CommandKind kind);
// The kind of a command word, CommandKind::Flag for any word that is not a
// command's.
CommandKind commandOfWord(const std::string& word);
// The word of a kind, "a flag command" for the flag command.
const char* commandName(CommandKind kind);
