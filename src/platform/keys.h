// The key state and the typed-character queue that every backend feeds.
#pragma once

#include "platform/platform.h"

// Puts a character into the typed-character queue (the oldest dropped when
// it is full).
void queueCharacter(int c);
// Decodes UTF-8 into code points (SysDecodeUtf8: a broken sequence
// gives none) and queues them.
void queueUtf8(const char* text);
// Whether the backend's keyboard holds the key down now.
bool deviceKeyDown(Key key);
