/*
 * Reads the game's data through the game's own readers and gathers what is wrong with it as
 * findings in one DataCheck. Fatal reader errors arrive as a thrown Stop, which readOrReport turns
 * into a finding and a false result; the later checks look at those results before they touch the
 * data. The order matters: flags and chip sheet come first, then the stages, then the messages,
 * and only then the events and guards that refer to them. The play for fairness comes last and
 * needs every file to have been read.
 */
#include "data_check.h"

#include <cstdio>
#include <set>
#include <stdexcept>

#include "byte_marks.h"
#include "event_tiles.h"
#include "fairness_check.h"
#include "ignored_data.h"
#include "media_files.h"
#include "message_table.h"
#include "message_text.h"
#include "picture_sizes.h"
#include "platform.h"
#include "run_state.h"
#include "script_state.h"
#include "silent_reads.h"

namespace {

// The game's readers stop at the first fatal data error; the checker turns
// each into a finding and reads on with the next file.
struct Stop : std::runtime_error {
  // Kept whole, since the exception's own text no longer has file, line and column apart.
  FatalDataError error;
  explicit Stop(const FatalDataError& e)
      : std::runtime_error(e.message()), error(e) {}
};

// True means the reader came to its end. After a false, the target may be half filled, so callers
// keep the answer and test it before using the data. Exceptions other than Stop pass through.
template <typename Read>
bool readOrReport(DataCheck& check, Read read) {
  try {
    read();
    return true;
  } catch (const Stop& stop) {
    check.findings.push_back({stop.error.file, stop.error.line,
                              stop.error.column, true, stop.error.what});
    return false;
  }
}

void report(DataCheck& check, const std::string& file, int line, int column,
            bool error, const std::string& what) {
  check.findings.push_back({file, line, column, error, what});
}

// Files and guard lines are named as a whole: column 1.
void report(DataCheck& check, const std::string& file, int line, bool error,
            const std::string& what) {
  report(check, file, line, 1, error, what);
}

// A file as a whole, at line 0 and column 0 as the readers' "cannot open
// file", named as the player sees it in the folder.
void reportFile(DataCheck& check, const std::string& path, bool error,
                const std::string& what) {
  report(check, FileNativePath(path), 0, 0, error, what);
}

std::string tileText(int column, int row) {
  // Two 32-bit numbers take at most 11 characters each; with brackets, comma, space and the
  // closing zero that makes 27 of the 32.
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d)", column, row);
  return text;
}

// A file the game cannot open at all is missing (a warning: the game runs
// on without it); one it opens and refuses is an error.
void checkMediaFile(DataCheck& check, const std::string& path,
                    const std::string& problem, const char* missing,
                    const char* unused) {
  // The distinction hangs on this exact wording of the platform's answer: were it reworded,
  // missing files would turn from warnings into errors. An empty answer means no problem.
  if (problem == "cannot open file") {
    reportFile(check, path, false, missing);
  } else if (!problem.empty()) {
    reportFile(check, path, true, problem + unused);
  }
}

void checkMediaFiles(DataCheck& check) {
  for (const PictureFile& picture : pictureFiles) {
    checkMediaFile(check, picture.path, GfxFileProblem(picture.path),
                   "missing picture: it will not be drawn",
                   ": it will not be drawn");
  }
  for (const SoundFile& sound : soundFiles) {
    std::string path = soundPath(sound);
    checkMediaFile(check, path, SndFileProblem(path),
                   "missing sound: it will not be heard",
                   ": it will not be heard");
  }
}

