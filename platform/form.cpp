/*
 * Builds the runtime's windows on Qt. A Form owns a top-level FormWidget whose vertical layout
 * holds an optional MenuStrip above a client widget, and each Control places its widget on its
 * container's client widget. MenuItem objects add QActions to the strip or to submenus, and the
 * strip turns each action into a wrapping tool button. Control geometry is kept in fractional
 * pixels and converted with the form's UnitsPerPixel, while the window frame uses TwipsPerPixel.
 * Closing, resizing, menu clicks and key preview go to the program's Dispatch only while the form
 * is loaded. Load attaches a form to the program, Show places it and may start a modal wait, and
 * Unload hides it, ends that wait and detaches it.
 */
#include "platform/form.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QActionEvent>
#include <QToolButton>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/errors.h"
#include "platform/msgbox.h"
#include "platform/widgets_p.h"

namespace vb {

// ---- helpers shared by the widgets ----

FormWidget::FormWidget(Form& form) : QWidget(nullptr), form_(form) {}

void FormWidget::closeEvent(QCloseEvent* event) {
  // The window closes by unloading; Qt must not hide or delete it on its own.
  event->ignore();
  // HandleClose dispatches Unload only while the form is loaded, so closing an unloaded window's
  // frame does nothing.
  form_.HandleClose();
}

// Maps a Qt key and its text to a KeyAscii code. Enter gives 13, Backspace 8 and Escape 27, and
// Tab and the arrow keys give 0. Any other key gives its first character's byte from ByteOf, or
// "?" when ByteOf finds none. A key with no text gives 0.
int KeyAsciiOf(int qtKey, const QString& text) {
  if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return 13;
  if (qtKey == Qt::Key_Backspace) return 8;
  if (qtKey == Qt::Key_Escape) return 27;
  // Tab moves the focus and the arrow keys move within a control: neither is a typed key.
  if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab || qtKey == Qt::Key_Left || qtKey == Qt::Key_Right ||
      qtKey == Qt::Key_Up || qtKey == Qt::Key_Down)
    return 0;
  if (!text.isEmpty()) {
    const int byte = ByteOf(text.at(0).unicode());
    return byte < 0 ? '?' : byte;  // one "?" also for a letter of two halves (an emoji)
  }
  return 0;
}

namespace {
// Watches the client area of a window for size changes.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(Form& form, QObject* parent) : QObject(parent), form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) form_.HandleResize();
    // Returning the base filter's answer lets the resize still reach the client widget;
    // HandleResize itself dispatches only while the form is loaded and visible.
    return QObject::eventFilter(watched, event);
  }

 private:
  Form& form_;
};
}  // namespace

// ---- MenuStrip ----

MenuStrip::MenuStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MenuStrip"));
  // A fixed vertical policy with height-for-width makes the layout ask heightForWidth, so the
  // strip gains rows when the window narrows.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setAutoFillBackground(true);
}

// Keeps entries_ in step with the widget's actions, one tool button per action. Added actions fall
// through to ActionChanged so a new button gets its text, enabled and visible state at once.
void MenuStrip::actionEvent(QActionEvent* event) {
  QAction* action = event->action();
  switch (event->type()) {
    case QEvent::ActionAdded: {
      auto* button = new QToolButton(this);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      // An entry with items opens them below itself when pressed; one without runs its Click.
      QObject::connect(button, &QToolButton::pressed, action, [action, button] {
        QMenu* menu = action->menu();
        if (!menu || !action->isEnabled()) return;
        button->setDown(false);  // the menu takes the release
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
      });
      QObject::connect(button, &QToolButton::clicked, action, [action] {
        if (!action->menu() && action->isEnabled()) action->trigger();
      });
      // When before() is null or not in entries_, at is end() and the entry is appended.
      auto at = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.action == event->before(); });
      entries_.insert(at, Entry{action, button});
      [[fallthrough]];
    }
    case QEvent::ActionChanged:
      for (const Entry& e : entries_) {
        if (e.action != action) continue;
        auto* button = static_cast<QToolButton*>(e.button);
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
      }
      break;
    case QEvent::ActionRemoved: {
      auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.action == action; });
      if (at != entries_.end()) {
        delete at->button;
        entries_.erase(at);
      }
      break;
    }
    default: break;
  }
  // updateGeometry makes the layout ask the height again, because adding or hiding a button can
  // change the number of rows.
  updateGeometry();
  Arrange(width(), true);
}

void MenuStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange(width(), true);
}

// Flows the visible buttons left to right and starts a new row when the next one would pass width.
// A button that starts a row stays there even when it is wider than width. With width 100 and
// buttons 60, 50 and 30 wide, the 50 wraps to row two at x 0 and the 30 follows at x 50. The
// result is the total height; place false only measures.
int MenuStrip::Arrange(int width, bool place) const {
  int x = 0, y = 0, rowHeight = 0;
  for (const Entry& e : entries_) {
    if (!e.action->isVisible()) continue;
    const QSize size = e.button->sizeHint();
    if (x > 0 && x + size.width() > width) {  // the entry goes on in the next row
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    if (place) e.button->setGeometry(x, y, size.width(), size.height());
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  return y + rowHeight;
}

int MenuStrip::heightForWidth(int width) const { return Arrange(width, false); }

// The width is all visible buttons in one row, and the height is measured for that width.
QSize MenuStrip::sizeHint() const {
  int width = 0;
  for (const Entry& e : entries_)
    if (e.action->isVisible()) width += e.button->sizeHint().width();
  return QSize(width, Arrange(std::max(width, 1), false));
}

// No minimum width, so the window may narrow the strip into more rows; the height is for the
// current width.
QSize MenuStrip::minimumSizeHint() const { return QSize(0, Arrange(std::max(this->width(), 1), false)); }

// ---- Control ----

Control::Control(Container& parent, std::string name)
    : parent_(parent), form_(parent.OwnerForm()), name_(std::move(name)) {}

Control::~Control() = default;  // the widget belongs to its parent widget

// An array member gets the object name "name(index)". The stored geometry is applied before the
// widget is shown.
void Control::Adopt(QWidget* widget) {
  widget_ = widget;
  widget_->setParent(parent_.ClientWidget());
  widget_->setObjectName(QString::fromStdString(index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"));
  ApplyGeometry();
  widget_->show();
}

void Control::ReplaceWidget(QWidget* widget) {
  QWidget* old = widget_;
  // Focus is read before the old widget is deleted, because the deletion takes its focus away.
  const bool focused = old && old->hasFocus();
  Adopt(widget);
  // Placing the new widget just under the old one leaves it in the old one's place in the stacking
  // order once the old one is deleted.
  if (old) widget->stackUnder(old);
  // The form's pending focus would otherwise point at the deleted widget.
  if (form_.PendingFocus() == old) form_.SetPendingFocus(widget);
  widget->setEnabled(enabled_);
  widget->setVisible(visible_);
  widget->setToolTip(ToQ(toolTip_));
  delete old;
  if (focused) widget->setFocus();
}

void Control::SetArrayIndex(int index) {
  index_ = index;
  if (widget_) widget_->setObjectName(QString::fromStdString(name_ + "(" + std::to_string(index) + ")"));
}

bool Control::Live() const { return form_.IsLoaded(); }

// Handlers run through the program's Dispatch and only while the form is loaded; an empty handler
// is skipped.
void Control::UserEvent(const std::function<void()>& handler) {
  if (!Live() || !handler) return;
  form_.OwnerProgram().Dispatch(handler);
}

// Positions are stored in pixels; with 15 units per pixel, leftPx_ 10 reads as 150.
double Control::Left() const { return leftPx_ * form_.UnitsPerPixel(); }
double Control::Top() const { return topPx_ * form_.UnitsPerPixel(); }
double Control::Width() const { return widthPx_ * form_.UnitsPerPixel(); }
double Control::Height() const { return heightPx_ * form_.UnitsPerPixel(); }
void Control::SetLeft(double v) { leftPx_ = v / form_.UnitsPerPixel(); ApplyGeometry(); }
void Control::SetTop(double v) { topPx_ = v / form_.UnitsPerPixel(); ApplyGeometry(); }
// Negative sizes clamp to 0.
void Control::SetWidth(double v) { widthPx_ = std::max(0.0, v / form_.UnitsPerPixel()); ApplyGeometry(); }
void Control::SetHeight(double v) { heightPx_ = std::max(0.0, v / form_.UnitsPerPixel()); ApplyGeometry(); }
// Sets all four fields before one ApplyGeometry, so GeometryChanged runs once.
void Control::Move(double left, double top, double width, double height) {
  const double u = form_.UnitsPerPixel();
  leftPx_ = left / u;
  topPx_ = top / u;
  widthPx_ = std::max(0.0, width / u);
  heightPx_ = std::max(0.0, height / u);
  ApplyGeometry();
}

// The fields keep fractional pixels and only the widget gets rounded values: 7.5 stays 7.5 but
// shows as 8, so repeated sets do not drift. GeometryChanged runs even without a widget.
void Control::ApplyGeometry() {
  if (widget_)
    widget_->setGeometry(static_cast<int>(std::lround(leftPx_)), static_cast<int>(std::lround(topPx_)),
                         static_cast<int>(std::lround(widthPx_)), static_cast<int>(std::lround(heightPx_)));
  GeometryChanged();
}

void Control::SetEnabled(bool on) {
  enabled_ = on;
  if (widget_) widget_->setEnabled(on);
}

void Control::SetVisible(bool on) {
  visible_ = on;
  if (widget_) widget_->setVisible(on);
}

// Raises 5 for a control without a widget, hidden or disabled. On a form not yet visible, the
// widget is remembered and Show gives it the focus.
void Control::SetFocus() {
  if (!widget_ || !visible_ || !enabled_) throw RuntimeError(5);
  if (!form_.Visible()) {
    form_.SetPendingFocus(widget_);
    return;
  }
  widget_->window()->activateWindow();
  widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
  if (widget_) widget_->repaint();
}

void Control::SetToolTipText(const std::string& text) {
  toolTip_ = text;
  if (widget_) widget_->setToolTip(ToQ(text));
}

// ---- MenuItem ----

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : form_(form), name_(std::move(name)), caption_(std::move(caption)) {
  Build(form.MenuBar());
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption)
    : form_(parent.form_), name_(std::move(name)), caption_(std::move(caption)), parent_(&parent) {
  // The first child creates the parent's submenu, owned by the window's top widget.
  if (!parent.menu_) {
    parent.menu_ = new QMenu(form_.TopWidget());
    parent.action_->setMenu(parent.menu_);
  }
  parent.items_.push_back(this);
  Build(parent.menu_);
}

MenuItem::~MenuItem() = default;  // actions and menus belong to the window's widgets

void MenuItem::Build(QWidget* menuParent) {
  action_ = new QAction(ToQ(caption_), menuParent);
  menuParent->addAction(action_);
  // Qt flips a checkable action when it is triggered, so Update first sets the check mark back
  // from checked_.
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    Update();  // the check mark follows Checked only
    if (Click && form_.IsLoaded()) form_.OwnerProgram().Dispatch(Click);
  });
}

// The action is checkable only while checked_ is set, so an unchecked item shows no check box.
void MenuItem::Update() {
  if (!action_) return;
  action_->setText(ToQ(caption_));
  action_->setCheckable(checked_);
  action_->setChecked(checked_);
  action_->setEnabled(enabled_);
  action_->setVisible(visible_);
}

void MenuItem::SetCaption(const std::string& caption) { caption_ = caption; Update(); }
void MenuItem::SetChecked(bool on) { checked_ = on; Update(); }
void MenuItem::SetEnabled(bool on) { enabled_ = on; Update(); }
void MenuItem::SetVisible(bool on) { visible_ = on; Update(); }

// ---- Form ----

Form::Form(Program& program, std::string name) : program_(program), name_(std::move(name)) {
  // The layout has no margins or spacing, so the client widget, with stretch 1, fills everything
  // under the menu strip. The watcher is a child of the client widget and is deleted with it.
  top_ = new FormWidget(*this);
  top_->setObjectName(QString::fromStdString(name_));
  auto* layout = new QVBoxLayout(top_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(top_);
  client_->setAutoFillBackground(true);
  layout->addWidget(client_, 1);
  client_->installEventFilter(new ResizeWatcher(*this, client_));
  SetBackColor(backColor_);
}

Form::~Form() {
  delete top_;  // takes every control's widget with it
}

QWidget* Form::ClientWidget() const { return client_; }

// The strip is created on first use and goes at index 0, above the client widget.
QWidget* Form::MenuBar() {
  if (!menuBar_) {
    menuBar_ = new MenuStrip(top_);
    static_cast<QVBoxLayout*>(top_->layout())->insertWidget(0, menuBar_);
  }
  return menuBar_;
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  // An empty caption shows one blank as the title, while caption_ stays empty.
  top_->setWindowTitle(caption.empty() ? QStringLiteral(" ") : ToQ(caption));
}

double Form::Width() const { return top_->frameGeometry().width() * double(TwipsPerPixel); }
double Form::Height() const { return top_->frameGeometry().height() * double(TwipsPerPixel); }
double Form::Left() const { return top_->frameGeometry().x() * double(TwipsPerPixel); }
double Form::Top() const { return top_->frameGeometry().y() * double(TwipsPerPixel); }

// resize sets the size inside the frame, so the frame's share is taken off. With 15 twips per
// pixel, 3000 twips is 200 pixels, and a frame 8 pixels wider leaves 192. The size never goes
// below 1.
void Form::SetWidth(double twips) {
  const int extra = top_->frameGeometry().width() - top_->width();
  top_->resize(std::max(1, int(std::lround(twips / TwipsPerPixel)) - extra), top_->height());
}

void Form::SetHeight(double twips) {
  const int extra = top_->frameGeometry().height() - top_->height();
  top_->resize(top_->width(), std::max(1, int(std::lround(twips / TwipsPerPixel)) - extra));
}

void Form::Move(double leftTwips, double topTwips) {
  top_->move(int(std::lround(leftTwips / TwipsPerPixel)), int(std::lround(topTwips / TwipsPerPixel)));
}

double Form::ScaleWidth() const { return client_->width() * UnitsPerPixel(); }
double Form::ScaleHeight() const { return client_->height() * UnitsPerPixel(); }

void Form::SetClientSize(double width, double height) {
  const int w = int(std::lround(width / UnitsPerPixel()));
  const int h = int(std::lround(height / UnitsPerPixel()));
  // The window grows by the height the menu strip needs at that width.
  const int menu = menuBar_ ? menuBar_->heightForWidth(w) : 0;
  if (fixedSize_) {
    top_->setFixedSize(w, h + menu);
  } else {
    top_->resize(w, h + menu);
  }
  client_->resize(w, h);
}

// The minimum window size is the minimum client size plus the strip's height at that width.
void Form::SetMinimumClientSize(double width, double height) {
  const int w = int(std::lround(width / UnitsPerPixel()));
  const int menu = menuBar_ ? menuBar_->heightForWidth(w) : 0;
  top_->setMinimumSize(int(std::lround(width / UnitsPerPixel())),
                       int(std::lround(height / UnitsPerPixel())) + menu);
}

void Form::SetBackColor(Colour c) {
  backColor_ = c;
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  client_->setPalette(pal);
}

// An unreadable image is ignored. Each call adds another label, lowered under the controls.
void Form::SetBackgroundImage(const std::string& hostPath) {
  QPixmap pix(QString::fromStdString(hostPath));
  if (pix.isNull()) return;
  auto* label = new QLabel(client_);
  label->setPixmap(pix);
  label->setGeometry(0, 0, pix.width(), pix.height());
  label->lower();
  label->show();
}

bool Form::Visible() const { return top_->isVisible(); }

// Loading twice does nothing. The form is attached to the program before OnLoad runs.
void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  program_.Attach(this);
  if (OnLoad) OnLoad();
}

// Does nothing unless the form is loaded. The first Show centres the window: on its owner for
// vbStartUpOwner, on the active form when the owner is missing, itself or hidden, and on the
// screen when neither is found or for vbStartUpScreen. The owner's frame size estimates this
// window's frame. With a 1920 by 1040 area at 0,0 and a 400 by 300 window, it moves to 760, 370.
void Form::Show(int modal, Form* owner) {
  if (!loaded_) return;
  const bool wasVisible = top_->isVisible();
  if (!shownOnce_) {
    shownOnce_ = true;
    QRect around;
    QSize frame;  // what the window system adds around a window, known once one is shown
    if (startUp_ == vbStartUpOwner) {
      if (!owner || owner == this || !owner->Visible()) owner = program_.ActiveForm(this);
      if (owner) {
        around = owner->top_->frameGeometry();
        frame = around.size() - owner->top_->size();
      }
    }
    if (startUp_ == vbStartUpScreen || (startUp_ == vbStartUpOwner && around.isNull()))
      around = QGuiApplication::primaryScreen()->availableGeometry();
    if (!around.isNull()) {
      const QSize size = top_->size() + frame;
      top_->move(around.x() + (around.width() - size.width()) / 2, around.y() + (around.height() - size.height()) / 2);
    }
  }
  // Qt takes the modality of a window when it is shown.
  const Qt::WindowModality wanted = modal == vbModal ? Qt::ApplicationModal : Qt::NonModal;
  // Modality changes only while hidden or when the window becomes modal, hiding it briefly to
  // apply; a visible modal window shown modeless stays modal.
  if (top_->windowModality() != wanted && (!wasVisible || modal == vbModal)) {
    if (wasVisible) top_->hide();
    top_->setWindowModality(wanted);
  }
  top_->show();
  top_->raise();
  top_->activateWindow();
  if (pendingFocus_) {
    pendingFocus_->setFocus(Qt::OtherFocusReason);
    pendingFocus_ = nullptr;
  }
  HandleResize();
  // A modal wait starts only when none is running. A current responder takes it over; otherwise
  // the program's RunModal runs it.
  if (modal == vbModal && loaded_ && top_->isVisible() && !modalLoop_) {
    if (Responder* r = CurrentResponder()) {
      r->ShowModal(*this);
      return;
    }
    program_.RunModal(*this);
  }
}

void Form::Hide() {
  top_->hide();
  EndModalWait();
}

void Form::EndModalWait() {
  if (modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
}

void Form::Unload() {
  // unloading_ stops an Unload called again from OnUnload. OnUnload runs while the form is still
  // loaded and visible.
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  if (OnUnload) OnUnload();
  top_->hide();
  // loaded_ is cleared before the modal wait ends, so code after the wait sees the form unloaded.
  loaded_ = false;
  EndModalWait();
  program_.Detach(this);
  unloading_ = false;
  if (release_) {
    // release_ is moved out and cleared before the call, so the callback can give the form away
    // without a member still in use.
    auto release = std::move(release_);
    release_ = nullptr;
    release();  // may hand this window to the program's retired list
  }
}

void Form::Terminate() {
  if (OnTerminate) program_.Dispatch(OnTerminate);
}

void Form::Refresh() { top_->repaint(); }

void Form::HandleClose() {
  if (loaded_) program_.Dispatch([this] { Unload(); });
}

void Form::HandleResize() {
  if (loaded_ && OnResize && top_->isVisible()) program_.Dispatch(OnResize);
}

// The handler works on a copy k, and whatever it leaves there is written back, so OnKeyPress can
// change the key.
void Form::PreviewKey(int& keyAscii) {
  if (keyPreview_ && loaded_ && OnKeyPress) {
    int k = keyAscii;
    program_.Dispatch([&] { OnKeyPress(k); });
    keyAscii = k;
  }
}

}  // namespace vb
