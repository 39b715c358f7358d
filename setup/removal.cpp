// Removal of an installation, and the calculator.
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "setup/form1.h"
#include "setup/form4.h"
#include "setup/program.h"

void Form1::Command5_Click() {
  if (busy_) return;
  // Whatever the last install or removal showed, this removal is not finished yet.
  ShowUnfinished();
  // Without a setup list the destination box stays empty, and its "\*.*" would name every
  // file at the root of the drive: nothing is removed then.
  if (vb::Trim(Text2.Text()).empty()) {
    vb::MsgBox("No destination folder is named; nothing was removed.", vb::vbOKOnly, "Error Manager");
    return;
  }
  busy_ = true;
  vb::ErrorTrap trap = Trap();
  std::string destination;
  std::string savedSource;
  trap([&] { destination = vb::Trim(Text2.Text()); });
  trap([&] { vb::Kill(destination + "\\*.*"); });
  // Hidden temporary files of interrupted installs would keep the folder from going.
  trap([&] { vb::RemoveLeftovers(destination); });
  trap([&] { vb::RmDir(destination); });
  // A folder that stays for its subfolders or other entries stays silently; a file that
  // could not be deleted is named at the end, and the removal does not end finished.
  std::vector<std::string> kept;
  trap([&] {
    if (!vb::FolderExists(destination)) return;
    for (const std::string& name : vb::ListFiles(destination))
      if (vb::FileExists(vb::InFolder(destination, name))) kept.push_back(name);
  });
  // A shortcut that is there but could not be deleted is named too.
  const auto deleteShortcut = [&kept](const std::string& path) {
    try {
      vb::Kill(path);
    } catch (const vb::RuntimeError& e) {
      if (e.Number() == 75) kept.push_back("the desktop shortcut");
      throw;
    }
  };
  trap([&] { savedSource = Text1.Text(); });
  trap([&] { Dir1.SetPath("C:\\Windows\\Desktop"); });
  trap([&] { Dir1.SetPath("C:\\Documents and Settings"); });
  trap([&] { Text1.SetText(Dir1.Path()); });
  if (Dir1.Path() == "C:\\Windows\\Desktop") {
    trap([&] { deleteShortcut("C:\\windows\\Desktop\\Brantel.lnk"); });
  } else {
    const std::string base = Dir1.Path();
    for (int i = 0; i < Dir1.ListCount(); ++i) {
      const std::string full = Dir1.List(i);
      if (full == base + "\\All Users" || full == base + "\\Default User" || full == base + "\\LocalService" ||
          full == base + "\\NetworkService")
        continue;
      trap([&] { app.Form4().List1.AddItem(vb::Mid(full, 27, 99)); });
    }
    if (Dir1.ListCount() - 2 == 1) {
      trap([&] { Text1.SetText(Text1.Text() + "\\" + app.Form4().List1.List(0) + "\\Desktop"); });
    } else {
      trap([&] { app.Form4().Show(vb::vbModal); });
    }
    trap([&] { deleteShortcut(Text1.Text() + "\\Brantel.lnk"); });
  }
  // The source box names the medium again, however the removal went.
  if (!savedSource.empty()) Text1.SetText(savedSource);
  busy_ = false;
  if (trap.Ended()) return;
  if (!kept.empty()) {
    std::string names;
    for (const std::string& name : kept) names += "\r\n" + name;
    vb::MsgBox("These files could not be removed from " + destination + ":" + names, vb::vbOKOnly | vb::vbExclamation,
               "Error Manager");
    Text5.SetText("Removal not complete");
    return;
  }
  trap([&] {
    Picture1.SetBackColor(vb::RGB(0, 255, 0));
    SetStatusColour(vb::RGB(0, 255, 0));
  });
  trap([&] { Text5.SetText("Click Exit to continue"); });
}

void Form1::Command2_Click() {
  long task = 0;
  try {
    task = vb::Shell("CALC.EXE", 1);
  } catch (const vb::RuntimeError&) {
    vb::MsgBox("No calculator was found on this machine.", vb::vbOKOnly | vb::vbCritical, "Calc");
    return;
  }
  if (!vb::CanSendKeys()) {
    vb::MsgBox("The calculator was started, but no key sender (xdotool on an X display) could reach it, so the "
               "sum was not typed.",
               vb::vbOKOnly | vb::vbCritical, "Calc");
    return;
  }
  try {
    vb::AppActivate(task);
  } catch (const vb::RuntimeError&) {
    vb::MsgBox("The calculator was started, but no window of it could be found, so the sum was not typed.",
               vb::vbOKOnly | vb::vbCritical, "Calc");
    return;
  }
  try {
    for (int i = 1; i <= 5; ++i) vb::SendKeys(std::to_string(i) + "{+}", true);
    vb::SendKeys("=", true);
    vb::SendKeys("%{F4}", true);
  } catch (const vb::RuntimeError&) {
    vb::MsgBox("The key sender (xdotool) failed while typing the sum into the calculator.", vb::vbOKOnly | vb::vbCritical,
               "Calc");
  }
}
