/*
 * Carries out PickList's mouse, key and focus handling so that a row reaches the subclass's Pick
 * only from a left press, a left drag onto another row, a double click on an unchosen row or a
 * navigation key. Every pick goes through PickAndShow, which then scrolls the chosen row into
 * view. Handlers that call into the subclass hold a QPointer and stop if it destroyed the list.
 */
#include "platform/pick_list_p.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

namespace vb {

void PickList::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);  // no current entry is chosen on focus
  viewport()->update();
}

void PickList::PickAndShow(int row, bool click) {
  const QPointer<PickList> self(this);
  Pick(row, click);
  // A handler may have unloaded the window; a list of a window still there shows its pick.
  if (!self) return;
  const int chosen = ChosenRow();
  if (chosen >= 0 && chosen < count()) scrollToItem(item(chosen));
}

void PickList::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  // MouseDown runs before the pick and may destroy the list, so the pointer is checked after it.
  const QPointer<PickList> self(this);
  MouseDown(e);
  if (!self || e->button() != Qt::LeftButton) return;
  const int row = indexAt(e->position().toPoint()).row();
  if (row >= 0) PickAndShow(row, true);
}

void PickList::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  // Dragging with the left button held moves the pick along.
  if (!(e->buttons() & Qt::LeftButton)) return;
  const int row = indexAt(e->position().toPoint()).row();
  if (row >= 0 && row != ChosenRow()) PickAndShow(row, false);
}

void PickList::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  MouseUp(e);
}

void PickList::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  const int row = indexAt(e->position().toPoint()).row();
  if (row < 0) return;
  const QPointer<PickList> self(this);
  if (row != ChosenRow()) PickAndShow(row, true);  // the second click landed on another entry
  if (self) DoubleClick(row);
}

void PickList::keyPressEvent(QKeyEvent* e) {
  const int rows = count();
  const int at = ChosenRow();
  // Rows that fit in the view, less one: a 200-pixel view of 20-pixel rows gives 9; the inner max
  // keeps the divisor at least 1.
  const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
  int row;
  switch (e->key()) {
    case Qt::Key_Up: case Qt::Key_Left: row = at < 0 ? 0 : at - 1; break;
    case Qt::Key_Down: case Qt::Key_Right: row = at + 1; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = rows - 1; break;
    case Qt::Key_PageUp: row = at < 0 ? 0 : at - page; break;
    case Qt::Key_PageDown: row = at < 0 ? page : at + page; break;
    case Qt::Key_Return: case Qt::Key_Enter:
      if (Enter()) {
        e->accept();
        return;
      }
      e->ignore();
      return;
    default: e->ignore(); return;
  }
  e->accept();
  // Returning here keeps clamp from getting an upper bound of -1.
  if (rows == 0) return;
  // From row 3 of 5, Page Down with a page of 9 asks for 12 and lands on 4; with nothing chosen
  // (-1), Down asks for 0.
  row = std::clamp(row, 0, rows - 1);
  if (row != at) PickAndShow(row, false);
}

}  // namespace vb
