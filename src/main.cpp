/*
 * Turns the command line into one action: with no arguments the game runs and its result becomes
 * the exit status, otherwise the first argument picks an option that is honoured only with its
 * exact argument count.
 */
#include <cstdio>
#include <string>

#include "game.h"
#include "platform.h"

namespace {

const char* const usage =
    "usage: nightescape [--help | --version | --show-error TEXT]\n"
    "Plays the game in the current folder: it reads GameData there and\n"
    "writes its rankings to Data. An installed game is started by its\n"
    "launcher, which sets that folder up (nightescape --help there).\n"
    "  --help             this text\n"
    "  --version          the version\n"
    "  --show-error TEXT  show TEXT in a message box and end (the launcher\n"
    "                     shows its own failures so)\n";

int refuse(const std::string& why) {
  std::fprintf(stderr, "nightescape: %s\n%s", why.c_str(), usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    return runGame();
  }
  const std::string option = argv[1];
  if (option == "--help" && argc == 2) {
    std::fputs(usage, stdout);
    return 0;
  }
  if (option == "--version" && argc == 2) {
    std::printf("nightescape %s\n", NIGHTESCAPE_VERSION);
    return 0;
  }
  if (option == "--show-error" && argc == 3) {
    return SysShowErrorBox(argv[2]) ? 0 : 1;
  }
  // Reached by a known option only when its argument count was wrong, such as --show-error without
  // TEXT, so the message can tell that from an unknown option; both end with status 2.
  if (option == "--help" || option == "--version" || option == "--show-error") {
    return refuse("wrong arguments to " + option);
  }
  return refuse("unknown option '" + option + "'");
}
