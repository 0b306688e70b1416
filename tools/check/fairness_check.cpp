#include "fairness_check.h"

#include "fairness_parts.h"

void checkFairness(DataCheck& check) {
  std::vector<Arrival> arrivals = collectArrivals(check);
  checkArrivalSight(check, arrivals);
  checkZFaces(check);
  checkWaysOn(check, arrivals);
}
