/*
 * Checks a finished trace against the rules of play, independently of the expected file, by
 * comparing a frame with the one before it or by recomputing what it should show. worldMoved picks
 * the frames in which positions may change and rulesOf supplies the numbers of the frame's mode;
 * the patrol, sight, stamina and step checks are built on both or one of them. The checks for the
 * opening and the fades walk a fixed sequence instead and return the frame from which the caller
 * goes on.
 */
#include "trace_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The frame-by-frame timer rule for frame i (index) against frame i - 1.
void expectTimerStep(const TraceFrame& before, const TraceFrame& now) {
  // Fields 1 to 3 must stay within 0 to 59; field 0 has no limit here. A failed ASSERT ends the
  // check of this frame, not of the run.
  for (int k = 1; k < 4; ++k) {
    int v = now.integer("timer[" + std::to_string(k) + "]");
    ASSERT_TRUE(v >= 0 && v < 60)
        << "frame " << now.frame() << ": timer field " << k << " is " << v;
  }
  long long advance = now.timerFrames() - before.timerFrames();
  if (now.pass() == before.pass()) {
    EXPECT_EQ(advance, 0) << "frame " << now.frame()
                          << ": the timer moved inside one pass (a fade)";
    return;
  }
  // The clear and a return to the title change the timer on purpose;
  // their own tests check them.
  if (now.scene() == "Result" || now.scene() == "Title" ||
      now.scene() == "Ranking") {
    return;
  }
  // The state the previous frame left behind decides: the frame that opens a message still
  // advances the timer, the one that closes it doesn't.
  bool runs = before.scene() == "Play" && before.isNull("message");
  EXPECT_EQ(advance, runs ? 1 : 0)
      << "frame " << now.frame() << " (after a frame in " << before.scene()
      << (before.isNull("message") ? "" : " with a message open")
      << "): the timer advanced by " << advance;
}

// True when frame `now` ran movePlayer and the guards.
bool worldMoved(const TraceFrame& before, const TraceFrame& now) {
  // The scene comes from the frame before, so the frame that leaves Play still counts as moved and
  // the one that returns to it doesn't. Pause and hold act in the frame itself. After a change of
  // stage the two positions can't be compared.
  return now.pass() != before.pass() && before.scene() == "Play" &&
         !now.flag("paused") && !now.flag("eventHold") &&
         now.integer("stage") == before.integer("stage");
}

struct Step {
  int dx;
  int dy;
};

// Screen coordinates, so Down is positive y; any facing other than Left, Right or Up is taken as
// Down. With 1 pixel the result is a unit vector.
Step facingStep(const std::string& facing, int pixels) {
  if (facing == "Left") return {-pixels, 0};
  if (facing == "Right") return {pixels, 0};
  if (facing == "Up") return {0, -pixels};
  return {0, pixels};
}

struct ModeRules {
  int framesPerTile;  // 0: as the guard file says
  double sightLength;
  int runSpeed;
  // Still frames needed to win back one point: 4 means every fourth one, 1 means each one.
  int recoveryDivider;
};

// Any mode but Death and Extra gets the last set, whose 0 makes the callers use their own frames
// per tile. The pace in pixels is 32 divided by that number: 8 frames give 4 pixels a frame, 4
// give 8.
ModeRules rulesOf(const TraceFrame& f) {
  const std::string& mode = f.text("mode");
  if (mode == "Death") return {8, 120, 5, 4};
  if (mode == "Extra") return {4, 96, 9, 1};
  return {0, 90, 5, 4};
}

