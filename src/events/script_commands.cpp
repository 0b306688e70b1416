// The script interpreter: one command per frame, or longer for the commands
// that wait (messages, fades, the rooftop finale).
#include <optional>
#include <string>

#include "cannon_sequence.h"
#include "event_table.h"
#include "flag_store.h"
#include "message_table.h"
#include "platform.h"
#include "player_state.h"
#include "run_state.h"
#include "script_state.h"
#include "sound_table.h"
#include "stage_loading.h"
#include "stage_map.h"
#include "stage_table.h"
#include "triggers.h"
#include "world_drawing.h"

namespace {

struct ScriptFrame : ScriptWorld {
  void drawWorldNow() const {
    drawWorld(map, player, guards, flags, markers, hud,
              scriptPastFinale(script), run.brightness);
  }

  [[noreturn]] void fail(const std::string& what) const {
    const ScriptState& s = script.state;
    SysFatal(s.file, s.line, s.commandColumns[s.commandCursor], what);
  }

  // The first argument list not used by an earlier command of the script:
  // flag commands have none.
  const std::vector<int>& arguments() const {
    const ScriptState& s = script.state;
    int index = s.commandCursor - s.flagCursor;
    return s.argumentLists[index];
  }
  int argument() const { return arguments()[0]; }
};

void setCheckpoint(Checkpoint& checkpoint, int stageNumber, int column,
                   int row) {
  checkpoint.stageNumber = stageNumber;
  checkpoint.column = column;
  checkpoint.row = row;
}

std::string entryOutside(int column, int row, int stageNumber) {
  return "mapch puts the heroine on tile (" + std::to_string(column) + ", " +
         std::to_string(row) + "), outside the map of " +
         StageTable[stageNumber].name;
}

bool playMapch(ScriptFrame& frame) {
  const std::vector<int>& a = frame.arguments();
  if (a.size() < 3) {
    frame.fail("mapch needs three arguments: column/row/map id");
  }
  int stageNumber = a[2] >= 0 && a[2] < stageCount ? stageOfMapId(a[2]) : -1;
  if (stageNumber < 0) {
    frame.fail("mapch names the map id " + std::to_string(a[2]) +
               ", which is not one of 0-" + std::to_string(stageCount - 1));
  }
  // The grid bound first: the scroll is worked out from the tile before the
  // map's own size is known.
  const int column = a[0];
  const int row = a[1];
  if (column < 0 || row < 0 || column >= mapLimit || row >= mapLimit) {
    frame.fail(entryOutside(column, row, stageNumber));
  }
  loadStage(frame.map, column, row, stageNumber, frame.guards, frame.events,
            frame.markers);
  if (column >= frame.map.widthTiles || row >= frame.map.heightTiles) {
    frame.fail(entryOutside(column, row, stageNumber) + " (" +
               std::to_string(frame.map.widthTiles) + " x " +
               std::to_string(frame.map.heightTiles) + " tiles)");
  }
  setCheckpoint(frame.run.checkpoint, stageNumber, column, row);
  frame.drawWorldNow();
  return true;
}

bool playText(ScriptFrame& frame) {
  int message = frame.argument();
  // Beyond the fixed message table there is nothing to show.
  if (message < 0 || message >= messageSlots) {
    return true;
  }
  frame.run.timerStopped = true;
  bool closed =
      message != 0 && stepTextWindow(frame.messages, message,
                                     frame.run.timerStopped, frame.sounds);
  frame.drawWorldNow();
  if (message != 0 && !closed) {
    drawTextWindow(frame.messages, message);
  }
  return message == 0 || closed;
}

bool playFlag(ScriptFrame& frame) {
  ScriptState& scriptState = frame.script.state;
  const auto& [name, value] = scriptState.flagSettings[scriptState.flagCursor];
  // Any word that is not a command's is read as a flag's name; one that no
  // declaration names either is most likely a misspelt command.
  if (frame.flags.flags.count(name) == 0) {
    frame.fail("unknown command \"" + name +
               "\": neither a command nor a flag declared in " +
               FileNativePath(flagDeclarationPath));
  }
  FlagSite site{scriptState.file, scriptState.line,
                scriptState.commandColumns[scriptState.commandCursor]};
  setFlag(frame.flags, name, value == 1, site);
  // The two riddle flags are side stories: taking them must not move the
  // place a continue starts from.
  if (name != "NazoNflg" && name != "NazoDflg") {
    setCheckpoint(frame.run.checkpoint, frame.map.stageNumber,
                  frame.player.footX / tileSize, frame.player.footY / tileSize);
  }
  ++scriptState.flagCursor;
  return true;
}

bool playSound(ScriptFrame& frame) {
  playEventSound(frame.sounds, frame.argument());
  frame.drawWorldNow();
  return true;
}

bool playFadein(ScriptFrame& frame) {
  RunState& run = frame.run;
  int divisor = frame.argument();
  // A divisor outside 1-130 gives no step; the fade ends at once instead of
  // freezing the game.
  bool done = divisor < 1 || divisor > playBrightness;
  if (!done) {
    int raised = run.brightness + playBrightness / divisor;
    done = raised > playBrightness;
    run.brightness = raised;
  }
  if (done) {
    run.brightness = playBrightness;
  }
  setDrawBrightness(run.brightness);
  return done;
}

bool playFadeout(RunState& run) {
  if (run.fadeStep == 0) {
    run.fadeStep = run.brightness;
  }
  int step = run.fadeStep / 15;
  // Begun below 15 the step would be 0 and the fade would never end.
  bool done = run.brightness < step || step == 0;
  if (done) {
    run.brightness = 0;
    run.fadeStep = 0;
  } else {
    run.brightness -= step;
  }
  setDrawBrightness(run.brightness);
  return done;
}

bool playPlayermove(ScriptFrame& frame) {
  if (std::optional<Direction> d = directionOfNumber(frame.argument())) {
    frame.player.facing = *d;
  }
  return true;
}

// No default: a kind without its case does not compile (-Werror=switch).
bool playCommand(CommandKind kind, ScriptFrame& frame) {
  switch (kind) {
    case CommandKind::Mapch:
      return playMapch(frame);
    case CommandKind::Text:
      return playText(frame);
    case CommandKind::Flag:
      return playFlag(frame);
    case CommandKind::Sound:
      return playSound(frame);
    case CommandKind::Fadein:
      return playFadein(frame);
    case CommandKind::Fadeout:
      return playFadeout(frame.run);
    case CommandKind::Playermove:
      return playPlayermove(frame);
    case CommandKind::Okuzyouevent:
      return playCannonSequence(frame.cannon, frame.messages, frame.run,
                                frame.sounds);
  }
  return true;
}

void loadScript(ScriptState& scriptState, const EventRecord& event) {
  scriptState.commandKinds = event.commandKinds;
  scriptState.argumentLists = event.argumentLists;
  scriptState.flagSettings = event.flagSettings;
  scriptState.file = event.file;
  scriptState.line = event.line;
  scriptState.commandColumns = event.commandColumns;
  scriptState.commandCursor = 0;
  scriptState.flagCursor = 0;
}

}  // namespace

int runScript(const ScriptWorld& world) {
  const EventTable& events = world.events;
  const int runningEvent = world.script.event;
  ScriptState& scriptState = world.script.state;
  if (scriptState.reloadPending) {
    if (runningEvent < 0 ||
        runningEvent >= static_cast<int>(events.events.size())) {
      scriptState = ScriptState{};
      return 2;
    }
    loadScript(scriptState, events.events[runningEvent]);
  }
  scriptState.reloadPending = false;
  int count = static_cast<int>(scriptState.commandKinds.size());
  if (count == 0) {
    scriptState = ScriptState{};
    return 2;
  }
  CommandKind kind = scriptState.commandKinds[scriptState.commandCursor];
  ScriptFrame frame{world};
  // The rooftop finale draws the whole screen itself, from a black one.
  if (!commandEntry(kind).drawsWholeScreen) {
    frame.drawWorldNow();
  }
  if (!playCommand(kind, frame)) {
    return 1;
  }
  if (scriptState.commandCursor < count - 1) {
    ++scriptState.commandCursor;
    return 1;
  }
  scriptState = ScriptState{};
  return 2;
}
