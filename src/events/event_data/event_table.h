// The events of the current stage as the event file writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "command_table.h"
#include "flag_store.h"

struct Condition {
  std::string flag;
  bool value = true;
  int column = 0;  // where the condition starts in its line
  // The flag's entry in the store the trigger scan last tested it in, found
  // by name the first time and again whenever that store was cleared or is
  // another one: the scan runs every frame over every event of the stage.
  mutable FlagLink link;
};

struct EventRecord {
  int column = 0;
  int row = 0;
  int mode = 0;
  std::vector<Condition> conditions;
  std::vector<CommandKind> commandKinds;
  std::vector<std::vector<int>> argumentLists;
  std::vector<std::pair<std::string, int>> flagSettings;
  // Where the line stands, for the messages of errors found when it runs.
  std::string file;
  int line = 0;
  std::vector<int> commandColumns;  // one per command, where its word starts
  // One per command: the arguments written between its parentheses, those
  // a command does not use (and a flag command's before its last) included.
  std::vector<int> argumentCounts;
};

struct EventTable {
  std::vector<EventRecord> events;
};

// Longest number an event file may write, minus sign included.
constexpr int eventNumberLimit = 9;

void loadEventFile(const std::string& path, EventTable& table);
// Appends the kind of word to the record; true for a flag command.
bool commandCode(const std::string& word, EventRecord& record);
