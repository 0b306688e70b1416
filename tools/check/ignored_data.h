// What the game reads past without a word: collision values beyond the
// chips, arguments a command does not use, route bytes that are no step
// (guard_routes.h).
#pragma once

struct DataCheck;

void checkIgnoredData(DataCheck& check);
