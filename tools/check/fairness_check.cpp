/*
 * Plays the story in all three modes and collects the arrivals first, because the sight and way
 * rules that follow take both as input.
 */
#include "fairness_check.h"

#include "fairness_parts.h"

void checkFairness(DataCheck& check) {
  static Stories stories;
  for (int m = 0; m < 3; ++m) {
    stories.byMode[m] = playStory(check, playModes[m].mode);
  }
  std::vector<Arrival> arrivals = collectArrivals(check);
  checkArrivalSight(check, arrivals, stories);
  checkZFaces(check);
  checkZObjectFaces(check);
  checkGuardMeetings(check);
  checkWaysOn(check, arrivals, stories);
  checkUnseenWaysOut(check, arrivals, stories);
  checkWayWindows(check, arrivals, stories);
}
