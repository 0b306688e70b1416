#pragma once

bool playCannonSequence();
bool playExplosion();
// Back to the state of a fresh process (tests).
void resetCannonSequence();
