// Message texts are Shift-JIS: a byte sequence that is none of its
// characters is drawn as a box.
#pragma once

struct DataCheck;

void checkMessageText(DataCheck& check);
