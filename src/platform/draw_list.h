// The draws of a frame, kept until its present rather than done at once.
// Many frames repeat the one before to the pixel (the title, a message
// waiting for its key, the result and the ranking): when a frame's draws
// begin with a clear and equal the last frame's one for one, and the back
// buffer still holds what those drew, the present skips the clear, the
// drawing and, where the window is drawn into, the copy. A draw names its
// source exactly: a picture by handle (pictures never change once stored,
// and handles are never reused before SysEnd), a text by its rendered
// picture (kept while the last frame used it), a rectangle or a clear by
// its colour; and it carries the blend and brightness it was asked with.
#pragma once

#include <cstdint>

#include "platform/image_store.h"

struct DrawCommand {
  enum class Kind : std::int32_t { Clear, Picture, Text, Fill };
  Kind kind = Kind::Clear;
  std::int32_t handle = -1;     // Picture
  const Image* text = nullptr;  // Text
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t colour = 0;  // Clear, Fill
  bool transparent = false;
  bool unmodified = false;  // normal blending at full brightness
  std::int32_t blendMode = 0, blendAmount = 255;
  std::int32_t brightR = 255, brightG = 255, brightB = 255;
  bool operator==(const DrawCommand&) const = default;
};

// Keeps the draw for the present; draws it at once when the frame's list
// is full or the frame was already drawn out for a reader.
void keepDraw(const DrawCommand& command);
// Draws what is kept (a reader of the back buffer mid-frame); the rest of
// the frame is drawn as it comes.
void drawKeptNow();
// At the present: the frame's draws are done, or skipped when they are the
// last frame's and the back buffer holds it. True when pixels changed.
bool finishFrameDrawing();
// Nothing kept, nothing remembered (SysEnd).
void resetDrawList();

// Done by the renderer, with the command's own blend and brightness.
void drawCommand(const DrawCommand& command);
