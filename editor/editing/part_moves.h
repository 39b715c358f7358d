// The pins of a placed part: every pin names the part's pin 1 in fields 5 and 6 (the owner
// key) and the next pin in fields 7 and 8; the last pin's next is pin 1. Each walk goes at
// most once round the ring, whatever the links hold.
#pragma once

#include <functional>
#include <vector>

#include "editor/module1.h"

struct HolePos {
  long x = 0;
  long y = 0;
  bool operator==(const HolePos&) const = default;
};

// The pins met from (x, y) following the next links, each once; the walk ends when it comes
// back to a hole met before, at a link of 0, 0 or at a link outside the grid.
std::vector<HolePos> RingFrom(const HoleGridTable& g, HolePos start);

// The owner key of hole h (fields 5 and 6): pin 1 of its part, unless the key is damaged.
HolePos OwnerOf(const HoleGridTable& g, HolePos h);

// True when hole h holds a pin: it names an owner or a next pin.
bool IsPin(const HoleGridTable& g, HolePos h);

// Pin 1 of the part that pin h belongs to: its owner key when that names a pin 1 (a hole that
// names itself). A key that names no pin 1, as an older version could leave one, is taken from
// the ring instead: the first pin 1 met along the next links from h, when its own walk comes
// round to h. 0, 0 when neither gives one.
HolePos PartOwner(const HoleGridTable& g, HolePos h);

// The pins of the part that holds pin h, h first: every pin of the grid that names the same
// owner key as h, or whose part has the same pin 1. The links between the pins play no part
// but that of finding the pin 1 of a pin whose key names none, so a ring left open, or one
// whose links lead into another part, gives all the part's pins and no pin of another part.
// A pin whose owner key is 0, 0 and which no ring takes in is a part of its own.
std::vector<HolePos> PartPins(const HoleGridTable& g, HolePos h);

// Copies the pin record of hole from to the free hole to (fields 2 to 16, 18 and 19; the
// strip number stays with the hole) and relinks the part: each of its pins whose next link
// names from now names to, and when from was pin 1 each pin that named it as its owner names
// to. The old hole keeps its record; the caller clears it.
void MovePinRecord(HoleGridTable& g, HolePos from, HolePos to);

// Moves the whole part whose pin 1 is pin1 (its pins as PartPins gives them) by (dx, dy).
// Every target hole must lie in the grid and be free or a hole of the part itself; otherwise
// nothing moves and the result is false. The old holes are cleared through clear, which keeps
// their strip numbers.
bool MovePartBy(HoleGridTable& g, HolePos pin1, long dx, long dy, const std::function<void(long, long)>& clear);
