// The rooftop finale: dark, a first message, the outdoor view, a cannonball
// across the sky, three explosions over a shaking screen, a second message.
#pragma once

struct MessageState;
struct RunState;
struct SoundTable;

struct Cannonball {
  double x = 0.0;
  double y = 0.0;
  double vx = 0.0;
  double vy = 0.0;
};

struct ExplosionSprite {
  int cells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int cell = 0;
  int tick = 0;  // never reset when the shot is set up
  int ticksPerCell = 5;
};

struct CannonState {
  int cannonStep = -1;  // -1: nothing loaded yet
  int explosionPhase = 1;
  int explosionFrame = 0;
  Cannonball cannonball;
  ExplosionSprite sprites[3];
  int blackImage = -1;
  int backgroundImage = -1;
  int ballImage = -1;
  bool darkCutStarted = false;  // step 3 has had its first frame
};

// One frame of the whole sequence, with its two messages; true on the frame
// it ends.
bool playCannonSequence(CannonState& cannon, MessageState& messages,
                        RunState& run, const SoundTable& sounds);
// One frame of the shot and the explosions; true on the frame they end.
bool playExplosion(CannonState& cannon, const SoundTable& sounds);