// canSee without walls: the nearest corner within the half cone.
double nearestInCone(const TraceFrame& f, const std::string& guard) {
  Step dir = facingStep(f.text(guard + ".facing"), 1);
  // The eye lies one pixel ahead of the guard's middle: at (480, 896) facing Right it is (496,
  // 911).
  double ex = f.integer(guard + ".x") + 15 + dir.dx;
  double ey = f.integer(guard + ".y") + 15 + dir.dy;
  double px = f.integer("player.x"), py = f.integer("player.y");
  const double corners[4][2] = {
      {px, py}, {px, py + 31}, {px + 31, py}, {px + 31, py + 31}};
  // About 0.714 radians, or 40.9 degrees to each side of the facing.
  const double halfCone = 3.14159265358979323846 / 2.2 / 2;
  // Stays infinite when no corner is in the cone, so a comparison with any sight length is false.
  double nearest = INFINITY;
  for (const auto& c : corners) {
    double dx = c[0] - ex, dy = c[1] - ey;
    double d = std::sqrt(dx * dx + dy * dy);
    // A corner exactly on the eye has no direction, and dividing by 0 would give no usable angle.
    if (d == 0) {
      continue;
    }
    // As dir has length 1, the dot product over the distance is the cosine of the angle off the
    // facing.
    if (std::acos((dx * dir.dx + dy * dir.dy) / d) <= halfCone) {
      nearest = std::min(nearest, d);
    }
  }
  return nearest;
}

}  // namespace

void expectTimerRule(const GoldenRun& run) {
  for (int n = 2; n <= run.last(); ++n) {
    expectTimerStep(run.at(n - 1), run.at(n));
  }
}

// Takes the guard's own walking flag and facing as given and checks that the position agrees: a
// walking guard moves exactly one step along his facing, any other stays put. normalFramesPerTile
// counts only where the mode sets no pace; 16 gives 2 pixels a frame.
void expectGuardSteps(const GoldenRun& run, int normalFramesPerTile) {
  for (int n = 2; n <= run.last(); ++n) {
    const TraceFrame& before = run.at(n - 1);
    const TraceFrame& now = run.at(n);
    if (!worldMoved(before, now)) {
      continue;
    }
    int framesPerTile = rulesOf(now).framesPerTile;
    const int pixels =
        32 / (framesPerTile != 0 ? framesPerTile : normalFramesPerTile);
    for (int g = 0; g < now.count("guards"); ++g) {
      std::string guard = "guards[" + std::to_string(g) + "]";
      Step step = now.flag(guard + ".walking")
                      ? facingStep(now.text(guard + ".facing"), pixels)
                      : Step{0, 0};
      EXPECT_EQ(now.integer(guard + ".x") - before.integer(guard + ".x"),
                step.dx)
          << "frame " << n << ", " << guard;
      EXPECT_EQ(now.integer(guard + ".y") - before.integer(guard + ".y"),
                step.dy)
          << "frame " << n << ", " << guard;
    }
  }
}

