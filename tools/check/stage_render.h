// A picture of a whole stage for level designers: the three layers at full
// brightness, guards with their routes and sight, event tiles by mode and
// the entry tiles that lead in.
#pragma once

#include <string>

struct DataCheck;

// Writes OUTDIR/<number>_<name>.png for every stage whose map was read;
// returns false when a file could not be written.
bool renderStages(const DataCheck& check, const std::string& outDir);