// Lines of a message file (only CR LF ends a line); warns about what the
// game cuts. Returns whether the message has any line at all.
bool checkMessageFile(DataCheck& check, const char* path) {
  DataFile file(path);
  if (!file.isOpen()) {
    reportFile(check, path, false,
               "missing message file: the message is empty");
    return false;
  }
  std::string bytes;
  // 255 is the readers' end of file, so a byte 0xFF inside the file ends the message here just as
  // it does in the game.
  for (int c = FileGetc(file.handle()); c != 255; c = FileGetc(file.handle())) {
    bytes += static_cast<char>(c);
  }
  const std::string where = FileNativePath(path);
  int line = 0;
  for (size_t start = 0; start < bytes.size(); ++line) {
    size_t end = bytes.find("\r\n", start);
    // The last line may lack its CR LF and then runs to the end of the bytes. The start set below
    // lands past the end and stops the loop.
    if (end == std::string::npos) {
      end = bytes.size();
    }
    // Two bytes go to portrait and layout: a line of 12 bytes has 10 of text. An empty line gives
    // -2, which never exceeds the limit.
    int text = static_cast<int>(end - start) - 2;
    // The portrait and layout bytes come first; the first text byte cut
    // stands after them and the kept text.
    if (text > messageTextLimit) {
      report(check, where, line + 1, 2 + messageTextLimit + 1, false,
             "line of " + std::to_string(text) +
                 " text bytes: the game keeps the first " +
                 std::to_string(messageTextLimit));
    }
    // The line counter starts at 0, so equality meets the first line too many, and the warning is
    // given once per file however many follow.
    if (line == messageLines) {
      report(check, where, line + 1, false,
             "more than " + std::to_string(messageLines) +
                 " lines: the game keeps the first " +
                 std::to_string(messageLines));
    }
    start = end + 2;
  }
  return !bytes.empty();
}

void checkMessages(DataCheck& check, bool present[messageSlots]) {
  // Message numbers start at 1. Slot 0 keeps the false it was initialised with, and checkCommands
  // passes over text 0 before it looks here.
  for (int m = 1; m <= messageFileCount; ++m) {
    present[m] = checkMessageFile(check, messageFile(m));
  }
}

bool declared(const DataCheck& check, const std::string& name) {
  return check.flags.flags.count(name) != 0;
}

void checkEventFlags(DataCheck& check, const EventRecord& e) {
  // Without the declarations every flag would look undeclared and bury the one real error, already
  // reported.
  if (!check.flagsRead) {
    return;
  }
  for (const Condition& c : e.conditions) {
    if (!declared(check, c.flag)) {
      report(check, e.file, e.line, true,
             "condition names the undeclared flag '" + c.flag + "'");
    }
  }
  // A word the event reader does not know as a command ends up among the flag settings, so a
  // mistyped command shows up here.
  for (const auto& [name, value] : e.flagSettings) {
    if (!declared(check, name)) {
      report(check, e.file, e.line, true,
             "unknown command '" + name +
                 "': neither a command nor a declared flag");
    }
  }
}

void checkEntryTile(DataCheck& check, const EventRecord& e, int column, int row,
                    int stage) {
  const CheckedStage& target = check.stages[stage];
  if (!target.mapRead) {
    return;
  }
  const StageMap& map = *target.map;
  std::string where =
      std::string(StageTable[stage].name) + " " + tileText(column, row);
  // The bounds are tested first, so that blocksStep is asked only about tiles inside the map.
  if (column < 0 || row < 0 || column >= map.widthTiles ||
      row >= map.heightTiles) {
    report(check, e.file, e.line, true,
           "mapch entry tile " + where + " lies outside its map");
  } else if (blocksStep(map, column, row)) {
    report(check, e.file, e.line, true,
           "mapch entry tile " + where + " blocks a step");
  }
}

