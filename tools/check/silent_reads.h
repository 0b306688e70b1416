// What the game reads on without a word, though a modder would want one: a
// collision table shorter than the chip sheet and map rows that end early.
#pragma once

#include "data_check.h"

void checkSilentReads(DataCheck& check);
