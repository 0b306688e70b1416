// The records of the player that live as long as the process (the marker sets),
// and the one reset that puts them back as a fresh process has them.
// startGame and the test fixtures call it. A new record of player is
// defined in player_records.cpp and reset there.
#pragma once

void resetPlayerRecords();
