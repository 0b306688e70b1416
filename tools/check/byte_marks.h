// A byte of value 255 ends every data file for the game's readers, so a
// stray one, or a byte-order mark that starts with one, empties the rest of
// the file without a word; a UTF-8 byte-order mark is read as data. The
// checker names each where it stands.
#pragma once

struct DataCheck;

void checkByteMarks(DataCheck& check);
