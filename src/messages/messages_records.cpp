/*
 * Defines the global message records and puts them back to their starting values; the cannon state
 * is left to resetCannonSequence, called last.
 */
#include "messages_records.h"

#include "cannon_sequence.h"
#include "message_table.h"

// The records that resetMessagesRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
MessageTable messageTable;
int textLine = 0;
int openMessage = 0;
CannonState cannonState;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetMessagesRecords() {
  messageTable = MessageTable{};
  textLine = 0;
  openMessage = 0;
  resetCannonSequence();
}
