// Whole files into memory: the data files, served byte by byte, and the
// pictures and sounds, decoded later from their bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A picture within 4096 x 4096 pixels, ten minutes of sound decoded whole
// or an hour of streamed music stays well below this (the bound of the
// data files is fileDataLimit).
constexpr size_t mediaFileLimit = size_t{128} << 20;

// Appends the bytes of the file at native path to out; false if it cannot
// be opened (why stays empty) or is refused: not a regular file (a folder,
// a pipe, a device), over limit, or a read error (why says which).
bool readBoundedFile(const std::string& native, size_t limit,
                     std::vector<unsigned char>& out, std::string& why);

// Appends the bytes of the picture or sound at a game path to out; false if
// it is missing (silently: a missing picture or sound is no error) or
// refused (with one line on stderr, and the reason in refusal if given).
bool readWholeFile(const std::string& path, std::vector<unsigned char>& out,
                   std::string* refusal = nullptr);
