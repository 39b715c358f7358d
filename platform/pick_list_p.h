// Private to the platform: the widget behind every list of the runtime (list boxes, folder
// and file lists). Qt moves a list's current row on its own: to the first entry when the list
// gets the focus (a window shown again gives it back, Tab moves into it), and to the entry
// under a right click or starting with a typed letter. None of that is a pick. A list picks
// an entry only on the user's left click (a drag with the left button held moves the pick
// along) or a navigation key, whatever else moves the focus or the widget's row.
#pragma once

#include <QListWidget>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace vb {

class PickList : public QListWidget {
 protected:
  // The row the list holds as chosen, -1 for none.
  virtual int ChosenRow() const = 0;
  // The user picked `row`; `click` when a left click picked it, also the chosen row again.
  virtual void Pick(int row, bool click) = 0;
  // A left double click on `row`, after its first click picked it.
  virtual void DoubleClick(int row) = 0;
  // Return or Enter; false lets the key go on.
  virtual bool Enter() { return false; }
  // Any mouse button going down or up over the list (down before the pick).
  virtual void MouseDown(QMouseEvent*) {}
  virtual void MouseUp(QMouseEvent*) {}

  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PickAndShow(int row, bool click);
};

}  // namespace vb
