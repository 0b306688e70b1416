// Where a run can put her with a stage freshly loaded: the entry tile of
// every map change, and every checkpoint a flag command leaves behind.
#include <set>
#include <tuple>

#include "data_check.h"
#include "fairness_parts.h"
#include "stage_map.h"

namespace {

// Flags whose command leaves the checkpoint where it was, and the one that
// ends the run so that no continue ever reads it.
bool movesNoCheckpoint(const std::string& flag) {
  return flag == "NazoNflg" || flag == "NazoDflg" || flag == "gameclear";
}

bool setsGameClear(const EventRecord& e) {
  for (const auto& [name, value] : e.flagSettings) {
    if (name == "gameclear" && value == 1) {
      return true;
    }
  }
  return false;
}

// The stage a map change leads to when its entry tile is one she can stand
// on; -1 otherwise (the entry tile checks report the rest).
int entryStage(const DataCheck& check, const std::vector<int>& args) {
  if (args.size() < 3 || stageOfMapId(args[2]) < 0) {
    return -1;
  }
  int stage = stageOfMapId(args[2]);
  const CheckedStage& target = check.stages[stage];
  if (!target.mapRead || args[0] < 0 || args[1] < 0 ||
      args[0] >= target.map->widthTiles || args[1] >= target.map->heightTiles ||
      blocksStep(*target.map, args[0], args[1])) {
    return -1;
  }
  return stage;
}

// The tiles a continue would put her on after this event's flag command:
// her foot box's tile wherever the event can fire from.
void addCheckpoints(const DataCheck& check, int s, int index, int column,
                    std::vector<Arrival>& out) {
  const StageMap& map = *check.stages[s].map;
  const EventRecord& e = check.stages[s].events.events[index];
  std::set<std::pair<int, int>> tiles;
  for (const StandPosition& p : firingPositions(map, e)) {
    tiles.insert({p.x / tileSize, p.y / tileSize});
  }
  for (auto [c, r] : tiles) {
    if (boxFits(map, c * tileSize, r * tileSize)) {
      out.push_back({s, c, r, &e, s, index, column, true});
    }
  }
}

void addArrivalsOf(const DataCheck& check, int s, int index,
                   std::vector<Arrival>& out) {
  const EventRecord& e = check.stages[s].events.events[index];
  // A script that clears the run ends it where it lands: no guard moves
  // again and no continue follows.
  if (setsGameClear(e)) {
    return;
  }
  static const std::vector<int> none;
  size_t argument = 0;
  int mapchSeen = 0;
  int checkpointColumn = 0;
  for (size_t i = 0; i < e.commandKinds.size(); ++i) {
    CommandKind kind = e.commandKinds[i];
    int column = i < e.commandColumns.size() ? e.commandColumns[i] : 1;
    if (kind == CommandKind::Flag) {
      continue;
    }
    const std::vector<int>& args =
        argument < e.argumentLists.size() ? e.argumentLists[argument] : none;
    ++argument;
    if (kind == CommandKind::Mapch) {
      ++mapchSeen;
      int stage = entryStage(check, args);
      if (stage >= 0) {
        out.push_back({stage, args[0], args[1], &e, s, index, column, false});
      }
    }
  }
  // A flag command before every map change of its script is overwritten by
  // them; one after a map change marks the entry tile already counted.
  if (mapchSeen > 0 || !check.stages[s].mapRead) {
    return;
  }
  size_t flag = 0;
  for (size_t i = 0; i < e.commandKinds.size(); ++i) {
    if (e.commandKinds[i] != CommandKind::Flag) {
      continue;
    }
    if (flag < e.flagSettings.size() &&
        !movesNoCheckpoint(e.flagSettings[flag].first) &&
        checkpointColumn == 0) {
      checkpointColumn = i < e.commandColumns.size() ? e.commandColumns[i] : 1;
    }
    ++flag;
  }
  if (checkpointColumn > 0) {
    addCheckpoints(check, s, index, checkpointColumn, out);
  }
}

}  // namespace

std::vector<Arrival> collectArrivals(const DataCheck& check) {
  std::vector<Arrival> arrivals;
  for (int s = 0; s < stageCount; ++s) {
    if (!check.stages[s].eventsRead) {
      continue;
    }
    const std::vector<EventRecord>& events = check.stages[s].events.events;
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i].mode == 0) {
        addArrivalsOf(check, s, static_cast<int>(i), arrivals);
      }
    }
  }
  return arrivals;
}

std::string arrivalText(const Arrival& arrival) {
  return std::string(arrival.checkpoint ? "checkpoint " : "arrival tile ") +
         StageTable[arrival.stage].name + " (" +
         std::to_string(arrival.column) + ", " + std::to_string(arrival.row) +
         ")";
}

void reportAt(DataCheck& check, const EventRecord& event, int column,
              bool error, const std::string& what) {
  check.findings.push_back({event.file, event.line, column, error, what});
}