void checkCommands(DataCheck& check, const EventRecord& e, int stage,
                   const bool messagePresent[messageSlots]) {
  forEachCommand(e, [&](CommandKind kind, const std::vector<int>& args) {
    if (kind == CommandKind::Mapch) {
      if (args.size() < 3) {
        report(check, e.file, e.line, true,
               "mapch needs column / row / map id");
      } else if (args[2] < 0 || args[2] >= stageCount) {
        report(check, e.file, e.line, true,
               "mapch map id " + std::to_string(args[2]) + " is outside 0-" +
                   std::to_string(stageCount - 1));
      } else if (stageOfMapId(args[2]) >= 0) {
        checkEntryTile(check, e, args[0], args[1], stageOfMapId(args[2]));
      }
    } else if (kind == CommandKind::Fadein && !args.empty() &&
               (args[0] < 1 || args[0] > playBrightness)) {
      report(check, e.file, e.line, true,
             "fadein divisor " + std::to_string(args[0]) + " is outside 1-" +
                 std::to_string(playBrightness));
    } else if (kind == CommandKind::Text && !args.empty() && args[0] != 0) {
      int m = args[0];
      // The range test must stand before the lookup, as the number comes straight from the event
      // file and indexes the array.
      if (m < 0 || m >= messageSlots) {
        report(check, e.file, e.line, false,
               "text " + std::to_string(m) + " names no message slot");
      } else if (!messagePresent[m]) {
        report(check, e.file, e.line, false,
               "text " + std::to_string(m) + " names an empty message");
      }
    } else if (kind == CommandKind::Okuzyouevent && stage != rooftopStage &&
               StageTable[stage].floor != 0) {
      // The test stages (floor 0) may show it: they demonstrate every
      // command.
      report(check, e.file, e.line, false,
             std::string("okuzyouevent outside the rooftop stage ") +
                 StageTable[rooftopStage].name);
    }
  });
}

// The map is read before the guards because loadGuardFile is handed it. Layers and guard records
// are reset first, so that a refused or absent file does not leave them unset.
void readStage(DataCheck& check, int s) {
  CheckedStage& stage = check.stages[s];
  const StageRow& row = StageTable[s];
  clearLayers(*stage.map);
  stage.mapRead =
      readOrReport(check, [&] { readMapFile(*stage.map, row.mapFile); });
  stage.eventsRead =
      readOrReport(check, [&] { loadEventFile(row.eventFile, stage.events); });
  for (GuardRecord& g : stage.guards.guards) {
    resetGuard(g, false);
  }
  // A stage may have no guard file at all; everyFileRead makes the same exception.
  if (row.guardFile != nullptr) {
    stage.guardsRead = readOrReport(
        check, [&] { loadGuardFile(row.guardFile, stage.guards, *stage.map); });
  }
  // Each map carries its own copy of the chip pictures and collision table, so the shared sheet
  // has to be loaded before the first stage is read.
  std::copy(std::begin(check.sheet->chipImages),
            std::end(check.sheet->chipImages), stage.map->chipImages);
  std::copy(std::begin(check.sheet->AtariData),
            std::end(check.sheet->AtariData), stage.map->AtariData);
}

void checkGuardStarts(DataCheck& check, int s) {
  const CheckedStage& stage = check.stages[s];
  if (!stage.guardsRead || !stage.mapRead) {
    return;
  }
  for (const GuardRecord& g : stage.guards.guards) {
    if (!g.active) {
      continue;
    }
    // Whole-number division turns pixels into tiles: a foot at 2 * tileSize + 5 stands in column
    // 2.
    int column = g.footX / tileSize;
    int row = g.footY / tileSize;
    std::string where = tileText(column, row);
    if (column >= stage.map->widthTiles || row >= stage.map->heightTiles) {
      report(check, FileNativePath(StageTable[s].guardFile), g.slot + 1, true,
             "guard starts outside its map at " + where);
    } else if (blocksMove(*stage.map, column, row)) {
      report(check, FileNativePath(StageTable[s].guardFile), g.slot + 1, true,
             "guard starts on a blocking tile at " + where);
    }
  }
}

