#include "tool_fixture.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

std::string walledMap(int width, int height) {
  std::string map;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      bool wall = r == 0 || c == 0 || r == height - 1 || c == width - 1;
      map += wall ? "1" : "2";
      map += c + 1 < width ? "," : "\n";
    }
  }
  return map;
}

void writeMinimalGame(const ScratchDir& dir) {
  dir.write("GameData\\EventData\\_FlagDeclaration.csv",
            "name,meaning\r\nonst,x\r\nzonst,x\r\nzfacest,x\r\nDflg,x\r\n"
            "gameclear,x\r\nhoudaiflg,x\r\nnoteflg,x\r\nNazoNflg,x\r\n"
            "NazoDflg,x\r\n");
  // Chip 0 free, 1 wall, 2 floor.
  dir.write("GameData\\MapData\\AtariData.csv", "0,1,0,\n");
  const char* stems[] = {"beta_stage",   "betakyousitu_stage",
                         "kyousitu1",    "kyousitu2",
                         "kyousitu3",    "kyousitu4",
                         "shokuinsitu",  "stagef2p",
                         "stagef3p",     "okuzyou",
                         "afterokuzyou", "stagef1",
                         "stagef2",      "stagef3"};
  for (const char* stem : stems) {
    dir.write(std::string("GameData\\MapData\\") + stem + ".csv",
              walledMap(5, 5));
  }
  dir.write("GameData\\MapData\\stagef1p.csv", walledMap(30, 40));
  const char* events[] = {
      "beta",         "betakyousitu", "kyousitu1",   "kyousitu2",
      "kyousitu3",    "kyousitu4",    "shokuinsitu", "aftershokuinsitu",
      "stagef1p",     "stagef2p",     "stagef3p",    "okuzyou",
      "afterokuzyou", "stagef1",      "stagef2",     "stagef3"};
  for (const char* stem : events) {
    dir.write(std::string("GameData\\EventData\\") + stem + "_event.csv",
              "column,row,mode,conditions,commands\r\n");
  }
  const char* guards[] = {
      "dificultbeta",     "kyousitu1", "kyousitu2", "kyousitu4", "shokuinsitu",
      "aftershokuinsitu", "stagef1p",  "stagef2p",  "stagef3p",  "okuzyou",
      "afterokuzyou",     "stagef1",   "stagef2",   "stagef3"};
  for (const char* stem : guards) {
    dir.write(std::string("GameData\\EnemyData\\") + stem + "_enemy.txt", "");
  }
  dir.write("Data\\.keep", "");
}

RunResult runCommand(const std::string& command) {
  RunResult result;
  std::string errPath = "tool-stderr.txt";
  std::FILE* pipe = popen((command + " 2>" + errPath).c_str(), "r");
  if (pipe == nullptr) {
    result.status = -1;
    return result;
  }
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    result.out.append(buffer, n);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = readFile(errPath);
  return result;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
