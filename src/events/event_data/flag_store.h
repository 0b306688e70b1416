// The named true/false story flags of a run.
#pragma once

#include <map>
#include <memory>
#include <string>

struct EventTable;
struct RunningScript;

// Tells the entries of one filling of one flag map from those of any other:
// a fresh one is made whenever entries may have gone (a clear, a copy), and
// a link that holds one keeps it from being made again for another map.
using FlagMapTag = std::shared_ptr<const int>;

// The store's map from name to value. Its entries stay where they are until
// it is cleared, so the trigger scan may keep pointers to them (FlagLink);
// no entry is ever erased alone.
class FlagMap {
 public:
  using Entries = std::map<std::string, bool>;

  FlagMap() = default;
  FlagMap(const FlagMap& other) : entries_(other.entries_) {}
  FlagMap& operator=(const FlagMap& other) {
    if (this != &other) {
      entries_ = other.entries_;
      tag_ = freshTag();
    }
    return *this;
  }
  // A move takes the entries along, where they stand, and their tag.
  FlagMap(FlagMap&& other) = default;
  FlagMap& operator=(FlagMap&& other) = default;

  bool& operator[](const std::string& name) { return entries_[name]; }
  Entries::iterator find(const std::string& name) {
    return entries_.find(name);
  }
  Entries::const_iterator find(const std::string& name) const {
    return entries_.find(name);
  }
  Entries::iterator end() { return entries_.end(); }
  Entries::const_iterator begin() const { return entries_.begin(); }
  Entries::const_iterator end() const { return entries_.end(); }
  size_t count(const std::string& name) const { return entries_.count(name); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const Entries& other) const { return entries_ == other; }
  void emplace(const std::string& name, bool value) {
    entries_.emplace(name, value);
  }
  void clear() {
    entries_.clear();
    tag_ = freshTag();
  }
  const FlagMapTag& tag() const { return tag_; }

 private:
  static FlagMapTag freshTag() { return std::make_shared<const int>(0); }

  Entries entries_;
  FlagMapTag tag_ = freshTag();
};

struct FlagStore {
  FlagMap flags;
};

// Which of the trigger flags a name is, worked out per event by the scan.
enum class TriggerFlag { None, Onst, Zonst, Zfacest };

// A condition's flag as found in a store: its entry there, valid while the
// store's tag is the one the link holds.
struct FlagLink {
  FlagMapTag tag;
  const bool* entry = nullptr;
  TriggerFlag trigger = TriggerFlag::None;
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
