#pragma once

extern bool musicChosenThisVisit;

bool runSoundSettings();
