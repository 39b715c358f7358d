// Values users write by hand that the runtime cannot hold: a settings file with numbers past
// every range still opens the main window, and a part record with one still lets the repaint
// draw the rest of the board. Files that are no plain files: a design that is a named pipe or a
// device is refused at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QListWidget>
#include <filesystem>
#include <vector>

#include "editor/board/part_drawing.h"
#include "editor/board/splash.h"
#include "editor/files/form3_saveload.h"
#include "editor/form1.h"
#include "editor_fixture.h"
#include "platform/app.h"
#include "tests/editor/board_scenes.h"
#include "tests/editor/user_input.h"
#include "tests/support/fixtures.h"
#include "tests/support/pipe_watchdog.h"

namespace {

constexpr vb::Colour kStrip = vb::RGB(215, 140, 60);
constexpr vb::Colour kBoard = vb::RGB(225, 215, 160);

TEST(HardenedSettings, UnusableValuesKeepTheirStartValuesAndTheMainWindowOpens) {
  testsupport::TempFolder folder;
  testsupport::ScriptedResponder responder;
  folder.Write("Brantel.dat", "a: 1\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\nFolder: C:\\\r\n");
  folder.Write("brantel.ini",
               "[Initalize]\r\n 2147483648\r\n 1e400\r\n&H100000000\r\n 5\r\n[Control]\r\n 1e400\r\n 0\r\n"
               "[Printer]\r\n 1e999\r\n 2.5\r\n[Library]\r\nmine.lib\r\n");
  Brantel app;
  app.Start();
  ASSERT_TRUE(app.frmSplash.Loaded());
  app.frmSplash().Continue();
  ASSERT_TRUE(app.Form1.Loaded());
  EXPECT_FALSE(app.frmSplash.Loaded());  // the splash went: the main window is up
  EXPECT_TRUE(app.Form1().Visible());
  EXPECT_TRUE(app.m.TraceColour.IsEmpty());
  EXPECT_TRUE(app.m.BoardColour.IsEmpty());
  EXPECT_TRUE(app.m.SpareColour.IsEmpty());
  EXPECT_EQ(Value(5), app.m.PartColour);
  EXPECT_EQ(1, app.Form1().Check1.Value());  // design value kept
  EXPECT_EQ(0, app.Form1().Check3.Value());
  EXPECT_TRUE(app.m.ScaleAcross.IsEmpty());
  EXPECT_EQ(Value(2.5), app.m.ScaleDown);
  EXPECT_EQ("mine.lib", app.m.LibraryList[0]);

  // A colour set past the long's range by other means still lets the board repaint.
  app.m.TraceColour = 4294967296.0;
  app.Form1().Picture1.Cls();
  RefreshBoard(app);
  // A printer scale typed as a number too large to hold is written as 0.
  app.m.ScaleAcross = std::string("1e400");
  app.Form1().WriteSettings();
  EXPECT_EQ(
      "[Initalize]\r\n 4294967296\r\n 0\r\n 0\r\n 5\r\n[Control]\r\n 1\r\n 0\r\n[Printer]\r\n 0\r\n 2.5\r\n[Library]\r\nmine.lib\r\n",
      folder.Read("brantel.ini"));
}

class HardenedRecords : public EditorTest {};

TEST_F(HardenedRecords, ANumberPastEveryRangeLeavesOutItsOpAndTheRepaintGoesOn) {
  m().TraceColour = static_cast<long>(kStrip);
  m().BoardColour = static_cast<long>(kBoard);
  Board(15, 15);
  f().Command15_Click();
  // The broken part comes first in the part pass; the good one after it must still be drawn.
  parttest::PlacePart(m(), {{3, 3}, {3, 6}}, "X 0.1 AR 2 2 0 A 0 0 0 1e400 C 0 1e400 0 0 B 0 0 3 0 *", "Q1");
  parttest::PlacePart(m(), {{8, 10}, {8, 13}}, "Y 0.3 AR 2 2 0 C -1.5 0 -1.5 9 *", "Q2");
  // A part whose pin link leads off the grid cannot be drawn at all; the repaint goes on.
  parttest::PlacePart(m(), {{5, 6}, {5, 7}}, "Z 0.1 AR 2 2 0 A 0 0 0 3 *", "Q3");
  m().HoleGrid(5, 6, CompXToo) = 250;
  m().RedrawRect = {4, 4, 5, 5};
  f().Picture1.Cls();
  RefreshBoard(app);
  EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), m().RedrawRect);

  const double pitch = m().HolePitch.Num();
  const auto at = [&](double x, double y) { return f().Picture1.Point(x + 500, y + 500); };
  // The red line of the second part, half a hole left of its pins.
  EXPECT_EQ(vb::RGB(255, 0, 0), at(7 * pitch - pitch / 2, 10.5 * pitch));
  // The brown op of the broken record, the one it could read, runs one hole to the left of
  // pin 1 (the record's x turned across).
  Value x3 = 3, y3 = 3;
  OutlineView view;
  const Outline o = OutlineOf(m(), m().HoleGrid(3, 3, XYs).Text(), 3, 3, x3, y3, view);
  ASSERT_EQ(1u, o.lines.size());
  EXPECT_EQ(vb::RGB(128, 128, 0), o.lines[0].colour);
  EXPECT_EQ("Q1", o.label.text);
}

