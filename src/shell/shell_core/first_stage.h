// Where every run starts: stagef1p, entered at tile (15, 36). The map
// before its first load, the checkpoint of a new run and the first load at
// start-up and after each run all take it from here.
#pragma once

struct StageEntry {
  int stageNumber;
  int column;
  int row;
};

constexpr StageEntry firstStage{8, 15, 36};
