#pragma once

struct RankingTable;

extern int resultStep;
extern int resultFrame;
extern int resultImage;  // リザルト画面.png
extern int rankinImage;  // rankin.png

void addClearPenalty();
void takeNoContinueBonus();
int clearTime();
int drawResult(int hours, int minutes, int seconds, const RankingTable& table);
