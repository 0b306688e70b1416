// nightescape-check: reads everything the game reads and reports every
// problem as file:line:column: error|warning: what.
//
//   nightescape-check [--render OUTDIR] [DIR]
#include <cstdio>
#include <filesystem>
#include <string>

#include "data_check.h"
#include "platform.h"
#include "stage_render.h"

namespace fs = std::filesystem;

namespace {

// Status 2 marks a run that could not start, apart from the 1 that main returns for errors in the
// data.
int usage(const std::string& what) {
  std::fprintf(stderr,
               "nightescape-check: %s\n"
               "usage: nightescape-check [--render OUTDIR] [DIR]\n",
               what.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = ".";
  std::string renderDir;
  bool dirGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // With --render as the last word there is no OUTDIR to take, so it falls through to the next
    // branch and is reported as incomplete.
    if (arg == "--render" && i + 1 < argc) {
      // Made absolute before the working folder changes below; a relative OUTDIR would otherwise
      // end up inside DIR.
      renderDir = fs::absolute(argv[++i]).string();
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown or incomplete option '" + arg + "'");
    } else if (!dirGiven) {
      dir = arg;
      dirGiven = true;
    } else {
      return usage("more than one DIR");
    }
  }
  std::error_code ec;
  // The data is opened by relative paths such as GameData\MapChip, so the game's folder has to be
  // the working folder before anything is read.
  fs::current_path(dir, ec);
  if (ec) {
    return usage("cannot enter " + dir);
  }
  if (!renderDir.empty()) {
    fs::create_directories(renderDir, ec);
    if (ec) {
      return usage("cannot make " + renderDir);
    }
  }
  SysSetHeadless(true);
  if (SysInit() != 0) {
    return usage("cannot start the platform");
  }
  static DataCheck check;
  checkGameData(check);
  for (const Finding& f : check.findings) {
    std::printf("%s\n", f.text().c_str());
  }
  if (!check.fairnessPlayed) {
    std::printf(
        "the school is played for fairness once every file reads without an "
        "error\n");
  }
  for (const std::string& note : check.notes) {
    std::printf("%s\n", note.c_str());
  }
  // Without --render this counts as done, so only the errors decide the exit status.
  bool rendered = renderDir.empty() || renderStages(check, renderDir);
  int errors = errorCount(check);
  // Whatever is not an error is a warning: 5 findings with 2 errors print "2 errors, 3 warnings".
  std::printf("%d error%s, %zu warning%s\n", errors, errors == 1 ? "" : "s",
              check.findings.size() - errors,
              check.findings.size() - errors == 1 ? "" : "s");
  SysEnd();
  // Warnings alone still give 0.
  return errors > 0 || !rendered ? 1 : 0;
}
