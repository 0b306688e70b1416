// The named true/false story flags of a run.
#pragma once

#include <map>
#include <string>

struct EventTable;
struct RunningScript;

struct FlagStore {
  std::map<std::string, bool> flags;
};

// Where an event file names a flag, for the message of a fatal data error.
struct FlagSite {
  std::string file;
  int line = 0;
  int column = 0;
};

// Test and set lookups of the event scripts: an undeclared name is a fatal
// data error (where names the file and place of the script that asked).
bool testFlag(const FlagStore& store, const std::string& name,
              const std::string& where);
void setFlag(FlagStore& store, const std::string& name, bool value,
             const std::string& where);
bool testFlag(const FlagStore& store, const std::string& name,
              const FlagSite& site);
void setFlag(FlagStore& store, const std::string& name, bool value,
             const FlagSite& site);
// The frame loop's and the note drawing's lookups: a missing name is added,
// false.
bool readFlag(FlagStore& store, const std::string& name);
void writeFlag(FlagStore& store, const std::string& name, bool value);
// Reads without adding: a missing name counts as false.
bool peekFlag(const FlagStore& store, const std::string& name);

constexpr int flagNameLimit = 19;
// The declarations are read again inside the frame a run goes back to the
// title in, and the stories of the game declare a few dozen: ten thousand
// read in about 2 ms, far within a frame at 60 a second, where 700,000 take
// a fifth of a second (bench/events).
constexpr int flagDeclarationLimit = 10000;

constexpr const char* flagDeclarationPath =
    "GameData\\EventData\\_FlagDeclaration.csv";

// Empties the events and the store and stops the script, then declares
// every flag of the declaration file, false.
void loadFlagDeclarations(EventTable& events, FlagStore& store,
                          RunningScript& script);
