// The records of the ranking that live as long as the process (the result
// screen's step and frame and the entered name), and the one reset
// that puts them back as a fresh process has them. startGame and the test
// fixtures call it. A new record of ranking is defined in ranking_records.cpp
// and reset there.
#pragma once

void resetRankingRecords();
