// Fairness of the school in every mode, played on the game's own guard,
// movement and trigger code: arrival tiles and checkpoints left unseen long
// enough, Z events that can be opened without lining up to the pixel, a
// way on from every arrival, and a way to it that no guard sees.
#pragma once

struct DataCheck;

// Frames she may stand on an arrival tile or checkpoint before any guard
// sees her.
constexpr int safeArrivalFrames = 180;
// Narrowest face, in pixels along it, from which a Z event must open.
constexpr int minimumZFaceWidth = 12;

// Frames late she may set off on the way out of an arrival, plus one: the
// narrowest gap a careful player takes by sight.
constexpr int minimumWindowFrames = 15;
// Frames of play (ten minutes) in which no guard's step may be blocked by
// another guard.
constexpr int guardMeetingFrames = 36000;

void checkFairness(DataCheck& check);
