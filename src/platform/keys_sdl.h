// The window's side of the keys, fed by the event pump.
#pragma once

#include <SDL.h>

// Queues typed characters and the Backspace / Return presses that text
// input never carries.
void handleKeyEvent(const SDL_Event& event);
