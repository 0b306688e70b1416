#include "ranking_records.h"

#include "ranking_table.h"
#include "result_screen.h"

std::string enteredName;
int resultStep = 0;
int resultFrame = 0;
int resultImage = -1;
int rankinImage = -1;

void resetRankingRecords() {
  enteredName.clear();
  resultStep = 0;
  resultFrame = 0;
  resultImage = -1;
  rankinImage = -1;
}