class HardenedDesigns : public EditorTest {};

// A named pipe and links to devices among the designs: the Save/Load window lists only the
// design, and each of them typed and opened is refused at once with the access error, without
// waiting for a writer of the pipe or reading the endless /dev/zero (tried last, once the
// others are refused); the board stays as it was.
TEST_F(HardenedDesigns, ADesignThatIsAPipeOrADeviceIsNotListedAndIsRefusedAtOnce) {
  folder.Write("Brantel/notes.txt", "x");
  m().DataFolder = "C:\\Brantel";
  Board(9, 7);
  f().Show();
  const auto openWindow = [&] {
    userinput::Click(f().Command8);  // Save or Load File
    userinput::Clear(app.Form3().Text1, 5);  // "*.vcd"
  };
  openWindow();
  userinput::Type(app.Form3().Text1, "kept.vcd");
  userinput::Click(app.Form3().Command2);  // Save
  ASSERT_TRUE(folder.Exists("Brantel/kept.vcd"));
  m().HoleGrid(4, 3, NetNumber) = 41;
  const std::string caption = f().Caption();

  const std::string host = folder.HostFile("Brantel");
  ASSERT_EQ(0, ::mkfifo((host + "/pipe.vcd").c_str(), 0644));
  const testsupport::PipeWatchdog watchdog(host + "/pipe.vcd");
  std::filesystem::create_symlink("/dev/null", host + "/null.vcd");
  std::filesystem::create_symlink("/dev/zero", host + "/zero.vcd");
  openWindow();
  auto* files = static_cast<QListWidget*>(app.Form3().File1.Widget());
  std::vector<std::string> listed;
  for (int row = 0; row < files->count(); ++row) listed.push_back(files->item(row)->text().toStdString());
  EXPECT_EQ(std::vector<std::string>{"kept.vcd"}, listed);
  userinput::Click(app.Form3().Command3);  // Cancel

  std::size_t seen = responder.Seen().size();
  for (const std::string name : {"null.vcd", "pipe.vcd", "zero.vcd"}) {
    openWindow();
    userinput::Type(app.Form3().Text1, name);
    const std::string message = "The design could not be opened from C:\\Brantel\\" + name + ":\r\nPath/File access error";
    responder.Expect(message, "Error");
    userinput::Click(app.Form3().Command1);  // Open
    ASSERT_EQ(++seen, responder.Seen().size()) << name;
    ASSERT_EQ(message, responder.Seen().back().prompt);
    EXPECT_EQ(caption, f().Caption());
    EXPECT_EQ(Value(41), m().HoleGrid(4, 3, NetNumber));
  }
}

}  // namespace