// Predicts the guard's place from the route alone, one letter per tile: a small letter walks that
// way, a capital only turns him. At 16 frames per tile, world frames 0 to 15 use the first letter
// and 16 to 31 the second; after the last letter the route starts over.
void expectPatrol(const GoldenRun& run, int guard, int startX, int startY,
                  const std::string& route, int normalFramesPerTile) {
  const std::string g = "guards[" + std::to_string(guard) + "]";
  int k = 0;  // world frames since the guard was placed
  int x = startX, y = startY;
  int checked = 0;
  for (int n = 2; n <= run.last(); ++n) {
    const TraceFrame& now = run.at(n);
    // The guard is placed afresh after these scenes, so the prediction goes back to the start of
    // the route.
    if (now.scene() == "Title" || now.scene() == "GameOver") {
      k = 0;
      x = startX;
      y = startY;
      continue;
    }
    if (!worldMoved(run.at(n - 1), now)) {
      continue;
    }
    int framesPerTile = rulesOf(now).framesPerTile;
    if (framesPerTile == 0) {
      framesPerTile = normalFramesPerTile;
    }
    // k counts on even while the player blocks the guard, so the steps he loses are not made up
    // later.
    char code = route[(k++ / framesPerTile) % route.size()];
    static const std::string letters = "lrud";
    static const char* const facings[] = {"Left", "Right", "Up", "Down"};
    size_t walk = letters.find(code);
    size_t turn = letters.find(static_cast<char>(std::tolower(code)));
    bool walking = false;
    if (walk != std::string::npos) {
      Step step = facingStep(facings[walk], 32 / framesPerTile);
      int nx = x + step.dx, ny = y + step.dy;
      int px = now.integer("player.x"), py = now.integer("player.y");
      // The guard's box is tested from nx + 1 to nx + 31, the player's over its full 32 pixels.
      // With the player at x 512 in the same row, a guard arriving at 480 is clear and one
      // arriving at 482 is blocked.
      bool touches = nx + 1 <= px + 31 && px <= nx + 31 && ny + 1 <= py + 31 &&
                     py <= ny + 31;
      if (!touches) {
        x = nx;
        y = ny;
        walking = true;
      }
    }
    EXPECT_EQ(now.integer(g + ".x"), x) << "frame " << n << ", " << g;
    EXPECT_EQ(now.integer(g + ".y"), y) << "frame " << n << ", " << g;
    if (turn != std::string::npos) {
      EXPECT_EQ(now.text(g + ".facing"), facings[turn])
          << "frame " << n << ", " << g;
    }
    EXPECT_EQ(now.flag(g + ".walking"), walking) << "frame " << n << ", " << g;
    ++checked;
  }
  // Without this, a trace in which the world never moved would pass unchecked.
  EXPECT_GT(checked, 0) << g;
}

double nearestCornerInCone(const TraceFrame& frame, int guard) {
  return nearestInCone(frame, "guards[" + std::to_string(guard) + "]");
}

// Valid only on a map where no wall can stand between a guard and the player, as the cone test
// knows no walls. One guard seeing her is enough, and a corner exactly at the sight length counts
// as seen.
void expectOpenFloorSight(const GoldenRun& run) {
  for (int n = 2; n <= run.last(); ++n) {
    const TraceFrame& now = run.at(n);
    if (!worldMoved(run.at(n - 1), now)) {
      continue;
    }
    bool seen = false;
    for (int g = 0; g < now.count("guards"); ++g) {
      seen = seen || nearestCornerInCone(now, g) <= rulesOf(now).sightLength;
    }
    EXPECT_EQ(now.flag("player.spotted"), seen)
        << "frame " << n << ": player (" << now.integer("player.x") << ","
        << now.integer("player.y") << ")";
  }
}

// The capture frame is itself the first of 65 fade-out frames, followed by 65 fade-in frames and
// one more, all in one pass. For a capture at frame 100 the fade-out covers 100 to 164, the
// fade-in 165 to 229, frame 230 shows GameOver, and 231 is returned. A trace that ends before 230
// makes at() throw.
int expectGameOverFades(const GoldenRun& run, int capture) {
  const TraceFrame& caught = run.at(capture);
  EXPECT_TRUE(caught.flag("player.spotted")) << "frame " << capture;
  EXPECT_TRUE(caught.contains("sounds", "detected")) << "frame " << capture;
  for (int i = 0; i < 65; ++i) {
    const TraceFrame& f = run.at(capture + i);
    // Runs 128, 126 and so on down to 2, then 0 in the 65th frame.
    EXPECT_EQ(f.brightness(), i < 64 ? 128 - 2 * i : 0)
        << "fade-out frame " << i + 1 << " (frame " << f.frame() << ")";
    EXPECT_EQ(f.pass(), caught.pass()) << "frame " << f.frame();
    EXPECT_TRUE(f.isNull("music")) << "frame " << f.frame();
    EXPECT_EQ(f.scene(), "Play") << "frame " << f.frame();
  }
  const int in = capture + 65;
  EXPECT_TRUE(run.at(in).contains("sounds", "game over")) << "frame " << in;
  for (int i = 0; i < 65; ++i) {
    const TraceFrame& f = run.at(in + i);
    // Runs from 2 up to 130, the value the frame after the fade still shows.
    EXPECT_EQ(f.brightness(), 2 + 2 * i)
        << "fade-in frame " << i + 1 << " (frame " << f.frame() << ")";
    EXPECT_EQ(f.pass(), caught.pass()) << "frame " << f.frame();
    EXPECT_EQ(f.text("music"), "game over") << "frame " << f.frame();
  }
  const TraceFrame& after = run.at(in + 65);
  EXPECT_EQ(after.scene(), "GameOver") << "frame " << after.frame();
  EXPECT_EQ(after.pass(), caught.pass()) << "frame " << after.frame();
  EXPECT_EQ(after.brightness(), 130);
  return in + 66;
}

