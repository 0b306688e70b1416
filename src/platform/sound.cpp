// to be replaced by the mixer
#include "platform/platform.h"
#include "platform/sound_device.h"

void startSound(bool) {}
void endSound() {}
void pauseSound(bool) {}
void mixPresentedFrame() {}
int SndLoad(const std::string&) { return -1; }
void SndPlay(int, int) {}
void SndStop(int) {}
int SndIsPlaying(int) { return 0; }
void SndSetVolume(int, int) {}
void SndSetLoopStart(int, int) {}
std::vector<std::int16_t> SndTakeMixed() { return {}; }
void SndSetPlayListener(std::function<void(int, int)>) {}
