/*
 * Writes small guard files, loads them through loadGuardFile and checks the roster or the reported
 * error position. A text line stands for one guard: column, row, facing, frames per tile, then
 * route steps separated by slashes. The fixture shares one roster, one map with a known scroll and
 * a scratch directory between its helpers. Its load helper empties the records before reading, so
 * several cases can run one after another in a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fatal_of.h"
#include "guard_record.h"
#include "headless_fixture.h"
#include "stage_map.h"

namespace {

const char* const guardPath = "GameData\\EnemyData\\test_enemy.txt";

class GuardFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    map->scrollX = 10;
    map->scrollY = 20;
    for (GuardRecord& g : roster.guards) {
      resetGuard(g, false);
    }
  }
  // Resets the whole roster first, since a shorter file would otherwise be counted together with
  // guards left active by the load before it.
  void load(const std::string& bytes) {
    for (GuardRecord& g : roster.guards) {
      resetGuard(g, false);
    }
    dir.write(guardPath, bytes);
    loadGuardFile(guardPath, roster, *map);
  }
  int activeCount() const {
    int n = 0;
    for (const GuardRecord& g : roster.guards) {
      n += g.active ? 1 : 0;
    }
    return n;
  }

  ScratchDir dir;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  GuardRoster roster;
};

// The route as the numbers of its codes, as the guard data writes them.
std::vector<int> routeNumbers(const GuardRecord& g) {
  std::vector<int> numbers;
  for (RouteCode code : g.route) {
    numbers.push_back(static_cast<int>(code));
  }
  return numbers;
}

std::vector<int> repeat(int code, int times) {
  return std::vector<int>(times, code);
}
// Takes its left operand by value, so the append changes only a copy. Argument-dependent lookup
// would search just namespace std, so callers must stand where this namespace's names are visible.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GuardFileTest, ReadsRouteSteps) {
  struct Case {
    const char* line;
    // Walk codes are 0 to 3 and face codes 4 to 7, both in the order up, down, left, right; 8 is
    // stand. A count repeats the code, while a count of 0 turns a walking letter into one face
    // code: d3/r2/u0/.4 gives three 1s, two 3s, one 4 and four 8s. A stand with count 0 adds
    // nothing.
    std::vector<int> route;
  } cases[] = {
      {"0,0,U,1,l0", {6}},
      {"12,5,D,8,d3/r2/u0/.4", {1, 1, 1, 3, 3, 4, 8, 8, 8, 8}},
      {"1,1,R,4,r12/u0", repeat(3, 12) + std::vector<int>{4}},
      {"1,1,R,4,r10", repeat(3, 10)},
      {"1,1,R,4,.0/d1", {1}},
      {"1,1,R,4,.3", {8, 8, 8}},
      {"1,1,R,4,u0/d0/l0/r0", {4, 5, 6, 7}},
      {"1,1,R,4,l/u1", {0}},  // a letter directly followed by a slash
      {"1,1,R,4,u2\r\n", {0, 0}},
      {"1,1,R,4,u0\r\n", {4}},
  };
  for (const Case& c : cases) {
    load(c.line);
    EXPECT_EQ(routeNumbers(roster.guards[0]), c.route) << c.line;
    EXPECT_EQ(activeCount(), 1) << c.line;
  }
}

TEST_F(GuardFileTest, PlacesGuardsFromTheScroll) {
  // Mixes a bare line feed, a carriage return with line feed, and a last line with no ending; all
  // three must yield a guard.
  load("12,5,D,8,d3\n0,0,U,1,l0\r\n3,4,L,32,r1");
  EXPECT_EQ(activeCount(), 3);
  const GuardRecord& first = roster.guards[0];
  EXPECT_EQ(first.footX, 384);
  EXPECT_EQ(first.footY, 160);
  // Foot box 12 * 32 = 384 plus scroll 10 gives 394; vertically 5 * 32 = 160, plus scroll 20, less
  // 33, gives 147.
  EXPECT_EQ(first.anchorX, 394);
  EXPECT_EQ(first.anchorY, 147);
  EXPECT_EQ(first.facing, Direction::Down);
  EXPECT_EQ(first.framesPerTile, 8);
  EXPECT_EQ(roster.guards[1].facing, Direction::Up);
  EXPECT_EQ(roster.guards[2].facing, Direction::Left);
  EXPECT_EQ(roster.guards[2].framesPerTile, 32);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(roster.guards[i].slot, i);
    EXPECT_EQ(roster.guards[i].routeTicks, 1);
    EXPECT_EQ(roster.guards[i].routeCursor, 0);
  }
  load("1,1,R,2,r1\n");
  EXPECT_EQ(activeCount(), 1) << "a final line feed opens no guard";
  load("");
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(GuardFileTest, RejectsMalformedFiles) {
  std::string eleven;
  for (int i = 0; i < 11; ++i) {
    eleven += "1,1,U,1,u1\n";
  }
  // One line is 11 characters with its line feed, so cutting 11 leaves exactly ten guards, the
  // most a file may hold.
  std::string ten = eleven.substr(0, eleven.size() - 11);
  load(ten);
  EXPECT_EQ(activeCount(), 10);
  // The largest accepted values: cell 199 on both axes and 65536 route codes. The table below goes
  // one past each.
  load("199,199,U,1,u65536\n");
  EXPECT_EQ(roster.guards[0].route.size(), 65536u);
  struct Case {
    const char* name;
    std::string bytes;
    int line;
    // Counted from 1. An oversized number is reported at the character after its digits: in 200,1
    // that is the comma, column 4. A line that ends early reports one past its last character, so
    // 1,1,U gives 6.
    int column;
  } cases[] = {
      {"letter in a number", "1,a,U,1,u1\n", 1, 3},
      {"unknown facing", "1,1,X,1,u1\n", 1, 5},
      {"facing not followed by comma", "1,1,UD,1,u1\n", 1, 6},
      {"speed 3", "1,1,U,3,u1\n", 1, 8},
      {"speed 0", "1,1,U,0,u1\n", 1, 8},
      {"route letter without a count", "1,1,U,1,ux\n", 1, 10},
      {"eleven guards", eleven, 11, 1},
      {"ten-digit number", "0000000001,1,U,1,u1\n", 1, 10},
      {"column beyond the grid", "200,1,U,1,u1\n", 1, 4},
      {"row beyond the grid", "1,999999999,U,1,u1\n", 1, 12},
      {"route beyond its limit", "1,1,U,1,u65536/d1\n", 1, 18},
      {"face step beyond the limit", "1,1,U,1,l65536/u0/u0/u0\n", 1, 17},
      {"empty route", "1,1,U,1,\n", 1, 9},
      {"route of face-nothing steps", "1,1,U,1,.0\n", 1, 11},
      {"line cut short", "1,1,U", 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FatalDataError e = fatalOf([&] { load(c.bytes); });
    EXPECT_NE(e.file.find("test_enemy.txt"), std::string::npos);
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.column, c.column);
  }
  FatalDataError missing = fatalOf(
      [this] { loadGuardFile("GameData\\EnemyData\\none.txt", roster, *map); });
  EXPECT_EQ(missing.what, "cannot open file");
  EXPECT_EQ(missing.file, "GameData/EnemyData/none.txt");
  // A file that cannot be opened has no position, hence line and column 0.
  EXPECT_EQ(missing.line, 0);
  EXPECT_EQ(missing.column, 0);
}

TEST_F(GuardFileTest, ResetEmptiesARecord) {
  load("3,4,L,8,l2/u1");
  GuardRecord& g = roster.guards[0];
  // Dirties fields that loading leaves at their defaults, so the checks below can tell a real
  // reset from untouched values.
  g.routeCursor = 2;
  g.animStep = 3;
  g.animTicks = 5;
  g.animCell = 2;
  g.walking = true;
  g.sightLength = 120;
  resetGuard(g, false);
  EXPECT_FALSE(g.active);
  EXPECT_TRUE(g.route.empty());
  EXPECT_EQ(g.facing, Direction::Down);
  EXPECT_EQ(g.routeCursor, 0);
  EXPECT_EQ(g.routeTicks, 1);
  EXPECT_EQ(g.framesPerTile, 1);
  EXPECT_EQ(g.animStep, 0);
  EXPECT_EQ(g.animTicks, 0);
  EXPECT_EQ(g.animCell, 0);
  EXPECT_FALSE(g.walking);
  EXPECT_EQ(g.anchorX, 0);
  EXPECT_EQ(g.anchorY, 0);
  EXPECT_EQ(g.animPeriod, 14);
  EXPECT_EQ(g.sightLength, 90.0);
  EXPECT_NEAR(g.sightAngle, 1.4279966607, 1e-10);
  EXPECT_FALSE(g.sprite.visible);
  EXPECT_EQ(g.footX, 96) << "the foot box is left for the next load";
}

}  // namespace