// Same timing as expectGameOverFades, counted from the frame in which the continue is confirmed;
// fatigue is the value the reloaded player must have.
int expectContinueFades(const GoldenRun& run, int press, int fatigue) {
  const TraceFrame& pressed = run.at(press);
  EXPECT_TRUE(pressed.contains("sounds", "ok")) << "frame " << press;
  for (int i = 0; i < 65; ++i) {
    const TraceFrame& f = run.at(press + i);
    EXPECT_EQ(f.brightness(), i < 64 ? 128 - 2 * i : 0)
        << "fade-out frame " << i + 1 << " (frame " << f.frame() << ")";
    EXPECT_EQ(f.pass(), pressed.pass());
    EXPECT_EQ(f.scene(), "GameOver");
  }
  const int in = press + 65;
  // The reload falls between the black frame and the first one of the fade-in, which must already
  // show the checkpoint.
  const TraceFrame& loaded = run.at(in);
  EXPECT_EQ(loaded.integer("stage"), loaded.integer("checkpoint[0]"));
  // The checkpoint holds tiles and the foot box pixels: column 15 means x 480, which is a scroll
  // of 304 - 480 = -176.
  EXPECT_EQ(loaded.footX(), 32 * loaded.integer("checkpoint[1]"))
      << "frame " << in;
  EXPECT_EQ(loaded.footY(), 32 * loaded.integer("checkpoint[2]"))
      << "frame " << in;
  EXPECT_EQ(loaded.integer("player.fatigue"), fatigue) << "frame " << in;
  EXPECT_FALSE(loaded.flag("player.spotted")) << "frame " << in;
  for (int i = 0; i < 65; ++i) {
    const TraceFrame& f = run.at(in + i);
    EXPECT_EQ(f.brightness(), 2 + 2 * i)
        << "fade-in frame " << i + 1 << " (frame " << f.frame() << ")";
    EXPECT_EQ(f.pass(), pressed.pass());
  }
  const TraceFrame& after = run.at(in + 65);
  EXPECT_EQ(after.scene(), "Play") << "frame " << after.frame();
  EXPECT_EQ(after.pass(), pressed.pass());
  return in + 66;
}

