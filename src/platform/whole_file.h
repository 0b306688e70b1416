// A whole file into memory (pictures and sounds, decoded later from it).
#pragma once

#include <string>
#include <vector>

// Appends the bytes of the file at a game path to out; false if it cannot
// be opened.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& out);
