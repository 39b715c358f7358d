// The parts the delete, slide, move-pin, block-move and Node Edit actions take.
#include "editor/editing/part_moves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/strings.h"

namespace {

constexpr int kCopied[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};
constexpr long kHoles = static_cast<long>(HoleGridTable::kSize) * HoleGridTable::kSize;

HolePos OwnerOf(const HoleGridTable& g, HolePos h) {
  return {vb::CLng(g(h.x, h.y, CompXFrom)), vb::CLng(g(h.x, h.y, CompYFrom))};
}

HolePos NextOf(const HoleGridTable& g, HolePos h) {
  return {vb::CLng(g(h.x, h.y, CompXToo)), vb::CLng(g(h.x, h.y, CompYToo))};
}

bool IsFree(const HoleGridTable& g, HolePos h) {
  return g(h.x, h.y, CompXFrom) == Value(0) && g(h.x, h.y, CompYFrom) == Value(0);
}

bool InGrid(HolePos h) { return h.x >= 0 && h.x < HoleGridTable::kSize && h.y >= 0 && h.y < HoleGridTable::kSize; }

HolePos At(long index) { return {index % HoleGridTable::kSize, index / HoleGridTable::kSize}; }

// The board's size in holes as the hit tests take it: the whole part of the size last built,
// at most the grid's.
long Built(const Value& v) {
  const double n = v.IsNumber() ? v.Num() : 0;
  return static_cast<long>(std::clamp(std::floor(n), 0.0, static_cast<double>(HoleGridTable::kSize - 1)));
}

}  // namespace

BoardParts::BoardParts(const HoleGridTable& g, long across, long down)
    : across_(std::clamp(across, 0L, long{HoleGridTable::kSize - 1})),
      down_(std::clamp(down, 0L, long{HoleGridTable::kSize - 1})),
      part_(kHoles, -1),
      pin1_(kHoles) {
  // The pins, their keys, and each pin's next pin on the board (-1 for none).
  std::vector<long> next(kHoles, -1), key(kHoles, -1);
  std::vector<bool> pin1(kHoles, false);
  for (long y = 1; y <= down_; ++y) {
    for (long x = 1; x <= across_; ++x) {
      const HolePos h{x, y}, owner = OwnerOf(g, h), n = NextOf(g, h);
      if (owner == HolePos{} && n == HolePos{}) continue;
      const long i = Index(h);
      part_[i] = kHoles;  // a pin, its part still to be found
      if (owner != HolePos{} && InGrid(owner)) key[i] = Index(owner);
      pin1[i] = owner == h;
      if (OnBoard(n)) next[i] = Index(n);
    }
  }
  for (long& n : next)
    if (n >= 0 && part_[n] < 0) n = -1;  // a free hole ends the ring

  // The first pin 1 after each pin of a ring, going round it: every walk along the next links
  // ends on a ring or at a pin without a next pin, and each pin is walked over once.
  std::vector<long> ringOwner(kHoles, -1);
  std::vector<char> state(kHoles, 0);  // 0 not met, 1 on the walk now, 2 done
  std::vector<long> walk, ring;
  for (long start = 0; start < kHoles; ++start) {
    if (part_[start] < 0 || state[start] != 0) continue;
    walk.clear();
    long i = start;
    while (i >= 0 && state[i] == 0) {
      state[i] = 1;
      walk.push_back(i);
      i = next[i];
    }
    if (i >= 0 && state[i] == 1) {
      ring.assign(std::find(walk.begin(), walk.end(), i), walk.end());
      const long n = static_cast<long>(ring.size());
      long ahead = -1;
      for (long j = 2 * n - 1; j >= 0; --j) {
        const long p = ring[static_cast<std::size_t>(j % n)];
        if (j < n) ringOwner[p] = ahead;
        if (pin1[p]) ahead = p;
      }
    }
    for (long w : walk) state[w] = 2;
  }

  for (long i = 0; i < kHoles; ++i) {
    if (part_[i] < 0) continue;
    long owner = -1;
    if (key[i] >= 0 && OnBoard(At(key[i])) && pin1[key[i]]) owner = key[i];
    else if (ringOwner[i] >= 0) owner = ringOwner[i];
    if (owner >= 0) {
      part_[i] = owner;
      pin1_[i] = At(owner);
    } else {
      // Parts without a pin 1 are told apart from those with one by their numbers.
      part_[i] = key[i] >= 0 ? kHoles + key[i] : 2 * kHoles + i;
    }
  }
}

