// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the real lumigram binary on a private Xvfb display, driven with
// xdotool as a user would drive it, HOME pointed at a temporary folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <chrono>
#include <cstring>
#include <set>

#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/output_support.h"
#include "tests/xvfb_server.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::Q;

// Centres of the buttons in the window's client area, as the window lays them out.
constexpr QPoint kNewButton(40, 16);
constexpr QPoint kSaveButton(120, 16);
constexpr QPoint kExitButton(792, 16);

// A deadline against hangs; no test here asserts how fast anything is.
constexpr auto kPatience = std::chrono::minutes(2);
constexpr auto kToolPatience = std::chrono::milliseconds(std::chrono::seconds(60));

class WindowOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x11.running()) GTEST_SKIP() << "no X display: Xvfb could not be started";
    env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(x11.display()));
    env.insert("HOME", Q(home.path()));
    env.insert("QT_QPA_PLATFORM", "xcb");
  }

  void TearDown() override {
    if (app.state() != QProcess::NotRunning) {
      app.kill();
      app.waitForFinished();
    }
  }

  testing::ToolRun Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    testing::ToolRun run;
    // A tool never holds the test up for good: `import -window` with no
    // window, for one, waits for a click that never comes.
    if (!process.waitForStarted()) return run;
    if (!process.waitForFinished(static_cast<int>(kToolPatience.count()))) {
      process.kill();
      process.waitForFinished();
      return run;
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
    return run;
  }

  // The visible top-level windows titled "Lumigram": the main window and its boxes.
  std::set<QString> Windows() {
    const auto run = Tool("xdotool", {"search", "--onlyvisible", "--name", "^Lumigram$"});
    std::set<QString> ids;
    for (const QByteArray& line : run.out.split('\n')) {
      if (!line.trimmed().isEmpty()) ids.insert(QString::fromLatin1(line.trimmed()));
    }
    return ids;
  }

  // Waits until a window other than those in `known` is shown; empty on timeout.
  QString WaitForNewWindow(const std::set<QString>& known) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const QString& id : Windows()) {
        if (!known.count(id)) return id;
      }
      QThread::msleep(50);
    }
    return {};
  }

  void Click(const QPoint& where) {
    Tool("xdotool", {"mousemove", "--window", window, QString::number(where.x()), QString::number(where.y()),
                     "click", "1"});
  }

  // Answers the name box that opens next: types the text and presses Return.
  void Answer(const QString& text) {
    const QString box = WaitForNewWindow({window});
    ASSERT_FALSE(box.isEmpty()) << "no name box opened";
    Tool("xdotool", {"windowfocus", "--sync", box});
    Tool("xdotool", {"type", "--delay", "20", text});
    Tool("xdotool", {"key", "Return"});
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (Windows().count(box) && std::chrono::steady_clock::now() < deadline) QThread::msleep(50);
  }

  // True once the window shows `card` at one screen pixel per card pixel.
  bool Shows(const Raster& card) {
    if (window.isEmpty()) return false;
    const auto shot = Tool("import", {"-window", window, "png:-"});
    const QImage screen = QImage::fromData(shot.out, "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage wanted = ToQImage(card);
    const auto rowBytes = static_cast<std::size_t>(wanted.width()) * sizeof(QRgb);
    const auto matchesAt = [&](int left, int top) {
      for (int y = 0; y < wanted.height(); ++y) {
        const auto* on = reinterpret_cast<const QRgb*>(screen.constScanLine(top + y)) + left;
        if (std::memcmp(on, wanted.constScanLine(y), rowBytes) != 0) return false;
      }
      return true;
    };
    for (int top = 0; top + wanted.height() <= screen.height(); ++top) {
      for (int left = 0; left + wanted.width() <= screen.width(); ++left) {
        if (matchesAt(left, top)) return true;
      }
    }
    return false;
  }

  // Starts lumigram and waits for its window.
  void Start() {
    app.setProcessEnvironment(env);
    app.start(LUMIGRAM_BIN, {});
    ASSERT_TRUE(app.waitForStarted());
    window = WaitForNewWindow({});
    ASSERT_FALSE(window.isEmpty()) << "the window did not open";
  }

  testing::XvfbServer x11;
  testing::TempFolder home;
  QProcessEnvironment env;
  QProcess app;
  QString window;
};

TEST_F(WindowOutputTest, NewWithTwoNamesThenSaveWritesTheCardOfLumigramCard) {
  testing::TempFolder reference;
  const fs::path expectedFile = reference.path() / "expected.bmp";
  const auto painted = Tool(LUMIGRAM_CARD_BIN, {"--folder", Q(reference.path()), "-o", Q(expectedFile), "Mary", "John"});
  ASSERT_EQ(painted.exitCode, 0) << painted.err.toStdString();
  const Raster expected = LoadPicture(expectedFile);

  ASSERT_NO_FATAL_FAILURE(Start());
  Click(kNewButton);
  Answer("Mary");
  Answer("John");
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  bool finished = false;
  while (!(finished = Shows(expected)) && std::chrono::steady_clock::now() < deadline) QThread::msleep(200);
  ASSERT_TRUE(finished) << "the window never showed the card of Mary and John";

  Click(kSaveButton);

  const fs::path output = home.path() / "wimgx";
  fs::path saved;
  while (saved.empty() && std::chrono::steady_clock::now() < deadline) {
    for (const auto& entry : fs::directory_iterator(output)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("GREETINGS", 0) == 0 && entry.path().extension() == ".bmp") saved = entry.path();
    }
    QThread::msleep(50);
  }
  ASSERT_FALSE(saved.empty()) << "no GREETINGS*.bmp in " << output;
  EXPECT_EQ(saved.stem().string().size(), 9u + 14u) << "GREETINGS and fourteen digits: " << saved;
  EXPECT_TRUE(LoadPicture(saved) == expected);

  Click(kExitButton);
  EXPECT_TRUE(app.waitForFinished(std::chrono::milliseconds(kPatience).count()));
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);
}

TEST_F(WindowOutputTest, ExitRightAfterTheNamesEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Click(kNewButton);
  Answer("Mary");
  Answer("John");

  Click(kExitButton);

  EXPECT_TRUE(app.waitForFinished(std::chrono::milliseconds(kPatience).count())) << "the program is still running";
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
}

}  // namespace
}  // namespace lumigram
