// The parts the delete, move-pin and block-move actions take, and their ring walks.
#include "editor/editing/part_moves.h"

#include <algorithm>
#include <array>

#include "platform/strings.h"

namespace {

constexpr int kCopied[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};

bool InGrid(HolePos h) { return h.x >= 1 && h.x < HoleGridTable::kSize && h.y >= 1 && h.y < HoleGridTable::kSize; }

HolePos NextOf(const HoleGridTable& g, HolePos h) {
  return {vb::CLng(g(h.x, h.y, CompXToo)), vb::CLng(g(h.x, h.y, CompYToo))};
}

bool IsFree(const HoleGridTable& g, HolePos h) {
  return g(h.x, h.y, CompXFrom) == Value(0) && g(h.x, h.y, CompYFrom) == Value(0);
}

}  // namespace

std::vector<HolePos> RingFrom(const HoleGridTable& g, HolePos start) {
  std::vector<HolePos> ring;
  if (!InGrid(start)) return ring;
  std::vector<bool> met(HoleGridTable::kSize * HoleGridTable::kSize, false);
  for (HolePos h = start; InGrid(h) && !met[h.x * HoleGridTable::kSize + h.y]; h = NextOf(g, h)) {
    met[h.x * HoleGridTable::kSize + h.y] = true;
    ring.push_back(h);
  }
  return ring;
}

HolePos OwnerOf(const HoleGridTable& g, HolePos h) {
  return {vb::CLng(g(h.x, h.y, CompXFrom)), vb::CLng(g(h.x, h.y, CompYFrom))};
}

bool IsPin(const HoleGridTable& g, HolePos h) {
  return InGrid(h) && (!IsFree(g, h) || g(h.x, h.y, CompXToo) != Value(0) || g(h.x, h.y, CompYToo) != Value(0));
}

namespace {

bool IsPin1(const HoleGridTable& g, HolePos h) { return InGrid(h) && OwnerOf(g, h) == h; }

bool Contains(const std::vector<HolePos>& pins, HolePos h) { return std::find(pins.begin(), pins.end(), h) != pins.end(); }

}  // namespace

HolePos PartOwner(const HoleGridTable& g, HolePos h) {
  const HolePos key = OwnerOf(g, h);
  if (IsPin1(g, key)) return key;
  for (const HolePos& p : RingFrom(g, h)) {
    if (p == h || !IsPin1(g, p)) continue;
    return Contains(RingFrom(g, p), h) ? p : HolePos{};
  }
  return {};
}

std::vector<HolePos> PartPins(const HoleGridTable& g, HolePos h) {
  std::vector<HolePos> pins{h};
  const HolePos none{}, key = OwnerOf(g, h), owner = PartOwner(g, h);
  for (long y = 1; y < HoleGridTable::kSize; ++y) {
    for (long x = 1; x < HoleGridTable::kSize; ++x) {
      const HolePos p{x, y};
      if (p == h || !IsPin(g, p)) continue;
      const HolePos its = OwnerOf(g, p);
      // Only a pin whose key names no pin 1 needs its ring to tell its part.
      const bool same = (key != none && its == key) ||
                        (owner != none && (its == owner || (!IsPin1(g, its) && PartOwner(g, p) == owner)));
      if (same) pins.push_back(p);
    }
  }
  return pins;
}

void MovePinRecord(HoleGridTable& g, HolePos from, HolePos to) {
  // The part is taken while from still holds the record, and the new hole joins it.
  std::vector<HolePos> part = PartPins(g, from);
  for (int k : kCopied) g(to.x, to.y, k) = g(from.x, from.y, k);
  part.front() = to;
  const bool ownerMoves = OwnerOf(g, from) == from;
  for (const HolePos& p : part) {
    if (ownerMoves && OwnerOf(g, p) == from) {
      g(p.x, p.y, CompXFrom) = to.x;
      g(p.x, p.y, CompYFrom) = to.y;
    }
    if (NextOf(g, p) == from) {
      g(p.x, p.y, CompXToo) = to.x;
      g(p.x, p.y, CompYToo) = to.y;
    }
  }
}

bool MovePartBy(HoleGridTable& g, HolePos pin1, long dx, long dy, const std::function<void(long, long)>& clear) {
  if (!IsPin(g, pin1)) return false;
  const std::vector<HolePos> pins = PartPins(g, pin1);
  for (const HolePos& s : pins) {
    const HolePos t{s.x + dx, s.y + dy};
    if (!InGrid(t)) return false;
    if (!IsFree(g, t) && std::find(pins.begin(), pins.end(), t) == pins.end()) return false;
  }
  // The records are taken first, so that a target among the part's own holes is written
  // only after its old content was read.
  std::vector<std::array<Value, std::size(kCopied)>> records(pins.size());
  for (std::size_t i = 0; i < pins.size(); ++i)
    for (std::size_t j = 0; j < std::size(kCopied); ++j) records[i][j] = g(pins[i].x, pins[i].y, kCopied[j]);
  for (const HolePos& s : pins) clear(s.x, s.y);
  auto moved = [](const Value& v, long d) { return v == Value(0) ? v : v + Value(d); };
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const HolePos t{pins[i].x + dx, pins[i].y + dy};
    for (std::size_t j = 0; j < std::size(kCopied); ++j) g(t.x, t.y, kCopied[j]) = records[i][j];
    g(t.x, t.y, CompXFrom) = moved(records[i][3], dx);
    g(t.x, t.y, CompYFrom) = moved(records[i][4], dy);
    g(t.x, t.y, CompXToo) = moved(records[i][5], dx);
    g(t.x, t.y, CompYToo) = moved(records[i][6], dy);
  }
  return true;
}
