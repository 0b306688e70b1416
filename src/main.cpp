/*
 * Hands control to runGame and returns its result as exit code.
 */
#include "game.h"

int main() { return runGame(); }
