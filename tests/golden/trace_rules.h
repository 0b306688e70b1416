// The rules a trace must follow whatever the scenario, and the sequences
// (fades, the opening, the continue) several scenarios share: each checks
// the trace frame by frame and names the frame that breaks the rule.
#pragma once

#include "golden_run.h"

// Checks that hold on every trace.

// The run timer: one frame per play step that starts with no message open,
// none otherwise; frames inside one pass (fades) show the same timer;
// frames, seconds and minutes carry at 60.
void expectTimerRule(const GoldenRun& run);

// Every frame in which the world moved, each guard moved by exactly
// 32 / framesPerTile pixels toward its facing when walking, and not at all
// when standing; framesPerTile is the guard file's in Normal mode, 8 in
// Death and 4 in Extra.
void expectGuardSteps(const GoldenRun& run, int normalFramesPerTile);

// A guard on open floor plays its route from its start tile code by code,
// each for framesPerTile world frames, starting again from the start at
// every stage load (a new run, a continue). A step whose box would touch
// the heroine's is not made, and not made up later: the route's time runs
// on. `route` holds one letter per code: l r u d walk, L R U D turn,
// . stand.
void expectPatrol(const GoldenRun& run, int guard, int startX, int startY,
                  const std::string& route, int normalFramesPerTile);

// On open floor (no wall between a guard and the heroine) the heroine is
// spotted in exactly the frames in which a corner of her foot box lies
// within the sight length of a guard's eye (90, 120 in Death, 96 in Extra)
// and within the half cone.
void expectOpenFloorSight(const GoldenRun& run);

// The square patrol of the patrol and clear fixtures (their guard files'
// 15,28,D,16,r3/d2/l3/u2): his steps at 16 frames a tile, his route from
// (480, 896) and his sight on their open floor.
void expectSquarePatrol(const GoldenRun& run);

// The distance from the guard's eye to the nearest corner of her foot box
// that lies within the half cone; infinity when none does.
double nearestCornerInCone(const TraceFrame& frame, int guard);

// The game-over fades of a capture in frame `capture`: 65 frames fading out
// from 130 in steps of 2 (128 .. 2, 0) with no music after `detected`,
// then 65 frames fading in (2 .. 130) with the game-over music, all inside
// the capture's pass; the GameOver scene follows. Returns the frame after.
int expectGameOverFades(const GoldenRun& run, int capture);

// The continue pressed in frame `press` (Z held in GameOver): 65 frames out
// over the game-over picture, the checkpoint's stage loaded with the heroine
// on its tile and half (or, in Extra, full) stamina, 65 frames in over the
// world, then Play. Returns the frame after.
int expectContinueFades(const GoldenRun& run, int press, int fatigue);

// Title, Start and the two opening messages of the common fixture (two
// lines, then one): Start plays `ok` and the greeting and sets the
// checkpoint under the heroine; each Z shows the next line with `select`;
// closing the first message plays `tsumugi`; closing the second starts
// Play with the stage music, the timer at 0. Returns the first Play frame.
int expectStartAndOpening(const GoldenRun& run, int from = 1);

// Stamina, every frame the world moved: a frame that decides to run
// (speed becomes the running speed, 5 or 9 in Extra) costs one point;
// walking costs and wins nothing; standing still wins one point every four
// still frames (every frame in Extra), counted across the frames of a run.
void expectStaminaRule(const GoldenRun& run);

// Inside a walled rectangle of open floor (foot box corners from
// (minX, minY) to (maxX, maxY)), every arrow key the script holds adds a
// step of the speed decided in the frame before, or a one-pixel creep when
// a full step would reach the wall, or nothing when she stands flush;
// opposite keys cancel, the last key handled (Left, Right, Down, Up) sets
// the facing, and a combined step that would reach a wall is dropped.
void expectOpenFloorSteps(const GoldenRun& run, int minX, int minY, int maxX,
                          int maxY);
