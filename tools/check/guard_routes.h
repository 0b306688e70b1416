// Route bytes of a guard file that are no step: the guard reader passes
// over them without a word, and the guard walks another route.
#pragma once

struct DataCheck;

void checkGuardRoutes(DataCheck& check, const char* path);
