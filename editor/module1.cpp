#include "editor/module1.h"

#include "editor/editing/part_moves.h"
#include "editor/form1.h"
#include "platform/errors.h"
#include "platform/msgbox.h"
#include "platform/strings.h"

namespace {
void CheckIndex(long across, long down, long field) {
  if (across < 0 || across >= HoleGridTable::kSize || down < 0 || down >= HoleGridTable::kSize || field < 0 ||
      field >= HoleGridTable::kFields)
    throw vb::RuntimeError(9);
}
}  // namespace

// Field by field, each field row by row: the drawing and the board loops walk one or two
// fields of neighbouring holes, which then lie side by side.
Value& HoleGridTable::operator()(long across, long down, long field) {
  CheckIndex(across, down, field);
  return cells_[(field * kSize + down) * kSize + across];
}

const Value& HoleGridTable::operator()(long across, long down, long field) const {
  CheckIndex(across, down, field);
  return cells_[(field * kSize + down) * kSize + across];
}

long HoleGridTable::Index(const Value& v) { return vb::CLng(v); }

void RefuseBlockMove(Brantel& app, const std::string& why) {
  Module1& m = app.m;
  app.Form1().Picture1.SetMousePointer(vb::vbDefault);
  m.BlockMoving = false;
  RefreshBoard(app);
  m.PrevPinX = 0;
  m.PrevPinY = 0;
  vb::MsgBox(why, vb::vbOKOnly + vb::vbCritical, "Block Move Error");
}

// Every pin of the part is tested, whatever its ring's links hold; on success x, y stay on
// pin 1.
void CheckBlockMove(Brantel& app, int& x, int& y, int dx, int dy, const std::vector<HolePos>& pins) {
  Module1& m = app.m;
  for (const HolePos& pin : pins) {
    if (Value(pin.x + dx) < Value(1) || Value(pin.y + dy) < Value(1) || Value(pin.x + dx) > m.HolesAcross ||
        Value(pin.y + dy) > m.HolesDown) {
      x = 0;
      y = 0;
      RefuseBlockMove(app, "One or more pins are off the board");
      return;
    }
  }
}
