// The back buffer and the frame last presented, 0xAARRGGBB, 640 x 480.
// A clear is not written at once: each row remembers how far it has been
// drawn, and the rest of the row is cleared when something reads it or at
// the present. The floor's opaque chips and the full-screen pictures cover
// most of a frame, so most of a clear is never written. Headless, the
// present keeps the back buffer as the presented frame and the next clear
// exchanges the two buffers rather than copying one into the other. In a
// window of the frame's own size the back buffer is the window's own
// framebuffer.
#pragma once

#include <cstdint>
#include <vector>

// The whole back buffer, every pixel as drawn and cleared, row by row.
std::uint32_t* backBuffer();
// The back buffer for a draw into [x0, x1) x [y0, y1), clipped to the
// screen: those pixels as drawn so far, unless the draw writes every one of
// them without reading any (`overwrites`).
std::uint32_t* backBufferFor(int x0, int x1, int y0, int y1, bool overwrites);
void clearBackBuffer(std::uint32_t colour);
// Headless: the back buffer as drawn becomes the presented frame.
void keepAsPresented();
const std::vector<std::uint32_t>& presentedBuffer();
// Both black, nothing pending, drawn into the platform's own buffer.
void resetFrameBuffers();

// The window's framebuffer, where it is the frame exactly (640 x 480, 32
// bits, no padding): the back buffer lives there, so that the present
// hands it over without a copy. The frame as drawn so far moves with it,
// each way: drawing goes on where it stopped.
void drawIntoWindow(std::uint32_t* pixels);
// Back to the platform's own buffer, before the window's goes away.
void drawIntoOwnBuffer();
bool drawsIntoWindow();
