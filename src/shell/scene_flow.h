// The scene machine: one step of the active scene per frame.
#pragma once

struct GameObjects;

// Runs the step of game.run.scene once; may switch the scene for the next
// frame, run fades that present frames of their own, or set game.run.quit.
void sceneStep(GameObjects& game);

// The scenes one by one, for tests that drive a single scene.
void titleScene(GameObjects& game);
void openingScene(GameObjects& game);
void playScene(GameObjects& game);
void schoolMapScene(GameObjects& game);
void gameOverScene(GameObjects& game);
void resultScene(GameObjects& game);
void bgmConfigScene(GameObjects& game);
void rankingScene(GameObjects& game);
void nameEntryScene(GameObjects& game);

// Back to the title after a run: the title music of the mode, a fresh timer
// and title menu, the flags declared anew, and the heroine on the first
// stage's entry tile.
void resetRun(GameObjects& game);

// The player's foot box corner as a tile, kept by the continue.
void setCheckpointHere(GameObjects& game);
