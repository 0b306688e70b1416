/*
 * Explores the story breadth first over pairs of stage and flag bits. playStory gives each
 * declared flag a bit, then for every pair it takes from the queue tries the stage's events with
 * storyAllows, notes the flags each one fires in, and queues the pair that stageAfter and
 * flagsAfter lead to. mayFire reads the result afterwards.
 */
#include "story.h"

#include <queue>
#include <utility>

#include "data_check.h"

namespace {

bool isTriggerFlag(const std::string& name) {
  return name == "onst" || name == "zonst" || name == "zfacest";
}

// The width of FlagBits; a shift by 32 or more would be undefined.
constexpr int flagBitLimit = 32;
constexpr int storyStart = 8;  // every run starts on stagef1p

}  // namespace

bool storyAllows(const Story& story, const EventRecord& e, FlagBits flags) {
  for (const Condition& c : e.conditions) {
    if (isTriggerFlag(c.flag)) {
      continue;
    }
    auto it = story.bits.find(c.flag);
    if (it == story.bits.end()) {
      return false;  // undeclared: the game stops there
    }
    bool value = ((flags >> it->second) & 1U) != 0;
    if (value != c.value) {
      return false;
    }
  }
  return true;
}

// Settings apply in order, so the last one for a name wins. Any value but 1 clears the bit: 0101
// with bit 1 set to 1 becomes 0111.
FlagBits flagsAfter(const Story& story, const EventRecord& e, FlagBits flags) {
  for (const auto& [name, value] : e.flagSettings) {
    auto it = story.bits.find(name);
    if (it == story.bits.end()) {
      continue;
    }
    FlagBits bit = FlagBits{1} << it->second;
    flags = value == 1 ? (flags | bit) : (flags & ~bit);
  }
  return flags;
}

// The last usable map change wins; one to a stage whose events were not read is passed over.
int stageAfter(const DataCheck& check, const EventRecord& e) {
  int stage = -1;
  forEachCommand(e, [&](CommandKind kind, const std::vector<int>& args) {
    if (kind == CommandKind::Mapch && args.size() >= 3 &&
        stageOfMapId(args[2]) >= 0 &&
        check.stages[stageOfMapId(args[2])].eventsRead) {
      stage = stageOfMapId(args[2]);
    }
  });
  return stage;
}

// Leans towards true: an undecided story or an unreached stage rules nothing out.
bool mayFire(const Story& story, int stage, int event) {
  if (!story.decided || !story.reached[stage]) {
    return true;
  }
  return !story.fires[stage][event].empty();
}

Story playStory(const DataCheck& check, GameMode mode) {
  Story story;
  for (const auto& [name, value] : check.flags.flags) {
    if (!isTriggerFlag(name)) {
      // The size is taken before the insertion adds to it, so bits run 0, 1, 2 without gaps.
      int bit = static_cast<int>(story.bits.size());
      story.bits[name] = bit;
    }
  }
  for (int s = 0; s < stageCount; ++s) {
    story.fires[s].resize(check.stages[s].events.events.size());
  }
  story.decided = check.flagsRead && story.bits.size() <= flagBitLimit &&
                  check.stages[storyStart].eventsRead;
  if (!story.decided) {
    return story;
  }
  FlagBits start = 0;
  auto death = story.bits.find("Dflg");
  if (mode == GameMode::Death && death != story.bits.end()) {
    start |= FlagBits{1} << death->second;
  }
  auto clear = story.bits.find("gameclear");
  // Pairs are marked when queued, not when taken, so none is queued twice and events that undo
  // each other cannot loop for ever.
  std::set<std::pair<int, FlagBits>> seen{{storyStart, start}};
  std::queue<std::pair<int, FlagBits>> next;
  next.push({storyStart, start});
  while (!next.empty()) {
    auto [s, flags] = next.front();
    next.pop();
    story.reached[s] = true;
    const std::vector<EventRecord>& events = check.stages[s].events.events;
    for (size_t i = 0; i < events.size(); ++i) {
      const EventRecord& e = events[i];
      if (e.mode != 0 || !storyAllows(story, e, flags)) {
        continue;
      }
      // These are the flags before the event's own settings; callers apply flagsAfter themselves.
      story.fires[s][i].insert(flags);
      int to = stageAfter(check, e);
      std::pair<int, FlagBits> after{to < 0 ? s : to,
                                     flagsAfter(story, e, flags)};
      // A cleared run goes no further.
      bool cleared = clear != story.bits.end() &&
                     ((after.second >> clear->second) & 1U) != 0;
      if (!cleared && seen.insert(after).second) {
        next.push(after);
      }
    }
  }
  return story;
}
