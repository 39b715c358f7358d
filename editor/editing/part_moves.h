// The pins of a placed part: every pin names the part's pin 1 in fields 5 and 6 (the owner
// key) and the next pin in fields 7 and 8; the last pin's next is pin 1.
#pragma once

#include <functional>
#include <vector>

#include "editor/module1.h"

struct HolePos {
  long x = 0;
  long y = 0;
  bool operator==(const HolePos&) const = default;
};

// The parts of the pins of one board, found in one pass over its holes: what every edit action
// takes a part to be. Holes beyond the board, whatever an earlier and larger board left there,
// belong to no part, and a link that leads off the board leads nowhere.
//
// A pin (a hole that names an owner or a next pin) belongs to the part of
// - its owner key, when the key names a pin 1 (a hole of the board that names itself);
// - else, when the pin lies on a ring of next links, the first pin 1 met along that ring after
//   it, as for a pin whose key an older version left naming a hole its pin 1 has left;
// - else the pins that name the same hole as their owner are one part without a pin 1 (a key
//   of 0, 0 names none: such a pin is a part of its own).
// The links between the pins play no other part, so a ring left open, or one whose links lead
// into another part, gives all the part's pins and no pin of another part.
class BoardParts {
 public:
  // The board of across x down holes (at most the grid's).
  BoardParts(const HoleGridTable& g, long across, long down);
  // The board that is built, as the hit tests take it: the size last built, not the size
  // boxes as they stand.
  explicit BoardParts(const Module1& m);

  bool OnBoard(HolePos h) const { return h.x >= 1 && h.x <= across_ && h.y >= 1 && h.y <= down_; }
  bool IsPin(HolePos h) const { return OnBoard(h) && part_[Index(h)] >= 0; }
  // Pin 1 of the part that holds pin h; 0, 0 when the part has none or h is no pin.
  HolePos Pin1Of(HolePos h) const { return IsPin(h) ? pin1_[Index(h)] : HolePos{}; }
  // The pins of the part that holds pin h, h first, the others row by row; h alone when it
  // holds no pin of the board.
  std::vector<HolePos> PinsOf(HolePos h) const;

 private:
  static long Index(HolePos h) { return h.y * HoleGridTable::kSize + h.x; }
  long across_ = 0, down_ = 0;
  std::vector<long> part_;     // per hole: the part it belongs to, -1 for no pin
  std::vector<HolePos> pin1_;  // per hole: its part's pin 1, 0, 0 for none
};

// Pin 1 of the part that holds pin h on the board that is built, as BoardParts gives it; the
// board is searched only when h's owner key names no pin 1.
HolePos PartPin1(const Module1& m, HolePos h);

// Copies the pin record of hole from to the free hole to (fields 2 to 16, 18 and 19; the
// strip number stays with the hole) and relinks the part: each of its pins whose next link
// names from now names to, and when from was pin 1 each pin that named it as its owner names
// to. The old hole keeps its record; the caller clears it.
void MovePinRecord(HoleGridTable& g, const BoardParts& parts, HolePos from, HolePos to);

// Moves the whole part whose pin 1 is pin1 by (dx, dy). Every target hole must lie on the
// board and be free or a hole of the part itself; otherwise nothing moves and the result is
// false. Every moved pin names the moved pin 1 as its owner; a next link moves with the pin it
// names when that is a pin of the part, and any other next link (a hole the part has left,
// a pin of another part) is dropped to 0, 0, the ring left open there as placing leaves an
// unfinished part. The old holes are cleared through clear, which keeps their strip numbers.
bool MovePartBy(HoleGridTable& g, const BoardParts& parts, HolePos pin1, long dx, long dy,
                const std::function<void(long, long)>& clear);
