// The fades of the game over and the continue: loops inside one frame that
// present frames of their own; keys are not updated while they run.
#pragma once

#include <functional>

#include "run_state.h"

// Darkens from run.brightness to 0 in steps of a fiftieth of the
// starting brightness (65 presented frames from 130). false when the window
// was closed before the end.
bool fadeOut(RunState& run, const std::function<void()>& drawPicture);
// Brightens to playBrightness in steps of 2 (65 presented frames from 0);
// at its end the scene becomes next. false, and no scene switch, when the
// window was closed before the end.
bool fadeIn(RunState& run, const std::function<void()>& drawPicture,
            Scene next);
