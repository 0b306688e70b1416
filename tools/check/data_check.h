// Reads everything the game reads and lists every problem found.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "stage_map.h"
#include "stage_table.h"

struct Finding {
  std::string file;
  int line = 0;
  int column = 0;
  bool error = true;
  std::string what;
  std::string text() const;  // "file:line:column: error|warning: what"
};

// A stage as the checker read it: map, events and guards, each present
// only when its file read without a fatal error.
struct CheckedStage {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  bool mapRead = false;
  EventTable events;
  bool eventsRead = false;
  GuardRoster guards;
  bool guardsRead = false;
};

struct DataCheck {
  std::vector<Finding> findings;
  FlagStore flags;
  bool flagsRead = false;
  // The chip sheet and collision table, read once as the game does.
  std::unique_ptr<StageMap> sheet = std::make_unique<StageMap>();
  bool atariRead = false;
  CheckedStage stages[stageCount];
  // The fairness rules ran: every file read without a fatal error.
  bool fairnessPlayed = false;
};

// Calls visit(kind, arguments) for every command of the event that is not a
// flag command, in script order, with its own argument list (empty when the
// line gave it none).
template <typename Visit>
void forEachCommand(const EventRecord& e, Visit visit) {
  static const std::vector<int> noArguments;
  size_t argument = 0;
  for (CommandKind kind : e.commandKinds) {
    if (kind == CommandKind::Flag) {
      continue;
    }
    visit(kind, argument < e.argumentLists.size() ? e.argumentLists[argument]
                                                  : noArguments);
    ++argument;
  }
}

// Runs every check in the current working folder (the game's folder).
void checkGameData(DataCheck& check);
int errorCount(const DataCheck& check);
bool everyFileRead(const DataCheck& check);
