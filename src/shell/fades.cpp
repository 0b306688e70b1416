#include "fades.h"

#include <algorithm>

#include "platform.h"

namespace {

constexpr int fadeDivisor = 50;

void presentFadeFrame(const RunState& run,
                      const std::function<void()>& drawPicture) {
  setDrawBrightness(run.brightness);
  // The frame starts black like every frame of the loop, so the parts a
  // picture leaves uncovered do not keep the brighter frame before.
  GfxClear();
  drawPicture();
  GfxPresent();
}

}  // namespace

bool fadeOut(RunState& run, const std::function<void()>& drawPicture) {
  while (SysPump() == 0) {
    if (run.fadeStep == 0) {
      run.fadeStep = run.brightness;
    }
    // At least 1: from a brightness under 50 the step would be 0 and the
    // loop would never end.
    int step = std::max(1, run.fadeStep / fadeDivisor);
    if (run.brightness < step) {
      run.brightness = 0;
      setDrawBrightness(0);
      run.fadeStep = 0;
      return true;
    }
    run.brightness -= step;
    presentFadeFrame(run, drawPicture);
  }
  run.fadeStep = 0;
  return false;
}

bool fadeIn(RunState& run, const std::function<void()>& drawPicture,
            Scene next) {
  const int step = playBrightness / fadeDivisor;
  while (SysPump() == 0) {
    if (run.brightness + step > playBrightness) {
      run.brightness = playBrightness;
      setDrawBrightness(playBrightness);
      run.scene = next;
      return true;
    }
    run.brightness += step;
    presentFadeFrame(run, drawPicture);
  }
  return false;
}
