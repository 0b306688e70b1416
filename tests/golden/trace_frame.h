// One line of a replay trace, flattened to named fields in their order:
// "player.x", "guards[0].facing", "sounds" (the array: "[2]"), "sounds[1]".
#pragma once

#include <string>
#include <vector>

struct TraceField {
  std::string path;
  std::string value;  // numbers and literals as written, strings unquoted
};

class TraceFrame {
 public:
  // False when the line is not the flat JSON the replay writes.
  static bool parse(const std::string& line, TraceFrame& out);

  const std::vector<TraceField>& fields() const { return fields_; }
  bool has(const std::string& path) const;
  // The field as written; fails the running test when it is missing.
  const std::string& text(const std::string& path) const;
  int integer(const std::string& path) const;
  bool flag(const std::string& path) const;
  bool isNull(const std::string& path) const;
  // The elements of an array of plain values ("sounds", "flags").
  std::vector<std::string> list(const std::string& path) const;
  bool contains(const std::string& path, const std::string& value) const;
  // The number of elements of an array ("guards").
  int count(const std::string& path) const;

  // Shorthands for the fields every check reads.
  int frame() const { return integer("frame"); }
  int pass() const { return integer("pass"); }
  const std::string& scene() const { return text("scene"); }
  int brightness() const { return integer("brightness"); }
  // The foot box after this frame's move: the screen spot (304, 240) less
  // the scroll. The trace's player.x/y are those at the start of the move.
  int footX() const { return 304 - integer("scroll[0]"); }
  int footY() const { return 240 - integer("scroll[1]"); }
  // The run timer in frames.
  long long timerFrames() const;

 private:
  std::vector<TraceField> fields_;
};

// The first field in which two frames differ, as "path: expected X, got Y",
// or an empty string when they are equal.
std::string firstDifference(const TraceFrame& expected,
                            const TraceFrame& actual);
