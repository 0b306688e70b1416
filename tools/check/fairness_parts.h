// The pieces the fairness rules share: where she arrives, where an event
// can be triggered from, and the modes the school is played in.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "direction.h"
#include "run_state.h"
#include "story.h"

struct DataCheck;
struct EventRecord;
struct StageMap;

struct PlayMode {
  GameMode mode;
  const char* name;
};

constexpr PlayMode playModes[] = {{GameMode::Normal, "Normal"},
                                  {GameMode::Death, "Death"},
                                  {GameMode::Extra, "Extra"}};

// A tile she stands on with the stage freshly loaded: the entry tile of a
// map change or the tile a continue puts her back on.
struct Arrival {
  int stage = 0;
  int column = 0;
  int row = 0;
  const EventRecord* source = nullptr;
  int sourceStage = 0;
  int sourceEvent = 0;   // its index in the stage's event table
  int sourceColumn = 1;  // the command that brings her there
  bool checkpoint = false;
};

struct StandPosition {
  int x = 0;
  int y = 0;
  Direction facing = Direction::Down;
};

// Every foot box position from which the event's trigger flags fire and
// where her box fits, for every facing.
std::vector<StandPosition> firingPositions(const StageMap& map,
                                           const EventRecord& event);
bool hasTrigger(const EventRecord& event);
bool opensOnZ(const EventRecord& event);
// Whether Z, pressed with her foot box at (x, y) and facing d, fires the
// event as its trigger flags alone decide.
bool zFiresFrom(const EventRecord& event, int x, int y, Direction d);
// Whether her foot box fits at (x, y) as the movement probe sees it.
bool boxFits(const StageMap& map, int x, int y);

// The story as each of the three modes plays it, in playModes order.
struct Stories {
  Story byMode[3];
};

// A tile free of every block: her foot box walks onto it for certain.
bool walkableTile(const StageMap& map, int column, int row);
// The walkable tiles beside a tile (row * width + column), as indices.
std::vector<int> neighbours(const StageMap& map, int tile);
// The tiles of the arrival's stage from which an event leads on (a map
// change, the cannon or the clear), flags aside; the door she came in by
// only when nothing else leads on.
std::set<std::pair<int, int>> wayOnTiles(const DataCheck& check,
                                         const Arrival& arrival);
// The same tiles as indices row * width + column, those within the map.
std::set<int> targetTiles(const DataCheck& check, const Arrival& arrival);

std::vector<Arrival> collectArrivals(const DataCheck& check);
void checkArrivalSight(DataCheck& check, const std::vector<Arrival>& arrivals,
                       const Stories& stories);
void checkZFaces(DataCheck& check);
void checkZObjectFaces(DataCheck& check);
void checkGuardMeetings(DataCheck& check);
void checkWayWindows(DataCheck& check, const std::vector<Arrival>& arrivals,
                     const Stories& stories);
void checkWaysOn(DataCheck& check, const std::vector<Arrival>& arrivals,
                 const Stories& stories);
void checkUnseenWaysOut(DataCheck& check, const std::vector<Arrival>& arrivals,
                        const Stories& stories);

std::string arrivalText(const Arrival& arrival);
void reportAt(DataCheck& check, const EventRecord& event, int column,
              bool error, const std::string& what);
