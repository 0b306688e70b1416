// The named true/false story flags of a run.
#pragma once

#include <map>
#include <string>

struct EventTable;

struct FlagStore {
  std::map<std::string, bool> flags;
};

// Test and set lookups of the event scripts: an undeclared name is a fatal
// data error (where names the file and place of the script that asked).
bool testFlag(const FlagStore& store, const std::string& name,
              const std::string& where);
void setFlag(FlagStore& store, const std::string& name, bool value,
             const std::string& where);
// The frame loop's and the note drawing's lookups: a missing name is added,
// false.
bool readFlag(FlagStore& store, const std::string& name);
void writeFlag(FlagStore& store, const std::string& name, bool value);
// Reads without adding: a missing name counts as false.
bool peekFlag(const FlagStore& store, const std::string& name);

constexpr int flagNameLimit = 19;

void loadFlagDeclarations(EventTable& events, FlagStore& store);
