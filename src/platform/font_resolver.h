// Finds the font file for a face name through fontconfig, always a face
// that can show Japanese.
#pragma once

#include <string>

void startFontResolver();
void endFontResolver();
// endFontResolver and fontconfig's own configuration, once at process exit:
// a later start would have to read every font's cache again.
void finishFontResolver();
// The file of the face, or of the default Gothic face when the face is not
// installed; empty if no Japanese font is installed at all.
std::string resolveFontFile(const std::string& face);
// The face of the default font.
extern const char defaultFontFace[];
