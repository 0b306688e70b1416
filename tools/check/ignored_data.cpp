/*
 * Warns of collision values beyond the chips, surplus command arguments and stray route bytes. The
 * collision table is read again as bytes, because a surplus value has to be placed by line and
 * column; arguments are counted from the events already read, and guard files go to
 * checkGuardRoutes. Each part runs only where the matching read flag is set.
 */
#include "ignored_data.h"

#include <string>

#include "data_check.h"
#include "data_files.h"
#include "guard_routes.h"
#include "platform.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

const char* const atariPath = "GameData\\MapData\\AtariData.csv";

void warn(DataCheck& check, const std::string& file, int line, int column,
          const std::string& what) {
  check.findings.push_back({file, line, column, false, what});
}

std::string ordinal(int n) {
  const char* suffix = "th";
  // Numbers ending in 11 to 13 keep "th": 3 gives 3rd, but 13 and 113 give 13th and 113th.
  if (n % 100 < 11 || n % 100 > 13) {
    suffix = n % 10 == 1   ? "st"
             : n % 10 == 2 ? "nd"
             : n % 10 == 3 ? "rd"
                           : "th";
  }
  return std::to_string(n) + suffix;
}

// The reader stores a value at every comma and line feed, in chip order, up
// to the first byte 0xFF.
void checkCollisionValues(DataCheck& check) {
  std::string bytes;
  if (!check.atariRead || !readDataBytes(atariPath, bytes)) {
    return;
  }
  bytes = bytes.substr(0, bytes.find('\xFF'));
  int values = 0;
  size_t valueStart = 0;
  size_t firstExtra = std::string::npos;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a separator completes a value, so text after the last one is not counted.
    if (bytes[i] != ',' && bytes[i] != '\n') {
      continue;
    }
    // With a chipCount of 3, "0,1,0,1\n" completes its fourth value at the line feed and
    // firstExtra becomes 6, where that value starts. Counting goes on so that the warning can give
    // the total.
    if (++values == chipCount + 1) {
      firstExtra = valueStart;
    }
    valueStart = i + 1;
  }
  if (firstExtra == std::string::npos) {
    return;
  }
  BytePlace at = placeOf(bytes, firstExtra);
  warn(check, FileNativePath(atariPath), at.line, at.column,
       "collision table of " + std::to_string(values) + " values for " +
           std::to_string(chipCount) +
           " chips: from this one on they belong to no chip (one too many "
           "further up gives every chip after it the value of the one "
           "before)");
}

std::string extraArgumentsText(CommandKind kind, int used, int written) {
  if (kind == CommandKind::Flag) {
    return "a flag command takes one value: the game takes only the last of "
           "the " +
           std::to_string(written) + " written";
  }
  // The first ignored argument is number used + 1: with one used and three written the text says
  // "the 2nd and after", with two written just "the 2nd".
  std::string ignored = "the game ignores the " + ordinal(used + 1) +
                        (written > used + 1 ? " and after" : "");
  if (kind == CommandKind::Mapch) {
    return "mapch takes 3 arguments (column / row / map id): " + ignored;
  }
  return std::string(commandName(kind)) + " takes one argument: " + ignored;
}

// mapch uses three arguments and every other command one (the command
// table says); a flag command takes the value after its last slash.
void checkArgumentCounts(DataCheck& check, const EventRecord& e) {
  // The same index reads the kind, the argument count and the column of one command, flag commands
  // included. The loop stops at the shorter of the first two lists, and a missing column falls
  // back to 1.
  for (size_t i = 0; i < e.commandKinds.size() && i < e.argumentCounts.size();
       ++i) {
    CommandKind kind = e.commandKinds[i];
    int used = commandEntry(kind).argumentsUsed;
    int written = e.argumentCounts[i];
    // Too few arguments are no matter for this check, which looks only for surplus ones.
    if (written <= used) {
      continue;
    }
    int column = i < e.commandColumns.size() ? e.commandColumns[i] : 1;
    std::string what = extraArgumentsText(kind, used, written);
    warn(check, e.file, e.line, column, what);
  }
}

}  // namespace

void checkIgnoredData(DataCheck& check) {
  checkCollisionValues(check);
  for (int s = 0; s < stageCount; ++s) {
    const CheckedStage& stage = check.stages[s];
    if (stage.eventsRead) {
      for (const EventRecord& e : stage.events.events) {
        checkArgumentCounts(check, e);
      }
    }
    if (stage.guardsRead) {
      checkGuardRoutes(check, StageTable[s].guardFile);
    }
  }
}
