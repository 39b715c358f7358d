/*
 * Wraps Qt widgets as the runtime's controls: command button, label, one- and multi-line text box,
 * check box, list box, scroll bar, frame and image. Each control keeps its property values in its
 * own fields and pushes them into its widget. What the user does comes back through a bridge
 * subclass or a connected lambda, which updates the fields and raises the event through UserEvent
 * or the program's Dispatch. Writes into a widget run under a QSignalBlocker, so a value set by
 * the program never comes back as a user edit. Setting a property from code raises its event
 * directly, and only while the control is Live.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "platform/app.h"
#include "platform/errors.h"
#include "platform/pick_list_p.h"
#include "platform/widgets_p.h"

namespace vb {

namespace {

// Setters call this before they change any state, so a rejected value throws error 380 and leaves
// the control as it was.
void CheckRange(bool ok) {
  if (!ok) throw RuntimeError(380, "Invalid property value");
}

// A label (or an image) that reports clicks. Its mouse events end here: a click on a label
// is the label's, never the click of the frame or window below it.
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

 protected:
  // Accepting the press makes this label the mouse grabber, so the matching release is delivered
  // here too and never reaches the parent.
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    // A press that is dragged off the label and released outside it is not a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

// A group box that reports each left-button release as a click and then lets QGroupBox handle the
// event as usual; unlike ClickLabel, it does not test where the release lands.
class ClickGroup : public QGroupBox {
 public:
  explicit ClickGroup(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) onClick_();
    QGroupBox::mouseReleaseEvent(e);
  }

 private:
  std::function<void()> onClick_;
};

// Any button other than left, right or middle maps to 0.
int MouseButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

// Builds the runtime's shift mask from Qt modifiers: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives
// 3; other modifiers are ignored.
int ShiftStateOf(Qt::KeyboardModifiers m) {
  int r = 0;
  if (m & Qt::ShiftModifier) r |= 1;
  if (m & Qt::ControlModifier) r |= 2;
  if (m & Qt::AltModifier) r |= 4;
  return r;
}

// Every value other than right or center falls back to left, and the vertical part is always
// centred.
Qt::Alignment ToQtAlignment(int alignment) {
  switch (alignment) {
    case vbRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

// The text box's widget: KeyPress runs before the key reaches the box.
struct TextBoxBridge : public QLineEdit {
  explicit TextBoxBridge(TextBox& box) : box_(box) {
    // textEdited fires only for user edits, not for setText, so the program's own writes do not
    // reach Edited.
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { Edited(t); });
  }
  // What the user typed or pasted, as the program holds it. A letter the text cannot hold is
  // held as "?", and the box shows that "?" in its place, the cursor after the same letters.
  void Edited(const QString& t) {
    const std::string held = FromQ(t);
    const QString shown = ToQ(held);
    if (shown != t) {
      // The cursor is recomputed as the length of the held text before it, so it keeps its place
      // after the rewrite.
      const int at = static_cast<int>(FromQ(t.left(cursorPosition())).size());
      // The rewrite emits no signals, so Edited does not run again on its own output.
      const QSignalBlocker block(this);
      setText(shown);
      setCursorPosition(at);
    }
    // FromWidget raises Change only when the held text differs from the stored text.
    box_.FromWidget(held);
  }
  void keyPressEvent(QKeyEvent* e) override {
    int k = KeyAsciiOf(e->key(), e->text());
    // The KeyPress handler gets k by reference: setting it to 0 swallows the key, and a different
    // printable code is inserted in place of the typed key.
    if (k != 0 && box_.KeyPress && box_.OwnerForm().IsLoaded()) {
      const int original = k;
      box_.OwnerForm().OwnerProgram().Dispatch([&] { box_.KeyPress(k); });
      if (k == 0) return;
      // A code changed to a value below 32, or left unchanged, falls through, and the widget
      // handles the original key.
      if (k != original && k >= 32) {
        if (!isReadOnly()) {
          insert(ToQ(std::string(1, static_cast<char>(k))));
          box_.FromWidget(FromQ(text()));
        }
        return;
      }
    }
    QLineEdit::keyPressEvent(e);
  }
  TextBox& box_;
};

namespace {
// A multi-line box shows line breaks as the widget has them ("\n"); its Text keeps the
// runtime's CR LF.
QString ToShown(const std::string& text) {
  QString s = ToQ(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}
std::string FromShown(const QString& shown) {
  QString s = shown;
  s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return FromQ(s);
}
}  // namespace

// The multi-line text box's widget.
struct MultiLineBridge : public QPlainTextEdit {
  explicit MultiLineBridge(TextBox& box) : box_(box) {
    // textChanged also fires for setPlainText and insertPlainText, which is why ShowText and
    // Edited block signals while they write.
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
  }
  // As the one-line box: a letter the text cannot hold is held and shown as "?".
  void Edited() {
    const QString plain = toPlainText();
    const std::string held = FromShown(plain);
    const QString shown = ToShown(held);
    if (shown != plain) {
      // The cursor is recomputed from the held text before it, as in the one-line box.
      const int at = static_cast<int>(FromQ(plain.left(textCursor().position())).size());
      const QSignalBlocker block(this);
      setPlainText(shown);
      QTextCursor cursor = textCursor();
      cursor.setPosition(at);
      setTextCursor(cursor);
    }
    box_.FromWidget(held);
  }
  void keyPressEvent(QKeyEvent* e) override {
    int k = KeyAsciiOf(e->key(), e->text());
    if (k != 0 && box_.KeyPress && box_.OwnerForm().IsLoaded()) {
      const int original = k;
      box_.OwnerForm().OwnerProgram().Dispatch([&] { box_.KeyPress(k); });
      if (k == 0) return;
      if (k != original && k >= 32) {
        // insertPlainText emits textChanged, so Edited records the new text and raises Change
        // here; the one-line box calls FromWidget itself instead.
        if (!isReadOnly()) insertPlainText(ToQ(std::string(1, static_cast<char>(k))));
        return;
      }
    }
    QPlainTextEdit::keyPressEvent(e);
  }
  TextBox& box_;
};

// The list box's widget: it picks as every list of the runtime does (PickList), and reports
// the mouse buttons to MouseDown and MouseUp.
struct ListBoxBridge : public PickList {
  explicit ListBoxBridge(ListBox& box) : box_(box) {
    // Only one entry can be chosen at a time, which matches ListIndex holding a single row.
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line in the list's font, so all rows are alike: the layout measures
    // one row instead of every entry's text.
    setUniformItemSizes(true);
  }

  // PickList asks which row the control has chosen, and that row is always the box's ListIndex.
  int ChosenRow() const override { return box_.ListIndex(); }
  // The click flag lets UserPick raise Click again for a click on the entry that is already
  // chosen.
  void Pick(int row, bool click) override { box_.UserPick(row, click); }
  void DoubleClick(int) override { box_.UserEvent(box_.DblClick); }
  void MouseDown(QMouseEvent* e) override { Mouse(box_.MouseDown, e); }
  void MouseUp(QMouseEvent* e) override { Mouse(box_.MouseUp, e); }

  // Nothing runs when no handler is set. The position is taken relative to this widget and scaled
  // into form units, so with 15 units per pixel a point at (10, 4) is reported as (150, 60).
  void Mouse(const MouseHandler& handler, QMouseEvent* e) {
    if (!handler) return;
    const double u = box_.OwnerForm().UnitsPerPixel();
    const QPointF at = mapFromGlobal(e->globalPosition());
    const int button = MouseButtonOf(e->button());
    const int shift = ShiftStateOf(e->modifiers());
    box_.UserEvent([&] { handler(button, shift, at.x() * u, at.y() * u); });
  }

  ListBox& box_;
};

// ---- CommandButton ----

CommandButton::CommandButton(Container& parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {
  auto* b = new QPushButton(ToQ(caption_));
  // The button takes focus both from Tab and from a click.
  b->setFocusPolicy(Qt::StrongFocus);
  // Every click goes through PerformClick, which raises Click only while the button is enabled.
  QObject::connect(b, &QPushButton::clicked, b, [this] { PerformClick(); });
  Adopt(b);
}

void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  // While a picture is set, the caption is only stored; SetPicture shows it again when the picture
  // is cleared.
  if (picture_.IsEmpty()) static_cast<QPushButton*>(Widget())->setText(ToQ(caption));
}

void CommandButton::SetPicture(const vb::Picture& picture) {
  picture_ = picture;
  auto* b = static_cast<QPushButton*>(Widget());
  // A picture button shows its picture alone; the caption stays a property.
  if (picture.IsEmpty()) {
    b->setIcon(QIcon());
    b->setText(ToQ(caption_));
  } else {
    b->setText(QString());
    b->setIcon(QIcon(QPixmap::fromImage(picture.Image())));
    // The icon is sized to the picture's own pixels, so it is not shrunk to the style's default
    // icon size.
    b->setIconSize(QSize(picture.WidthPx(), picture.HeightPx()));
  }
}

void CommandButton::PerformClick() {
  if (Enabled()) UserEvent(Click);
}

// ---- Label ----

Label::Label(Container& parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {
  auto* l = new ClickLabel([this] { PerformClick(); });
  l->setText(ToQ(caption_));
  // A label wraps its caption and starts at the top left; SetAlignment changes only the horizontal
  // part.
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Adopt(l);
  // Applies the initial colour and transparency fields to the new widget.
  Restyle();
}

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QLabel*>(Widget())->setText(ToQ(caption));
}

void Label::SetAlignment(int alignment) {
  // The vertical centring from ToQtAlignment is masked off, so the caption always sits at the top.
  static_cast<QLabel*>(Widget())->setAlignment((ToQtAlignment(alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::SetForeColor(Colour c) { fore_ = c; Restyle(); }
// Giving a label a back colour turns its transparency off.
void Label::SetBackColor(Colour c) { back_ = c; transparent_ = false; Restyle(); }
void Label::SetTransparent(bool on) { transparent_ = on; Restyle(); }

// Only size, bold and underline are replaced; the widget's other font attributes are kept.
void Label::SetFont(double size, bool bold, bool underline) {
  QFont f = Widget()->font();
  f.setPointSizeF(size);
  f.setBold(bold);
  f.setUnderline(underline);
  Widget()->setFont(f);
}

void Label::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  // vbCustom shows a pointing hand, vbCrosshair a cross, and every other value the arrow.
  Widget()->setCursor(pointer == vbCustom ? Qt::PointingHandCursor
                      : pointer == vbCrosshair ? Qt::CrossCursor : Qt::ArrowCursor);
}

void Label::Restyle() {
  QPalette pal = Widget()->palette();
  pal.setColor(QPalette::WindowText, ToQColor(fore_));
  pal.setColor(QPalette::Window, ToQColor(back_));
  Widget()->setPalette(pal);
  // A transparent label fills no background, so whatever lies below it shows through.
  Widget()->setAutoFillBackground(!transparent_);
}

void Label::PerformClick() { if (Enabled()) UserEvent(Click); }

// ---- TextBox ----

TextBox::TextBox(Container& parent, std::string name, std::string text)
    : Control(parent, std::move(name)), text_(std::move(text)) {
  // A text box always starts as a one-line box.
  auto* e = new TextBoxBridge(*this);
  e->setText(ToQ(text_));
  Adopt(e);
}

// Switching replaces the widget, and the new one starts with defaults, so the text, lock,
// alignment, scroll bars and colours are applied to it again.
void TextBox::SetMultiLine(bool on) {
  if (on == multiLine_) return;
  multiLine_ = on;
  if (on) {
    auto* e = new MultiLineBridge(*this);
    // Tab moves the focus on instead of inserting a tab character.
    e->setTabChangesFocus(true);
    ReplaceWidget(e);
  } else {
    ReplaceWidget(new TextBoxBridge(*this));
  }
  ShowText();
  SetLocked(locked_);
  SetAlignment(alignment_);
  SetScrollBars(scrollBars_);
  Restyle();
}

void TextBox::ShowText() {
  QWidget* w = Widget();
  // Blocking keeps a multi-line widget's textChanged from running Edited during the write.
  const QSignalBlocker block(w);
  if (multiLine_) {
    auto* e = static_cast<QPlainTextEdit*>(w);
    // Both sides are compared in held form, and the widget is written only when they differ, so an
    // unchanged text keeps the cursor and the scroll position.
    if (FromShown(e->toPlainText()) != text_) e->setPlainText(ToShown(text_));
  } else {
    auto* e = static_cast<QLineEdit*>(w);
    if (FromQ(e->text()) != text_) e->setText(ToQ(text_));
  }
}

// The program's path: same text is a no-op, and Change runs directly, only while Live.
void TextBox::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  ShowText();
  if (Live() && Change) Change();
}

// The user's path: Change goes through UserEvent.
void TextBox::FromWidget(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  UserEvent(Change);
}

void TextBox::SetLocked(bool on) {
  locked_ = on;
  if (multiLine_) {
    static_cast<QPlainTextEdit*>(Widget())->setReadOnly(on);
  } else {
    static_cast<QLineEdit*>(Widget())->setReadOnly(on);
  }
}

void TextBox::SetAlignment(int alignment) {
  // Stored in every mode so that SetMultiLine can apply it again; a multi-line box does not use
  // it.
  alignment_ = alignment;
  if (!multiLine_) static_cast<QLineEdit*>(Widget())->setAlignment(ToQtAlignment(alignment));
}

void TextBox::SetScrollBars(int bars) {
  scrollBars_ = bars;
  if (!multiLine_) return;  // a one-line box has none
  auto* e = static_cast<QPlainTextEdit*>(Widget());
  // Any value other than horizontal, vertical or both turns both bars off.
  const bool across = bars == vbSBHorizontal || bars == vbSBBoth;
  const bool down = bars == vbSBVertical || bars == vbSBBoth;
  e->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without a horizontal bar the lines wrap at the box's edge.
  e->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::SetBackColor(Colour c) {
  back_ = c;
  Restyle();
}

void TextBox::SetForeColor(Colour c) {
  fore_ = c;
  Restyle();
}

void TextBox::Restyle() {
  QPalette pal = Widget()->palette();
  // The edit area is painted with Base and its text with Text.
  pal.setColor(QPalette::Base, ToQColor(back_));
  pal.setColor(QPalette::Text, ToQColor(fore_));
  Widget()->setPalette(pal);
}

// Types a key as if at the keyboard. The form's PreviewKey runs first and KeyPress second; either
// can cancel by setting the code to 0, and either can unload the form, so Live is checked again
// after each.
void TextBox::TypeKey(int keyAscii) {
  if (!Live()) return;
  int k = keyAscii;
  form_.PreviewKey(k);
  if (k == 0 || !Live()) return;
  if (KeyPress) form_.OwnerProgram().Dispatch([&] { KeyPress(k); });
  // A locked box still runs KeyPress but keeps its text.
  if (k == 0 || !Live() || locked_) return;
  std::string t = text_;
  // Edits work at the end of the text, not at the cursor. Backspace removes one character, or a
  // whole CR LF pair in a multi-line box: "ab\r\n" becomes "ab".
  if (k == 8) {
    if (multiLine_ && t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.pop_back();
    if (!t.empty()) t.pop_back();
  } else if (k >= 32) {
    t.push_back(static_cast<char>(k));
  } else if (k == 13 && multiLine_) {
    t += "\r\n";
  } else {
    return;
  }
  // Backspace on an empty text leaves it the same, so no Change is raised.
  if (t == text_) return;
  text_ = t;
  ShowText();
  UserEvent(Change);
}

// ---- CheckBox ----

CheckBox::CheckBox(Container& parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {
  auto* c = new QCheckBox(ToQ(caption_));
  QObject::connect(c, &QCheckBox::clicked, c, [this, c](bool) {
    // The box shows the value, whatever Qt toggled; the click decides the new value.
    {
      const QSignalBlocker block(c);
      // The restored state comes from value_; PerformClick then decides the new value and shows it
      // through SetValue.
      c->setCheckState(value_ == vbChecked ? Qt::Checked : value_ == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    PerformClick();
  });
  Adopt(c);
}

void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(Widget())->setText(ToQ(caption));
}

void CheckBox::SetValue(int value) {
  // Only 0, 1 and 2 are accepted.
  CheckRange(value >= 0 && value <= 2);
  if (value == value_) return;
  value_ = value;
  auto* c = static_cast<QCheckBox*>(Widget());
  {
    const QSignalBlocker block(c);
    // Tristate is on only while the value is grayed, so that the widget can show the partial
    // state.
    c->setTristate(value == vbGrayed);
    c->setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  }
  // Click runs here for code and user alike; PerformClick's Click comes through this line.
  if (Live() && Click) Click();
}

// The colour is not stored; it fills both the box's background and its check area.
void CheckBox::SetBackColor(Colour c) {
  QPalette pal = Widget()->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  pal.setColor(QPalette::Base, ToQColor(c));
  Widget()->setPalette(pal);
  Widget()->setAutoFillBackground(true);
}

void CheckBox::PerformClick() {
  if (!Enabled() || !Live()) return;
  // Unchecked becomes checked, and checked or grayed becomes unchecked.
  form_.OwnerProgram().Dispatch([this] { SetValue(value_ == vbUnchecked ? vbChecked : vbUnchecked); });
}

// ---- ListBox ----

ListBox::ListBox(Container& parent, std::string name) : Control(parent, std::move(name)) {
  Adopt(new ListBoxBridge(*this));
}

void ListBox::UserPick(int row, bool always) {
  // Rows outside the list, a disabled box and a box that is not Live ignore the pick.
  if (!Live() || !Enabled() || row < 0 || row >= ListCount()) return;
  if (row == index_ && !always) return;
  form_.OwnerProgram().Dispatch([this, row] {
    // The row is compared again inside the dispatch, since index_ may have changed before it runs.
    if (row != index_) {
      SetListIndex(row);  // runs Click
    } else if (Click) {
      Click();  // a click on the chosen entry picks it again
    }
  });
}

void ListBox::AddItem(const std::string& item, int index) {
  // A negative index puts the item at its sorted place after any equal entries when the box is
  // sorted, and at the end otherwise. For {"a", "c"} with "b" added, the index becomes 1.
  if (index < 0 && sorted_) {
    index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item) - items_.begin());
  }
  // Only the upper end is checked here; a negative index is turned into the end just below.
  CheckRange(index <= ListCount());
  if (index < 0) index = ListCount();
  items_.insert(items_.begin() + index, item);
  // Keeps ListIndex on the same entry: in the example, "c" at 1 moves to 2.
  if (index_ >= index) ++index_;
  auto* l = static_cast<QListWidget*>(Widget());
  const QSignalBlocker block(l);
  l->insertItem(index, ToQ(item));
  ShowListIndex();
}

void ListBox::RemoveItem(int index) {
  CheckRange(index >= 0 && index < ListCount());
  items_.erase(items_.begin() + index);
  // Removing the chosen entry clears ListIndex to -1 without raising Click.
  if (index_ == index) index_ = -1;
  else if (index_ > index) --index_;
  auto* l = static_cast<QListWidget*>(Widget());
  const QSignalBlocker block(l);
  // takeItem hands the item over to the caller, so it is deleted here.
  delete l->takeItem(index);
  ShowListIndex();
}

void ListBox::Clear() {
  items_.clear();
  index_ = -1;
  auto* l = static_cast<QListWidget*>(Widget());
  const QSignalBlocker block(l);
  l->clear();
  ShowListIndex();
}

const std::string& ListBox::List(int index) const {
  // An index outside the list returns a reference to this shared empty string.
  static const std::string none;
  if (index < 0 || index >= ListCount()) return none;
  return items_[static_cast<size_t>(index)];
}

void ListBox::SetList(int index, const std::string& item) {
  // Replaces an entry's text in place; ListIndex is not changed.
  CheckRange(index >= 0 && index < ListCount());
  items_[static_cast<size_t>(index)] = item;
  auto* l = static_cast<QListWidget*>(Widget());
  const QSignalBlocker block(l);
  l->item(index)->setText(ToQ(item));
}

void ListBox::SetListIndex(int index) {
  // -1 is accepted and clears the choice.
  CheckRange(index >= -1 && index < ListCount());
  if (index == index_) return;
  index_ = index;
  auto* l = static_cast<QListWidget*>(Widget());
  {
    const QSignalBlocker block(l);
    l->setCurrentRow(index);
  }
  if (Live() && Click) Click();
}

int ListBox::ItemAt(double x, double y) const {
  auto* l = static_cast<QListWidget*>(Widget());
  const double u = form_.UnitsPerPixel();
  // Form units are turned back into pixels and mapped into the viewport: with 15 units per pixel,
  // (150, 60) becomes (10, 4). A point on no row gives -1.
  const QPoint at = l->viewport()->mapFrom(l, QPoint(static_cast<int>(x / u), static_cast<int>(y / u)));
  return l->indexAt(at).row();
}

std::string ListBox::Text() const { return index_ >= 0 ? items_[static_cast<size_t>(index_)] : std::string(); }

// The widget moves its current row along with rows inserted or removed above it, and picks a
// neighbour when the current row goes; its highlighted row is put back on ListIndex only where
// it differs, so the view stays where the user scrolled it.
void ListBox::ShowListIndex() {
  auto* l = static_cast<QListWidget*>(Widget());
  const QList<QListWidgetItem*> shown = l->selectedItems();
  // The view is in step when its current row matches and the selection is exactly that item, or is
  // empty when nothing is chosen.
  const bool same = l->currentRow() == index_ &&
                    (index_ < 0 ? shown.isEmpty() : shown.size() == 1 && shown.front() == l->item(index_));
  if (same) return;
  const QSignalBlocker block(l);
  l->setCurrentRow(index_);
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(Container& parent, std::string name, Orientation orientation)
    : Control(parent, std::move(name)), orientation_(orientation) {
  auto* s = new QScrollBar(orientation == Horizontal ? Qt::Horizontal : Qt::Vertical);
  s->setTracking(false);  // a dragged thumb changes the value when it is released
  QObject::connect(s, &QScrollBar::valueChanged, s, [this](int shown) {
    // Undoes Mirror's negation: with Min 100 and Max 0, Qt shows -30 for the value 30.
    const int v = min_ > max_ ? -shown : shown;
    // Only a real change reaches SetValue, which raises Change through UserEvent.
    if (v != value_) UserEvent([this, v] { SetValue(v); });
  });
  Adopt(s);
  // Applies the initial range, steps and value to the new bar.
  Mirror();
}

void ScrollBar::Mirror() {
  auto* s = static_cast<QScrollBar*>(Widget());
  const QSignalBlocker block(s);
  // The top (left) end shows Min and the bottom (right) end Max, whichever is larger. A bar
  // whose Min is above its Max is shown with its values negated, so that Qt's range still
  // runs from top to bottom, and the arrows and the track move the thumb the way they point.
  const int sign = min_ > max_ ? -1 : 1;
  s->setRange(sign * min_, sign * max_);
  s->setSingleStep(small_);
  s->setPageStep(large_);
  s->setValue(sign * value_);
}

void ScrollBar::SetMin(int v) { min_ = v; Mirror(); }
void ScrollBar::SetMax(int v) { max_ = v; Mirror(); }
void ScrollBar::SetSmallChange(int v) { small_ = v; Mirror(); }
void ScrollBar::SetLargeChange(int v) { large_ = v; Mirror(); }

void ScrollBar::SetValue(int value) {
  // The value may lie anywhere between Min and Max, whichever of them is larger.
  CheckRange(value >= std::min(min_, max_) && value <= std::max(min_, max_));
  if (value == value_) return;
  value_ = value;
  Mirror();
  if (Live() && Change) Change();
}

// ---- Frame ----

Frame::Frame(Container& parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {
  // A left-button release on the frame raises Click through UserEvent.
  auto* g = new ClickGroup([this] { UserEvent(Click); });
  g->setTitle(ToQ(caption_));
  Adopt(g);
}

void Frame::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QGroupBox*>(Widget())->setTitle(ToQ(caption));
}

QWidget* Frame::ClientWidget() const { return Widget(); }

// ---- Image ----

Image::Image(Container& parent, std::string name) : Control(parent, std::move(name)) {
  // The image's label reports clicks the way a Label's does.
  auto* l = new ClickLabel([this] { UserEvent(Click); });
  Adopt(l);
}

void Image::SetPicture(const vb::Picture& picture) {
  picture_ = picture;
  Redisplay();
}

void Image::SetStretch(bool on) {
  stretch_ = on;
  Redisplay();
}

void Image::Redisplay() {
  auto* l = static_cast<QLabel*>(Widget());
  if (picture_.IsEmpty()) {
    // An empty picture clears the label and leaves the stretch setting unused until a picture is
    // set.
    l->clear();
    return;
  }
  // With stretch on, the picture is scaled to fill the label; without it, the picture is shown at
  // its own size.
  l->setScaledContents(stretch_);
  l->setPixmap(QPixmap::fromImage(picture_.Image()));
}

}  // namespace vb