BoardParts::BoardParts(const Module1& m) : BoardParts(m.HoleGrid, Built(m.HolesAcross), Built(m.HolesDown)) {}

std::vector<HolePos> BoardParts::PinsOf(HolePos h) const {
  std::vector<HolePos> pins{h};
  if (!IsPin(h)) return pins;
  const long part = part_[Index(h)];
  for (long i = 0; i < kHoles; ++i)
    if (part_[i] == part && i != Index(h)) pins.push_back(At(i));
  return pins;
}

HolePos PartPin1(const Module1& m, HolePos h) {
  const auto& g = m.HoleGrid;
  const long across = Built(m.HolesAcross), down = Built(m.HolesDown);
  auto onBoard = [&](HolePos p) { return p.x >= 1 && p.x <= across && p.y >= 1 && p.y <= down; };
  if (!onBoard(h)) return {};
  if (const HolePos key = OwnerOf(g, h); onBoard(key) && OwnerOf(g, key) == key) return key;
  return BoardParts(g, across, down).Pin1Of(h);
}

void MovePinRecord(HoleGridTable& g, const BoardParts& parts, HolePos from, HolePos to) {
  // The part is taken while from still holds the record, and the new hole joins it.
  std::vector<HolePos> part = parts.PinsOf(from);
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

bool MovePartBy(HoleGridTable& g, const BoardParts& parts, HolePos pin1, long dx, long dy,
                const std::function<void(long, long)>& clear) {
  if (!parts.IsPin(pin1) || parts.Pin1Of(pin1) != pin1) return false;
  const std::vector<HolePos> pins = parts.PinsOf(pin1);
  std::vector<bool> own(kHoles, false);
  for (const HolePos& s : pins) own[static_cast<std::size_t>(s.y * HoleGridTable::kSize + s.x)] = true;
  auto ownPin = [&](HolePos h) {
    return parts.OnBoard(h) && own[static_cast<std::size_t>(h.y * HoleGridTable::kSize + h.x)];
  };
  for (const HolePos& s : pins) {
    const HolePos t{s.x + dx, s.y + dy};
    if (!parts.OnBoard(t)) return false;
    if (!IsFree(g, t) && !ownPin(t)) return false;
  }
  // The records are taken first, so that a target among the part's own holes is written
  // only after its old content was read.
  std::vector<std::array<Value, std::size(kCopied)>> records(pins.size());
  std::vector<HolePos> nexts(pins.size());
  for (std::size_t i = 0; i < pins.size(); ++i) {
    for (std::size_t j = 0; j < std::size(kCopied); ++j) records[i][j] = g(pins[i].x, pins[i].y, kCopied[j]);
    nexts[i] = NextOf(g, pins[i]);
  }
  for (const HolePos& s : pins) clear(s.x, s.y);
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const HolePos t{pins[i].x + dx, pins[i].y + dy};
    for (std::size_t j = 0; j < std::size(kCopied); ++j) g(t.x, t.y, kCopied[j]) = records[i][j];
    const HolePos next = ownPin(nexts[i]) ? HolePos{nexts[i].x + dx, nexts[i].y + dy} : HolePos{};
    g(t.x, t.y, CompXFrom) = pin1.x + dx;
    g(t.x, t.y, CompYFrom) = pin1.y + dy;
    g(t.x, t.y, CompXToo) = next.x;
    g(t.x, t.y, CompYToo) = next.y;
  }
  return true;
}
