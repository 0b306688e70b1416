// The records of the event data that live as long as the process (the running
// event and its script), and the one reset that puts them back as a fresh
// process has them. startGame and the test fixtures call it. A new record of
// event_data is defined in event_data_records.cpp and reset there.
#pragma once

void resetEventDataRecords();
