// The record of the current run: scene, mode, timer, checkpoint, pause,
// event hold, debug switch and fade brightness. The entry owns the one
// RunState and hands each subsystem the part it reads or changes.
#pragma once

#include "first_stage.h"

enum class Scene {
  Title,
  Opening,
  Play,
  SchoolMap,
  GameOver,
  Result,
  BgmConfig,
  Ranking,
  NameEntry
};

enum class GameMode { Normal, Death, Extra };

constexpr int playBrightness = 130;
constexpr int penaltyFrames = 600;
constexpr int noContinueBonusSeconds = 30;

struct RunTimer {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int frames = 0;
};

struct Checkpoint {
  int stageNumber = firstStage.stageNumber;
  int column = firstStage.column;
  int row = firstStage.row;
};

struct RunState {
  Scene scene = Scene::Title;
  GameMode gameMode = GameMode::Normal;
  RunTimer timer;
  bool timerStopped = false;
  int gameOverCount = 0;
  bool paused = false;
  bool eventHold = false;
  Checkpoint checkpoint{};
  int openingStep = 0;
  bool debugMode = false;
  int brightness = playBrightness;
  int fadeStep = 0;
  bool quit = false;  // Exit chosen on the title menu
};

// One frame of the run timer with its carries (frames, seconds, minutes
// into hours).
void advanceRunTimer(RunTimer& timer);

// The draw brightness as a grey level on all three components.
void setDrawBrightness(int level);

const char* sceneName(Scene scene);
const char* gameModeName(GameMode mode);