// Finds the first Opening frame from `from` on and follows the text window until Play, returning
// the first Play frame, or 0 when there is none or a line too many appears.
int expectStartAndOpening(const GoldenRun& run, int from) {
  int start = run.find(
      [](const TraceFrame& f) { return f.scene() == "Opening"; }, from);
  if (start == 0) {
    ADD_FAILURE() << "no Opening scene";
    return 0;
  }
  const TraceFrame& s = run.at(start);
  EXPECT_EQ(s.list("sounds"), (std::vector<std::string>{"ok", "greeting"}));
  EXPECT_EQ(s.text("music"), "greeting");
  EXPECT_EQ(s.integer("checkpoint[0]"), s.integer("stage"));
  EXPECT_EQ(s.integer("checkpoint[1]"), s.integer("player.x") / 32);
  EXPECT_EQ(s.integer("checkpoint[2]"), s.integer("player.y") / 32);
  // The text window's lines, as [message, line] after each frame.
  const std::vector<std::pair<int, int>> lines = {{4, 0}, {4, 1}, {9, 0}};
  // Index of the line expected next; it must have reached the end of the list when Play begins.
  size_t next = 0;
  int play = 0;
  for (int n = start + 1; n <= run.last() && play == 0; ++n) {
    const TraceFrame& f = run.at(n);
    const TraceFrame& before = run.at(n - 1);
    if (f.scene() == "Play") {
      play = n;
      EXPECT_EQ(next, lines.size()) << "frame " << n;
      EXPECT_EQ(f.list("sounds"), (std::vector<std::string>{"ok", "play"}))
          << "frame " << n;
      EXPECT_EQ(f.text("music"), "play");
      EXPECT_EQ(f.timerFrames(), 0);
      EXPECT_EQ(f.integer("gameOverCount"), 0);
      break;
    }
    EXPECT_EQ(f.scene(), "Opening") << "frame " << n;
    if (f.isNull("message")) {
      // Closing the first message: `ok` and then Tsumugi's voice.
      EXPECT_EQ(f.list("sounds"), (std::vector<std::string>{"ok", "tsumugi"}))
          << "frame " << n;
      continue;
    }
    std::pair<int, int> shown = {f.integer("message[0]"),
                                 f.integer("message[1]")};
    // A line is new when the window was closed in the frame before or when its message or line
    // number changed; otherwise the same line is still showing and the frame must be silent.
    bool advanced = before.isNull("message") ||
                    shown != std::make_pair(before.integer("message[0]"),
                                            before.integer("message[1]"));
    if (advanced) {
      if (next >= lines.size()) {
        ADD_FAILURE() << "frame " << n << ": one line too many";
        return 0;
      }
      EXPECT_EQ(shown, lines[next]) << "frame " << n;
      // Only later lines of a message are tied to `select` here; the sound of a first line is left
      // to the loop over the presses below.
      if (shown.second > 0) {
        EXPECT_EQ(f.list("sounds"), std::vector<std::string>{"select"})
            << "frame " << n;
      }
      ++next;
    } else {
      EXPECT_TRUE(f.list("sounds").empty()) << "frame " << n;
    }
  }
  EXPECT_NE(play, 0) << "the opening never ended";
  // Each press of Z moves the window on once (`select` or `ok`); Z held
  // from the Start into the opening, or held on, does nothing.
  for (int n = start + 1; n <= play; ++n) {
    // Comparing the two truth values catches both a press without an answer and a sound without a
    // press. If Play was never reached, play is 0 and the loop doesn't run.
    const TraceFrame& f = run.at(n);
    EXPECT_EQ(run.pressed(n, Key::Z),
              f.contains("sounds", "select") || f.contains("sounds", "ok"))
        << "frame " << n;
  }
  return play;
}

// Follows player.fatigue, which rises by 1 in each moving frame at running speed and falls while
// she stands still. The counter holds the still frames since the last point won back and has to be
// carried from frame to frame, because the trace is only checked for its effect.
void expectStaminaRule(const GoldenRun& run) {
  int counter = 0;
  for (int n = 2; n <= run.last(); ++n) {
    const TraceFrame& before = run.at(n - 1);
    const TraceFrame& now = run.at(n);
    if (now.pass() != before.pass() && before.scene() == "GameOver" &&
        now.scene() == "Play") {
      counter = 0;  // a continue starts a fresh player
    }
    if (now.scene() == "Title") {
      counter = 0;  // and so does every new run
    }
    if (!worldMoved(before, now)) {
      continue;
    }
    const int runSpeed = rulesOf(now).runSpeed;
    const int recoveryDivider = rulesOf(now).recoveryDivider;
    int spent =
        now.integer("player.fatigue") - before.integer("player.fatigue");
    int speed = now.integer("player.speed");
    // Moving leaves the counter as it is: with a divider of 4, three still frames, a walk and one
    // more still frame win a point.
    if (now.flag("player.moving")) {
      EXPECT_EQ(spent, speed == runSpeed ? 1 : 0) << "frame " << n;
      continue;
    }
    EXPECT_NE(speed, runSpeed) << "frame " << n << ": running needs a move";
    // With nothing to win back, a still frame doesn't count towards the next point either.
    if (before.integer("player.fatigue") <= 0) {
      EXPECT_EQ(spent, 0) << "frame " << n;
      continue;
    }
    bool wins = ++counter == recoveryDivider;
    if (wins) {
      counter = 0;
    }
    EXPECT_EQ(spent, wins ? -1 : 0) << "frame " << n;
  }
}

