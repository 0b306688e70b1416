#include "messages_records.h"

#include "cannon_sequence.h"
#include "message_table.h"

MessageTable messageTable;
int textLine = 0;
int openMessage = 0;
CannonState cannonState;

void resetMessagesRecords() {
  messageTable = MessageTable{};
  textLine = 0;
  openMessage = 0;
  resetCannonSequence();
}
