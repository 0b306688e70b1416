// The records of the stage that live as long as the process (the pictures of
// the HUD and the cones), and the one reset that puts them back as a fresh
// process has them. startGame and the test fixtures call it. A new record of
// stage is defined in stage_records.cpp and reset there.
#pragma once

void resetStageRecords();
