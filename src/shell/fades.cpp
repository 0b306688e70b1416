#include "fades.h"

#include <algorithm>

#include "platform.h"

namespace {

constexpr int fadeDivisor = 50;

void presentFadeFrame(const std::function<void()>& drawPicture) {
  setDrawBrightness(runState.brightness);
  // The frame starts black like every frame of the loop, so the parts a
  // picture leaves uncovered do not keep the brighter frame before.
  GfxClear();
  drawPicture();
  GfxPresent();
}

}  // namespace

bool fadeOut(const std::function<void()>& drawPicture) {
  while (SysPump() == 0) {
    if (runState.fadeStep == 0) {
      runState.fadeStep = runState.brightness;
    }
    // At least 1: from a brightness under 50 the step would be 0 and the
    // loop would never end.
    int step = std::max(1, runState.fadeStep / fadeDivisor);
    if (runState.brightness < step) {
      runState.brightness = 0;
      setDrawBrightness(0);
      runState.fadeStep = 0;
      return true;
    }
    runState.brightness -= step;
    presentFadeFrame(drawPicture);
  }
  runState.fadeStep = 0;
  return false;
}

bool fadeIn(const std::function<void()>& drawPicture, Scene next) {
  const int step = playBrightness / fadeDivisor;
  while (SysPump() == 0) {
    if (runState.brightness + step > playBrightness) {
      runState.brightness = playBrightness;
      setDrawBrightness(playBrightness);
      runState.scene = next;
      return true;
    }
    runState.brightness += step;
    presentFadeFrame(drawPicture);
  }
  return false;
}
