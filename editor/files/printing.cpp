// The Printer window and its two launchers in the main window.
#include <cmath>
#include <string>

#include "editor/files/form4_printer.h"
#include "editor/form1.h"
#include "platform/errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/strings.h"

namespace {

// Background of this window's preview box, and of the main board picture whenever Label Preview is
// off.
constexpr vb::Colour kPreviewGrey = vb::RGB(200, 200, 200);
constexpr const char* kPrintTitle = "Printer";
// Where a page goes when this machine has no printer.
constexpr const char* kPrintFile = "Brantel print.pdf";

// A scale box's text as a printer distance: a positive number, or nothing.
bool PositiveScale(const Value& scale, double* out) {
  // Takes a numeric value as it is and parses text. A box holding "150" gives 150, and text that
  // does not parse gives false with *out left untouched.
  double n = 0;
  if (scale.IsNumber()) {
    n = scale.Num();
  } else if (!vb::ParseNumber(scale.Text(), &n)) {
    return false;
  }
  // Rejects NaN, infinities, zero and negatives, so "0" or "-5" fail and the actual-size print
  // never divides by or scales to nothing.
  if (!std::isfinite(n) || n <= 0) return false;
  *out = n;
  return true;
}

}  // namespace

Form4::Form4(Brantel& a)
    : vb::Form(a, "Form4"),
      app(a),
      Frame1(*this, "Frame1", "Print Preview"),
      Picture1(Frame1, "Picture1"),
      Check1(Frame1, "Check1", "Label Preview"),
      Command2(Frame1, "Command2", "Preview"),
      Command5(Frame1, "Command5", "Print Screen"),
      Frame2(*this, "Frame2", "Calibrate"),
      Command1(Frame2, "Command1", "Print and mearsure"),
      Label1(Frame2, "Label1", "Scale Across"),
      Text1(Frame2, "Text1", "150"),
      Label2(Frame2, "Label2", "Scale Down"),
      Text2(Frame2, "Text2", "150"),
      Command3(Frame2, "Command3", "Print an actual size image"),
      Frame3(*this, "Frame3", "Control"),
      Command4(Frame3, "Command4", "Cancel"),
      Command6(Frame3, "Command6", "Done") {
  SetCaption("Printer");
  SetClientSize(8280, 4560);

  Frame1.Move(120, 120, 4920, 4320);
  Picture1.Move(120, 300, 4680, 3300);
  Check1.Move(120, 3780, 1620, 315);
  Command2.Move(1860, 3720, 1380, 420);
  Command5.Move(3360, 3720, 1440, 420);

  Frame2.Move(5160, 120, 3000, 2880);
  Command1.Move(120, 300, 2760, 420);
  Label1.Move(120, 900, 1260, 255);
  Text1.Move(1440, 860, 1440, 315);
  Label2.Move(120, 1320, 1260, 255);
  Text2.Move(1440, 1280, 1440, 315);
  Command3.Move(120, 1860, 2760, 600);

  Frame3.Move(5160, 3120, 3000, 1320);
  Command4.Move(120, 480, 1320, 480);
  Command6.Move(1560, 480, 1320, 480);

  // The handlers capture this, so they are only valid while this window exists.
  OnLoad = [this] { Form_Load(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Check1.Click = [this] { Check1_Click(); };
}

// The stored scales only fill the boxes here; they go back into the settings only through Done
// (Command6_Click), so Cancel leaves them unchanged.
void Form4::Form_Load() {
  Text1.SetText(app.m.ScaleAcross.Text());
  Text2.SetText(app.m.ScaleDown.Text());
  Picture1.SetBackColor(kPreviewGrey);
}

// Mode 0 only repaints the preview, mode 1 also copies the board to the printer at its screen
// offset, and mode 2 prints it at actual size. Only the callers of modes 1 and 2 end the print
// job.
void Form4::PrintBoard(const Value& mode) {
  Form1& main = app.Form1();
  double across = 0, down = 0;
  // Taken as a magnitude because it divides the screen size in mode 2, and a negative pitch would
  // print a mirrored or negative-sized page.
  const double pitch = std::fabs(app.m.HolePitch.IsNumber() ? app.m.HolePitch.Num() : vb::Val(app.m.HolePitch.Text()));
  if (mode == 2) {
    // An actual-size print needs two scales to print at; an empty or zero-sized page
    // helps nobody.
    if (!PositiveScale(app.m.ScaleAcross, &across) || !PositiveScale(app.m.ScaleDown, &down) || pitch <= 0) {
      vb::MsgBox("Scale Across and Scale Down must be numbers greater than 0 to print at actual size. "
                 "Print the calibration page with \"Print and mearsure\" to find them.",
                 vb::vbOKOnly + vb::vbCritical, kPrintTitle);
      return;
    }
    // Switches the main window's Label Preview box on before the board picture is taken, so the
    // actual-size page uses the label-preview look.
    main.Check2.SetValue(vb::vbChecked);
  }

  const vb::Picture board = main.Picture1.Image();
  // Every mode first redraws the preview, offset by one pitch and stretched to fill the preview
  // box.
  Picture1.PaintPicture(board, pitch, pitch, Picture1.ScaleWidth(), Picture1.ScaleHeight());

  if (mode == 1) {
    vb::Printer().PaintPicture(board, pitch, pitch);
  } else if (mode == 2) {
    // One hole pitch on the screen becomes the scale's distance on paper. The flipped
    // view prints as it is shown.
    const double width = std::fabs(main.Picture1.ScaleWidth()) * across / pitch;
    const double height = std::fabs(main.Picture1.ScaleHeight()) * down / pitch;
    vb::Printer().PaintPicture(board, 0, 0, width, height);
    Refresh();  // shows the preview at once; the page itself is not touched
  }
}

// Returns true when the page went somewhere, either to the printer or to the fallback PDF. The PDF
// goes into DataFolder, or under its bare name when no folder is known.
bool Form4::EndPrintJob() {
  try {
    vb::Printer().SetFallbackPdf([folder = app.m.DataFolder] {
      return vb::HostPath(folder.empty() ? std::string(kPrintFile) : folder + "\\" + kPrintFile);
    });
    const vb::PrintResult result = vb::Printer().EndDoc();
    if (result.fallback) {
      vb::MsgBox("No printer is installed on this computer. The page was saved as " + vb::ShownPath(result.where),
                 vb::vbOKOnly + vb::vbInformation, kPrintTitle);
    }
    return !result.where.empty();
  } catch (const vb::RuntimeError& e) {
    vb::Printer().KillDoc();  // a page that did not go out is not printed under the next one
    vb::MsgBox("The page could not be printed.\n" + e.Description(), vb::vbOKOnly + vb::vbCritical, kPrintTitle);
    return false;
  }
}

// Label Preview on shows the board white and redraws it in mode 2; off shows it grey in mode 1.
// Either way the preview is then refreshed.
void Form4::Check1_Click() {
  Form1& main = app.Form1();
  if (Check1.Value() == vb::vbChecked) {
    main.Picture1.SetBackColor(vb::RGB(255, 255, 255));
    main.ReDrawWhole(2);
  } else {
    main.Picture1.SetBackColor(kPreviewGrey);
    main.ReDrawWhole(1);
  }
  Command2_Click();
}

void Form4::Command2_Click() { PrintBoard(0); }

void Form4::Command5_Click() {
  PrintBoard(1);
  EndPrintJob();
}

void Form4::Command3_Click() {
  Check1.SetValue(vb::vbChecked);
  PrintBoard(2);
  EndPrintJob();
}

// The calibration page: 31 rows of 11 lines, s = 100 to 250 printer units apart, each row
// labelled with its s.
void Form4::Command1_Click() {
  auto& printer = vb::Printer();
  // s runs 100, 105, … 250, which gives 31 rows. Row s is drawn from y = 100 + 40s to 200 + 40s,
  // and its 11 lines sit at x = 0, s, …, 10s. For s = 100 that is y 4100 to 4200 and x 0 to 1000.
  for (int s = 100; s <= 250; s += 5) {
    for (int k = 0; k <= 10; ++k) {
      printer.Line(s * k, 100 + 200.0 * s / 5, s * k, 200 + 200.0 * s / 5, vb::RGB(0, 0, 0));
    }
    printer.Print("   " + vb::CStr(s));
  }
  printer.Print("");
  printer.Print("   Match the spacing of the lines above to the ");
  printer.Print("   hole spacing in the perforated Circuit board. ");
  printer.Print("   Then enter the value to the right in the box ");
  printer.Print("   provided on the printer window.");
  EndPrintJob();
}

void Form4::Command6_Click() {
  // The box texts are stored unchecked; PositiveScale only tests them when an actual-size print is
  // asked for.
  app.m.ScaleAcross = Text1.Text();
  app.m.ScaleDown = Text2.Text();
  Unload();
}

void Form4::Command4_Click() { Unload(); }

// Opened modeless, so the main window stays usable while this window is open.
void Form1::Command7_Click() { app.Form4().Show(vb::vbModeless); }

void Form1::Print_Click() { Command7_Click(); }