// Recomputes each step from the script's keys on a floor without obstacles. The limits are
// inclusive and apply to the top left corner of the foot box, so the floor's right and bottom
// edges lie a box further out.
void expectOpenFloorSteps(const GoldenRun& run, int minX, int minY, int maxX,
                          int maxY) {
  // The order in which the arrow keys are handled: the last one held sets
  // the facing.
  static const Key arrows[] = {Key::Left, Key::Right, Key::Down, Key::Up};
  // Must stay in the same order as arrows, since one index reads both.
  static const char* const names[] = {"Left", "Right", "Down", "Up"};
  auto inside = [&](int x, int y) {
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
  };
  for (int n = 2; n <= run.last(); ++n) {
    const TraceFrame& before = run.at(n - 1);
    const TraceFrame& now = run.at(n);
    // Past the end of the script there are no keys to compute a step from.
    if (!worldMoved(before, now) || n > static_cast<int>(run.steps.size())) {
      continue;
    }
    const ReplayFrame& keys = run.steps[n - 1];
    const int x = before.footX(), y = before.footY();
    // The speed shown in a frame takes effect in the next one, so the step uses the value from the
    // frame before.
    const int speed = before.integer("player.speed");
    int dx = 0, dy = 0;
    const char* facing = nullptr;
    for (int i = 0; i < 4; ++i) {
      if (!keys.keys[static_cast<int>(arrows[i])]) {
        continue;
      }
      facing = names[i];
      Step d = facingStep(names[i], 1);
      // Each arrow is tried from the starting spot on its own, so opposite keys that are both free
      // cancel out while the later one still sets the facing.
      if (inside(x + d.dx * speed, y + d.dy * speed)) {
        dx += d.dx * speed;
        dy += d.dy * speed;
      } else if ((d.dx != 0 ? x : y) % 32 != 0) {
        dx += d.dx;  // creeping up flush to the wall
        dy += d.dy;
      }
    }
    // The combined step is dropped whole when its box would reach a wall.
    if (!inside(x + dx, y + dy)) {
      dx = dy = 0;
    }
    // Moving means that an arrow is held, even when a wall leaves her where she was.
    EXPECT_EQ(now.flag("player.moving"), facing != nullptr) << "frame " << n;
    if (facing != nullptr) {
      EXPECT_EQ(now.text("player.facing"), facing) << "frame " << n;
    }
    EXPECT_EQ(now.footX() - x, dx) << "frame " << n;
    EXPECT_EQ(now.footY() - y, dy) << "frame " << n;
  }
}

// The route closes on itself: 3 tiles right, 2 down, 3 left, 2 up, from (480, 896) to (576, 960)
// and back. A lap takes 10 tiles of 16 frames, 160 world frames, or 80 in Death mode and 40 in
// Extra, if nobody blocks him. Only guard 0 is held to the route; the step and sight checks cover
// every guard in the trace.
void expectSquarePatrol(const GoldenRun& run) {
  expectGuardSteps(run, 16);
  expectPatrol(run, 0, 480, 896, "rrrddllluu", 16);
  expectOpenFloorSight(run);
}
