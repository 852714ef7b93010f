// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard for real: the program runs on its own Xvfb display through
// Qt's xcb platform, and xclip, another process, pastes what it put there.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <signal.h>

#include <cstdlib>
#include <optional>

#include "card/card.h"
#include "output/clipboard.h"
#include "platform/qt/qt_image.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"
#include "tests/xvfb_server.h"

namespace lumigram {
namespace {

bool onX11 = false;

// Runs xclip with the arguments and keeps this program's event loop going
// meanwhile, so that it can answer xclip's request for the clipboard.
testing::ToolRun Xclip(const QStringList& arguments) {
  QProcess xclip;
  QEventLoop loop;
  QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(std::chrono::minutes(1), &loop, &QEventLoop::quit);  // guards against a hang only
  xclip.start("xclip", arguments);
  loop.exec();
  testing::ToolRun run;
  if (xclip.state() != QProcess::NotRunning) {
    xclip.kill();
    xclip.waitForFinished();
    return run;
  }
  run.out = xclip.readAllStandardOutput();
  run.err = xclip.readAllStandardError();
  if (xclip.exitStatus() == QProcess::NormalExit) run.exitCode = xclip.exitCode();
  return run;
}

Raster Pasted() {
  const auto run = Xclip({"-selection", "clipboard", "-t", "image/png", "-o"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return FromQImage(QImage::fromData(run.out, "PNG"));
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onX11) GTEST_SKIP() << "no X display: Xvfb could not be started";
  }
  testing::TempFolder folder;
  testing::ScriptedRuntime runtime;
  Card card{runtime, nullptr, folder.path()};
};

TEST_F(ClipboardTest, AnotherProgramPastesTheCardPixelForPixel) {
  testing::PaintSample(card.Picture6);

  CopyCardToClipboard(card);

  const auto targets = Xclip({"-selection", "clipboard", "-t", "TARGETS", "-o"});
  EXPECT_TRUE(targets.out.contains("image/png")) << targets.out.toStdString();
  EXPECT_TRUE(Pasted() == card.Picture6.Image());
}

TEST_F(ClipboardTest, ACopyReplacesWhatTheClipboardHeld) {
  testing::PaintSample(card.Picture6);
  CopyCardToClipboard(card);
  ASSERT_TRUE(Pasted() == card.Picture6.Image());

  card.Picture6.SetBackColor(RGB(255, 255, 255));
  card.Picture6.Circle(100, 500, 40, RGB(200, 0, 0));
  CopyCardToClipboard(card);

  EXPECT_TRUE(Pasted() == card.Picture6.Image());
}

// Another program held the clipboard and then died or hung: the card still
// goes onto the clipboard and pastes whole, and copying again works.
TEST_F(ClipboardTest, ACopyWorksWhenTheProgramThatHeldTheClipboardIsGoneOrHung) {
  for (const int signal : {SIGKILL, SIGSTOP}) {
    SCOPED_TRACE(signal == SIGKILL ? "owner gone" : "owner hung");
    // The card holds the clipboard first, so that this program is told when
    // the other one takes it: that notice brings this program's idea of the
    // X server's time up to the other's taking, as a click would.
    testing::PaintSample(card.Picture6);
    CopyCardToClipboard(card);
    QProcess owner;  // xclip holds the clipboard until it is killed or another program takes it
    owner.start("xclip", {"-quiet", "-selection", "clipboard", "-i"});
    ASSERT_TRUE(owner.waitForStarted());
    owner.write("held by another program");
    owner.closeWriteChannel();
    bool held = false;
    for (int k = 0; k < 200 && !held; ++k) {
      held = Xclip({"-selection", "clipboard", "-o"}).out == "held by another program";
      if (!held) QThread::msleep(10);
    }
    ASSERT_TRUE(held) << "xclip did not take the clipboard";
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (int k = 0; k < 200 && clipboard->ownsClipboard(); ++k) {
      QCoreApplication::processEvents();
      if (clipboard->ownsClipboard()) QThread::msleep(10);
    }
    ASSERT_FALSE(clipboard->ownsClipboard()) << "the other program's taking of the clipboard was not seen";
    ::kill(static_cast<pid_t>(owner.processId()), signal);
    if (signal == SIGKILL) owner.waitForFinished();

    CopyCardToClipboard(card);
    EXPECT_TRUE(Pasted() == card.Picture6.Image());
    card.Picture6.Circle(100, 500, 40, RGB(200, 0, 0));
    CopyCardToClipboard(card);
    EXPECT_TRUE(Pasted() == card.Picture6.Image());

    if (signal == SIGSTOP) {
      ::kill(static_cast<pid_t>(owner.processId()), SIGKILL);
      owner.waitForFinished();
    }
  }
}

}  // namespace
}  // namespace lumigram

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // test discovery: no display needed

  lumigram::testing::XvfbServer x11;
  lumigram::onX11 = x11.running();
  if (lumigram::onX11) {
    setenv("DISPLAY", x11.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
