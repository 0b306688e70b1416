/*
 * Builds the JSON line of one frame from the game's state. traceLine writes the members in a fixed
 * order into one stream; each write helper adds a whole member without a comma after it, so
 * traceLine sets the commas between them. The music is asked of the sound layer at the moment of
 * the call, while the started sounds come from the caller, who gathers them between presents and
 * clears them after each line.
 */
#include "trace.h"

#include <sstream>

#include "game.h"
#include "message_table.h"
#include "platform.h"
#include "run_state.h"
#include "script_state.h"
#include "sound_table.h"

namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

const char* boolean(bool value) { return value ? "true" : "false"; }

void writePlayer(std::ostream& out, const PlayerState& p) {
  out << "\"player\":{\"x\":" << p.footX << ",\"y\":" << p.footY
      << ",\"facing\":" << quoted(directionName(p.facing))
      << ",\"moving\":" << boolean(p.moving) << ",\"fatigue\":" << p.fatigue
      << ",\"speed\":" << p.speed << ",\"spotted\":" << boolean(p.spotted)
      << "}";
}

void writeGuards(std::ostream& out, const GuardRoster& roster) {
  out << "\"guards\":[";
  bool first = true;
  for (const GuardRecord& g : roster.guards) {
    // Skipped guards leave no gap in the array, so a guard is known by its slot and not by its
    // position. The comma hangs on `first`, not on the index, for the same reason.
    if (!g.active) {
      continue;
    }
    out << (first ? "" : ",") << "{\"slot\":" << g.slot << ",\"x\":" << g.footX
        << ",\"y\":" << g.footY
        << ",\"facing\":" << quoted(directionName(g.facing))
        << ",\"walking\":" << boolean(g.walking) << "}";
    first = false;
  }
  out << "]";
}

void writeFlags(std::ostream& out, const FlagStore& flags) {
  out << "\"flags\":[";
  bool first = true;
  for (const auto& [name, value] : flags.flags) {  // std::map: sorted
    // Only set flags are listed: one that is false looks the same as one that was never stored.
    if (value) {
      out << (first ? "" : ",") << quoted(name);
      first = false;
    }
  }
  out << "]";
}

void writeSounds(std::ostream& out, const SoundTable& sounds,
                 const std::vector<int>& started) {
  out << "\"sounds\":[";
  bool first = true;
  for (int handle : started) {
    const char* name = soundIdentifier(sounds, handle);
    // A handle without a name still takes a place as null, so the array has one entry for each
    // sound started, repeats included, in order.
    out << (first ? "" : ",") << (name ? quoted(name) : "null");
    first = false;
  }
  out << "]";
}

// The music heard now; the stage music is named after its track.
std::string playingMusic(const SoundTable& sounds) {
  // One music plays at a time (each start stops the others first): the
  // order asked in does not change the answer.
  for (int i = 0; i < soundCount; ++i) {
    // handles and soundFiles run in parallel, one index for both. Effects are passed over, since
    // one may sound along with the music, and -1 is ruled out before the sound layer is asked.
    int handle = sounds.handles[i];
    if (!soundFiles[i].effect && !soundFiles[i].offered && handle != -1 &&
        SndIsPlaying(handle)) {
      return quoted(soundIdentifier(sounds, handle));
    }
  }
  for (int handle : sounds.musicHandles) {
    if (handle != -1 && SndIsPlaying(handle)) {
      return quoted(soundIdentifier(sounds, handle));
    }
  }
  // The bare JSON null, unlike the quoted names above; traceLine puts the result in as it stands.
  return "null";
}

}  // namespace

std::string traceLine(const GameObjects& game, const TraceFrame& frame) {
  const RunState& rs = game.run;
  // game.map must be set by now: the stage, floor and scroll are read through it.
  const StageMap& map = *game.map;
  std::ostringstream out;
  out << "{\"frame\":" << frame.frame << ",\"pass\":" << frame.pass
      << ",\"scene\":" << quoted(sceneName(rs.scene))
      << ",\"mode\":" << quoted(gameModeName(rs.gameMode))
      << ",\"stage\":" << map.stageNumber << ",\"floor\":" << map.floor
      << ",\"scroll\":[" << map.scrollX << "," << map.scrollY << "],";
  writePlayer(out, game.player);
  out << ",";
  writeGuards(out, game.guards);
  out << ",\"timer\":[" << rs.timer.hours << "," << rs.timer.minutes << ","
      << rs.timer.seconds << "," << rs.timer.frames << "]"
      << ",\"gameOverCount\":" << rs.gameOverCount
      << ",\"brightness\":" << rs.brightness
      << ",\"paused\":" << boolean(rs.paused)
      << ",\"eventHold\":" << boolean(rs.eventHold)
      << ",\"runningEvent\":" << game.script.event << ",";
  writeFlags(out, game.flags);
  out << ",\"checkpoint\":[" << rs.checkpoint.stageNumber << ","
      << rs.checkpoint.column << "," << rs.checkpoint.row << "],\"message\":";
  // An open message has a number above 0 and is written with its text line, as in [12,3];
  // otherwise the member is still there, as null, so every line has the same members.
  if (game.messages.openMessage > 0) {
    out << "[" << game.messages.openMessage << "," << game.messages.textLine
        << "]";
  } else {
    out << "null";
  }
  out << ",";
  writeSounds(out, game.sounds, frame.soundsStarted);
  out << ",\"music\":" << playingMusic(game.sounds) << "}";
  return out.str();
}
