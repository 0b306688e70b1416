/*
 * Finds a command's entry by using its kind as the index into commandTable, which a compile-time
 * check keeps in step with the enum, and finds a kind by comparing its word with each entry in
 * turn.
 */
#include "command_table.h"

namespace {

// In the order of the kinds; tools/content reads the words from here.
constexpr CommandEntry commandTable[] = {
    {CommandKind::Mapch, "mapch", 3, false},
    {CommandKind::Text, "text", 1, false},
    {CommandKind::Flag, nullptr, 1, false},
    {CommandKind::Sound, "sound", 1, false},
    {CommandKind::Fadein, "fadein", 1, false},
    {CommandKind::Fadeout, "fadeout", 1, false},
    {CommandKind::Playermove, "playermove", 1, false},
    {CommandKind::Okuzyouevent, "okuzyouevent", 1, true},
};

constexpr bool inKindOrder() {
  int k = 0;
  for (const CommandEntry& entry : commandTable) {
    if (static_cast<int>(entry.kind) != k++) {
      return false;
    }
  }
  // Catches kinds added to the enum without a row at the end, which the order test alone would let
  // pass.
  return k == commandKindCount;
}
static_assert(inKindOrder(), "one entry per command kind, in kind order");

}  // namespace

const CommandEntry& commandEntry(CommandKind kind) {
  return commandTable[static_cast<int>(kind)];
}

CommandKind commandOfWord(const std::string& word) {
  for (const CommandEntry& entry : commandTable) {
    // The flag entry has no word, and a std::string must not be compared with a null pointer.
    if (entry.word != nullptr && word == entry.word) {
      return entry.kind;
    }
  }
  return CommandKind::Flag;
}

const char* commandName(CommandKind kind) {
  const char* word = commandEntry(kind).word;
  return word != nullptr ? word : "a flag command";
}
