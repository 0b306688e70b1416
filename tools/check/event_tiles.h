// An event tied by its trigger flags to a tile she can never stand on or
// face never fires: the game takes it without a word.
#pragma once

struct DataCheck;
struct EventRecord;
struct StageMap;

// Whether every trigger flag the event asks for can hold somewhere on the
// map: onst and zonst on a tile of the map, zfacest on one at most a tile
// past its right or bottom edge.
bool triggerTileInReach(const StageMap& map, const EventRecord& event);

void checkEventTiles(DataCheck& check);
