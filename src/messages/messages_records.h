// The records of the messages that live as long as the process (the message
// table, the text window's line, the open message and the cannon sequence), and
// the one reset that puts them back as a fresh process has them. startGame and
// the test fixtures call it. A new record of messages is defined in
// messages_records.cpp and reset there.
#pragma once

void resetMessagesRecords();