void checkChipPictures(DataCheck& check, const StageMap& sheet) {
  // A set over all stages and layers, so that a chip used a thousand times is drawn and reported
  // once.
  std::set<int> used;
  for (const CheckedStage& stage : check.stages) {
    if (!stage.mapRead) {
      continue;
    }
    for (int i = 0; i < mapLimit * mapLimit; ++i) {
      used.insert(stage.map->baseLayer[i]);
      used.insert(stage.map->objectLayer[i]);
      used.insert(stage.map->topLayer[i]);
    }
  }
  used.erase(0);
  // A chip whose cell leaves the magenta backdrop untouched has no picture.
  const Colour backdrop = 0xff00ff;
  for (int chip : used) {
    // The chip is drawn alone in the corner over magenta, with blending and brightness set so that
    // nothing left from earlier drawing alters it. The first pixel that differs settles the
    // matter; a chip entirely of that magenta would count as having no picture.
    GfxSetClearColour(255, 0, 255);
    GfxClear();
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
    GfxDrawStretched(0, 0, tileSize, tileSize, sheet.chipImages[chip], true);
    bool drawn = false;
    for (int y = 0; y < tileSize && !drawn; ++y) {
      for (int x = 0; x < tileSize && !drawn; ++x) {
        drawn = GfxReadPixel(x, y) != backdrop;
      }
    }
    if (!drawn) {
      reportFile(
          check, "GameData\\MapChip\\dhfiu.png", false,
          "chip " + std::to_string(chip) + " is used but has no picture");
    }
  }
  // Back to black, or later drawing, such as the rendered stages, would clear to magenta.
  GfxSetClearColour(0, 0, 0);
}

}  // namespace

std::string Finding::text() const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) +
         ": " + (error ? "error" : "warning") + ": " + what;
}

void checkGameData(DataCheck& check) {
  // Must be in place before the first read. A Stop is caught only in readOrReport, so each reader
  // that can refuse a file has to be called through it.
  SysSetFatalHandler([](const FatalDataError& e) { throw Stop(e); });
  // The flag loader also takes an event table and a running script; these empty ones stand in,
  // since no stage is loaded yet.
  EventTable scratch;
  RunningScript noScript;
  check.flagsRead = readOrReport(
      check, [&] { loadFlagDeclarations(scratch, check.flags, noScript); });
  check.atariRead =
      readOrReport(check, [&] { loadChipSheetOnce(*check.sheet); });
  for (int s = 0; s < stageCount; ++s) {
    readStage(check, s);
  }
  // Filled completely before the events are checked, since any stage may show any message.
  bool messagePresent[messageSlots] = {};
  checkMessages(check, messagePresent);
  for (int s = 0; s < stageCount; ++s) {
    // A file the game refuses gives the game's message and nothing more.
    if (check.stages[s].eventsRead) {
      for (const EventRecord& e : check.stages[s].events.events) {
        checkEventFlags(check, e);
        checkCommands(check, e, s, messagePresent);
      }
    }
    checkGuardStarts(check, s);
  }
  checkMediaFiles(check);
  checkPictureSizes(check);
  checkSilentReads(check);
  checkByteMarks(check);
  checkIgnoredData(check);
  checkMessageText(check);
  checkEventTiles(check);
  checkChipPictures(check, *check.sheet);
  // The rules play the school as a whole, which the game never reaches past
  // a refused file: played with one, they would only find its echoes.
  check.fairnessPlayed = everyFileRead(check);
  if (check.fairnessPlayed) {
    checkFairness(check);
  }
  // The throwing handler is taken out again, as nothing after this function catches a Stop.
  SysSetFatalHandler(nullptr);
}

bool everyFileRead(const DataCheck& check) {
  bool read = check.flagsRead && check.atariRead;
  for (int s = 0; s < stageCount; ++s) {
    const CheckedStage& stage = check.stages[s];
    // A stage without a guard file passes; one whose guard file was refused makes the whole answer
    // false.
    read = read && stage.mapRead && stage.eventsRead &&
           (stage.guardsRead || StageTable[s].guardFile == nullptr);
  }
  return read;
}

int errorCount(const DataCheck& check) {
  int n = 0;
  for (const Finding& f : check.findings) {
    n += f.error ? 1 : 0;
  }
  return n;
}
