// Holds the window's presents to exactly 60 per second on the
// high-resolution clock, whatever the display's refresh or vsync claims.
#pragma once

// Waits until the deadline of the next frame.
void waitForNextFrame();
// Starts the count anew (after a suspension or at start).
void restartFramePacing();
