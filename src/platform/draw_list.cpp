#include "platform/draw_list.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"

namespace {

// A play frame of the first floor makes about 1,300 draws; a frame with
// more is drawn as it comes once the list is full, and never skipped.
constexpr int listCapacity = 4096;

struct FrameDraws {
  std::array<DrawCommand, listCapacity> commands;
  int count = 0;
  bool complete = true;  // every draw of the frame is in the list
};

struct DrawList {
  // Made once, in static storage: a steady frame allocates nothing.
  FrameDraws lists[2];
  int current = 0;
  int drawnUpTo = 0;  // of the current list, drawn already
  bool drawingAsItComes = false;
  bool backHoldsLast = false;  // the back buffer shows the last list
  bool skipping = true;
  long long skipped = 0;
};

DrawList& drawList() {
  static DrawList d;
  return d;
}

void drawFrom(DrawList& d, int from) {
  FrameDraws& f = d.lists[d.current];
  for (int i = from; i < f.count; ++i) {
    drawCommand(f.commands[i]);
  }
  d.drawnUpTo = f.count;
}

// Only a list that starts with a clear draws the same pixels whatever the
// back buffer held before it.
bool repeatsLast(const DrawList& d) {
  const FrameDraws& now = d.lists[d.current];
  const FrameDraws& last = d.lists[1 - d.current];
  return d.skipping && d.backHoldsLast && d.drawnUpTo == 0 && now.complete &&
         last.complete && now.count > 0 &&
         now.commands[0].kind == DrawCommand::Kind::Clear &&
         now.count == last.count &&
         std::equal(now.commands.begin(), now.commands.begin() + now.count,
                    last.commands.begin());
}

}  // namespace

void keepDraw(const DrawCommand& command) {
  DrawList& d = drawList();
  FrameDraws& f = d.lists[d.current];
  if (f.count == listCapacity) {
    if (f.complete) {
      drawFrom(d, d.drawnUpTo);
      f.complete = false;
    }
    drawCommand(command);
    return;
  }
  f.commands[f.count++] = command;
  if (d.drawingAsItComes) {
    drawFrom(d, d.drawnUpTo);
  }
}

void drawKeptNow() {
  DrawList& d = drawList();
  drawFrom(d, d.drawnUpTo);
  d.drawingAsItComes = true;
}

bool finishFrameDrawing() {
  DrawList& d = drawList();
  bool repeated = repeatsLast(d);
  if (repeated) {
    ++d.skipped;
  } else {
    drawFrom(d, d.drawnUpTo);
  }
  FrameDraws& done = d.lists[d.current];
  // A frame that drew nothing leaves the back buffer as it was.
  d.backHoldsLast =
      repeated || (done.complete && (done.count > 0 || d.backHoldsLast));
  if (done.count > 0 || !done.complete) {
    d.current = 1 - d.current;
  }
  FrameDraws& next = d.lists[d.current];
  next.count = 0;
  next.complete = true;
  d.drawnUpTo = 0;
  d.drawingAsItComes = false;
  return !repeated && (done.count > 0 || !done.complete);
}

void resetDrawList() {
  DrawList& d = drawList();
  for (FrameDraws& f : d.lists) {
    f.count = 0;
    f.complete = true;
  }
  d.current = 0;
  d.drawnUpTo = 0;
  d.drawingAsItComes = false;
  d.backHoldsLast = false;
  d.skipped = 0;
}

void GfxSkipUnchangedFrames(bool on) { drawList().skipping = on; }

long long GfxUnchangedFramesSkipped() { return drawList().skipped; }
