// Holds the window's presents to exactly 60 per second on the
// high-resolution clock, whatever the display's refresh or vsync claims.
//
// Each frame's deadline is the start plus n / 60 s. The image is handed to
// the display shortly before it, early by as long as recent presents took,
// and GfxPresent sleeps to the deadline itself (waking as late as the
// scheduler wakes it, never later from frame to frame), so the game's frames
// start at even intervals even where a present's round trip to the display
// server varies by milliseconds.
#pragma once

// Waits until the image of the next frame should be handed over.
void waitToPresent();
// Notes how long the hand-over took and waits for the deadline.
void finishPresent();
// Starts the count anew (after a suspension or at start).
void restartFramePacing();
// Forgets the recent presents too, as a fresh process has none: SysEnd.
void resetFramePacer();
