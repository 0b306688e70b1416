/*
 * Reads a script file within the size limit and parses it whole, turning either failure into one
 * message that names the path.
 */
#include "replay_script_file.h"

#include "platform.h"

bool loadReplayScript(const std::string& path, ReplayInput& input,
                      std::string& message) {
  std::string text;
  std::string why;
  if (!FileReadBounded(path, maxScriptBytes, text, why)) {
    message = "cannot read " + path + ": " + why;
    return false;
  }
  std::string error;
  if (!parseReplayInput(text, input, error)) {
    message = path + ":" + error;
    return false;
  }
  return true;
}
