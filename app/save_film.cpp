// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/save_film.h"

#include <QAction>
#include <QEventLoop>
#include <QFileDialog>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include "app/main_window.h"
#include "app/window_runtime.h"
#include "film/card_film.h"
#include "film/film_format.h"
#include "output/film_words.h"
#include "output/output_error.h"
#include "platform/files/folders.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {

namespace {

// Makes a film of the window's card on a worker thread while the GUI thread stays in a local event
// loop. AskAndSaveFilm gets a path, checks its format and calls SaveFilm, which fills the request
// and waits in MakeFilmShowingProgress. There the worker writes done and finished, the GUI thread
// writes stop, and a timer carries these between the film and the box. How the film ended is read
// only after the worker is joined.
constexpr int kProgressSteps = 1000;
constexpr int kPollMs = 50;

// Runs request on a worker thread while a progress box with Cancel shows over
// parent; false when cancelled.
bool MakeFilmShowingProgress(QWidget* parent, FilmRequest request) {
  QProgressDialog box(QObject::tr("Making the film %1 …").arg(QString::fromStdString(request.file.filename().string())),
                      QObject::tr("Cancel"), 0, kProgressSteps, parent);
  box.setWindowTitle(kProgramTitle);
  box.setWindowModality(Qt::WindowModal);
  box.setMinimumDuration(0);
  std::atomic<int> done{0};
  std::atomic<bool> stop{false}, finished{false};
  // Called from the film's work, not the GUI thread, so it touches only atomics and no widget. A
  // share of 0.5 becomes step 500; returning false asks the film to stop.
  request.progress = [&](double share) {
    done = static_cast<int>(share * kProgressSteps);
    return !stop;
  };
  std::exception_ptr failure;
  bool stopped = false;
  std::thread worker([&] {
    try {
      const QtTextRenderer text;
      MakeCardFilm(request, &text);
    } catch (const FilmStopped&) {
      stopped = true;
    } catch (...) {
      // An exception that left the thread function would end the program, so it is kept here and
      // rethrown on the caller's thread after the join.
      failure = std::current_exception();
    }
    // Set after the catch clauses, so that a failed or stopped film ends the event loop too.
    finished = true;
  });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (box.wasCanceled()) stop = true;
    if (finished) loop.quit();
    // Held one step below the maximum, because QProgressDialog resets and hides itself when it
    // reaches it, and the worker may still be finishing the file.
    box.setValue(std::min(done.load(), kProgressSteps - 1));
  });
  poll.start(kPollMs);
  loop.exec();
  // The worker uses request, failure and stopped by reference: they must outlive it, and the two
  // results are plain variables that can be read only from here on.
  worker.join();
  if (failure) std::rethrow_exception(failure);
  // A Cancel that comes too late to stop the film still counts as made: only FilmStopped sets
  // stopped.
  return !stopped;
}

}  // namespace

QAction* AddSaveFilmAction(MainWindow& window) {
  auto* action = new QAction(QObject::tr("Save &Film…"), &window);
  action->setObjectName("SaveFilm");
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, [&window] { AskAndSaveFilm(window); });
  window.addAction(action);
  return action;
}

void AskAndSaveFilm(MainWindow& window) {
  if (!window.HaveCard()) return;
  const Card& card = window.card();
  const QString suggested = QString::fromStdString((card.folder / (card.imeslike + ".mp4")).string());
  const QString file = QFileDialog::getSaveFileName(&window, QObject::tr("Save film"), suggested,
                                                    QObject::tr("MP4 film (*.mp4);;Animated WebP (*.webp)"), nullptr,
                                                    QFileDialog::DontUseNativeDialog);
  if (file.isEmpty()) return window.ShowStatus(QObject::tr("Nothing was saved"));
  const std::filesystem::path path = file.toStdString();
  // Holds the path, and refers to itself so that a failure box can run it again without asking for
  // the file a second time.
  std::function<void()> attempt = [&window, path, &attempt] {
    try {
      if (!FilmFormatOf(path)) {
        throw OutputError(QObject::tr("%1 is no film Lumigram writes: %2.")
                              .arg(QString::fromStdString(path.filename().string()), FilmFormatsHint())
                              .toStdString());
      }
      if (!SaveFilm(window, path)) return window.ShowStatus(QObject::tr("The film was cancelled; nothing was saved"));
      // The error_code overload does not throw: a size that cannot be read shows as 0 instead of
      // reporting a saved film as failed.
      std::error_code error;
      const auto bytes = std::filesystem::file_size(path, error);
      window.ShowStatus(QObject::tr("Saved the film %1 (%2)")
                            .arg(QString::fromStdString(DisplayName(path)),
                                 QLocale().formattedDataSize(error ? 0 : static_cast<qint64>(bytes), 1,
                                                             QLocale::DataSizeSIFormat)));
    } catch (const std::exception& error) {
      window.ShowFailure(QObject::tr("The film was not saved"), error, attempt);
    }
  };
  attempt();
}

bool SaveFilm(MainWindow& window, const std::filesystem::path& file) {
  const Card& card = window.card();
  FilmRequest request;
  request.friendName = card.t4;
  request.ownName = card.t5;
  request.greeting = card.greetingChoice;
  request.file = file;
  return MakeFilmShowingProgress(&window, request);
}

}  // namespace lumigram
