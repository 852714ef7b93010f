// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_send.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "cli/batch_file.h"
#include "cli/batch_progress.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "output/card_mail.h"
#include "output/mail_address.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/send_greetings.h"
#include "output/send_journal.h"
#include "output/smtp_mail_client.h"
#include "output/web_link.h"
#include "platform/clock.h"
#include "platform/heap.h"
#include "platform/files/folders.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRetries = 3;
constexpr std::chrono::milliseconds kFirstBackoff{1000};  // doubled for each try after
constexpr auto kWaitStep = std::chrono::milliseconds(50);

// One line's card on its way to its address.
struct Letter {
  const BatchLine* line = nullptr;
  std::filesystem::path file;
  std::string address;  // its domain in ASCII: the journal's key with the card's hash
  std::string body;
  std::string webLink;  // to the card's web page; empty: web/url not set
  std::string hash;     // of the card file, once it is there
};

// What became of the lines; every line ends in exactly one of them.
struct Tally {
  int sent = 0, skipped = 0, failed = 0, unknown = 0;
  int Handled() const { return sent + skipped + failed + unknown; }
};

// A line's problem, and that its card was not sent.
std::string NotSent(const std::string& problem) {
  return QCoreApplication::translate("BatchSend", "%1; not sent").arg(QString::fromStdString(problem)).toStdString();
}

// Reports about the batch's lines, "lumigram-card: FILE:LINE: ...".
class Reporter {
 public:
  Reporter(const BatchOptions& batch, std::FILE* err) : where_("lumigram-card: " + batch.file.string() + ":"), err_(err) {}
  std::string About(const BatchLine& line, const std::string& what) const {
    return where_ + std::to_string(line.number) + ": " + what;
  }
  void Say(const std::string& text) const { std::fprintf(err_, "%s\n", text.c_str()); }
  const std::string& where() const { return where_; }

 private:
  std::string where_;
  std::FILE* err_;
};

// The letters of the lines that can be sent; the others are reported and
// counted as failed.
std::vector<Letter> LettersOf(const std::vector<BatchLine>& lines, int digits, const BatchOptions& batch,
                              const SendOptions& send, const Reporter& report, Tally& tally) {
  std::vector<Letter> letters;
  const std::string page = WebPageAddress(send.settingsFile);
  const int year = batch.greeting.year.value_or(GreetingYear(LocalNow()));
  for (const BatchLine& line : lines) {
    const std::string address = TrimAddress(line.address);
    std::string problem = line.problem;
    if (problem.empty() && address.empty()) {
      problem = QCoreApplication::translate("BatchSend",
                                            "no e-mail address; give one after a second TAB "
                                            "(FRIEND<TAB>YOURS<TAB>ADDRESS) or in the address column")
                    .toStdString();
    } else if (problem.empty() && !IsOneMailAddress(address)) {
      problem = QCoreApplication::translate(
                    "BatchSend", "\"%1\" is not one e-mail address; write one address such as mary@example.com")
                    .arg(QString::fromStdString(OneLine(address)))
                    .toStdString();
    }
    if (!problem.empty()) {
      report.Say(report.About(line, NotSent(problem)));
      ++tally.failed;
      continue;
    }
    letters.push_back({&line, CardFilePath(batch, line, digits), WithAsciiDomain(address),
                       line.message.empty() ? send.message : line.message,
                       page.empty() ? std::string()
                                    : WebLink(page, line.friendName, line.ownName, year,
                                              batch.greeting.language.value_or("")),
                       {}});
  }
  return letters;
}

// Whether the letter's card is to be painted: --force, or no plain file there
// (a link is replaced by the card, never followed).
bool NeedsPainting(const Letter& letter, const BatchOptions& batch) {
  std::error_code error;
  return batch.force || !std::filesystem::is_regular_file(std::filesystem::symlink_status(letter.file, error));
}

// Paints the cards that are not there yet, one after another, with a bar; a
// letter whose card cannot be painted is reported and dropped. False when
// interrupted.
bool PaintMissing(std::vector<Letter>& letters, const BatchOptions& batch, const Reporter& report, std::FILE* err,
                  bool terminal, Tally& tally) {
  const auto missing = std::count_if(letters.begin(), letters.end(), [&](const Letter& l) { return NeedsPainting(l, batch); });
  if (missing == 0) return true;
  BatchProgress progress(err, terminal, static_cast<int>(missing));
  int done = 0, written = 0, failed = 0;
  std::vector<Letter> painted;
  for (Letter& letter : letters) {
    if (!NeedsPainting(letter, batch)) {
      painted.push_back(std::move(letter));
      continue;
    }
    if (Interrupted()) continue;
    const std::string problem = PaintCardFile(*letter.line, batch, letter.file);
    progress.Update(++done);
    if (problem.empty()) {
      ++written;
      painted.push_back(std::move(letter));
    } else {
      ++failed;
      progress.Message(report.About(*letter.line, NotSent(problem)));
    }
  }
  progress.Finish(written, 0, tally.failed + failed, DisplayName(batch.folder));
  tally.failed += failed;
  letters = std::move(painted);
  return !Interrupted();
}

// The batch file's lines, read as --batch reads them; throws FileError. Stops
// early when interrupted.
std::vector<BatchLine> ReadBatchFile(const std::filesystem::path& file, const std::string& ownDefault) {
  BatchFile in(file, ownDefault);
  std::vector<BatchLine> lines;
  while (std::optional<BatchLine> line = in.Next(InterruptFlag())) lines.push_back(std::move(*line));
  if (!in.error().empty()) throw FileError(file, in.error());
  return lines;
}

// The shard's lines of the file's lines (shard.h).
std::vector<BatchLine> LinesOfShard(std::vector<BatchLine> lines, Shard shard) {
  ShardLines pick(shard);
  std::vector<BatchLine> taken;
  for (BatchLine& line : lines) {
    if (pick.TakesNext()) taken.push_back(std::move(line));
  }
  return taken;
}

// Lets the journal heed the other journals in its folder: the whole batch's
// and those of its parts, so that what one run sent no other sends again.
void ReadOtherJournals(SendJournal& journal) {
  const std::filesystem::path folder = journal.file().parent_path();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;  // a dry run before the first run
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::filesystem::path& file = entry->path();
    std::error_code gone;  // a file removed meanwhile is no journal
    if (file != journal.file() && IsSendJournalName(file.filename().string()) &&
        entry->symlink_status(gone).type() == std::filesystem::file_type::regular) {
      journal.ReadOther(file);
    }
  }
  if (error) {
    throw FileError(folder, QCoreApplication::translate("BatchSend", "cannot look for the other journals of sent mail: %1")
                                .arg(QString::fromStdString(error.message()))
                                .toStdString());
  }
}

std::string Reported(const Letter& letter) {
  return letter.address + " (" + letter.file.filename().string() + ")";
}

// Takes out the letters the journal has done with: accepted ones are
// skipped; those that may have arrived are listed as unknown unless
// resendUnknown. Hashes the cards that are there.
void SortOutByJournal(std::vector<Letter>& letters, const SendJournal& journal, const SendOptions& send,
                      const Reporter& report, Tally& tally) {
  std::vector<Letter> left;
  for (Letter& letter : letters) {
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(letter.file, error))) {
      try {
        letter.hash = FileHash(letter.file);
      } catch (const FileError& failure) {
        report.Say(report.About(*letter.line, QCoreApplication::translate("BatchSend",
                                                                          "cannot read the card %1: %2; not sent")
                                                  .arg(QString::fromStdString(failure.file().string()),
                                                       QString::fromStdString(failure.reason()))
                                                  .toStdString()));
        ++tally.failed;
        continue;
      }
    }
    const std::optional<SendState> state =
        !letter.hash.empty() ? journal.StateOf(letter.address, letter.hash) : std::nullopt;
    if (state == SendState::kSent) {
      ++tally.skipped;
    } else if (state == SendState::kUnknown && !send.resendUnknown) {
      ++tally.unknown;
      report.Say(report.About(*letter.line,
                              QCoreApplication::translate("BatchSend",
                                                          "%1: may have been delivered by an earlier run; not sent "
                                                          "again without --resend-unknown")
                                  .arg(QString::fromStdString(Reported(letter)))
                                  .toStdString()));
    } else {
      left.push_back(std::move(letter));
    }
  }
  letters = std::move(left);
}

std::string Summary(const Tally& tally, bool dryRun) {
  QString counts =
      (dryRun ? QCoreApplication::translate("BatchSend",
                                            "would send %1, skipped %2 (already sent), failed %3, unknown %4")
              : QCoreApplication::translate("BatchSend", "sent %1, skipped %2 (already sent), failed %3, unknown %4"))
          .arg(tally.sent)
          .arg(tally.skipped)
          .arg(tally.failed)
          .arg(tally.unknown);
  if (tally.unknown > 0) counts = QCoreApplication::translate("BatchSend", "%1 (listed above)").arg(counts);
  if (dryRun) counts = QCoreApplication::translate("BatchSend", "dry run: %1").arg(counts);
  return counts.toStdString();
}

// The dry run's list: to whom (as typed, and the form sent where the domain
// is written otherwise in ASCII), which file, which message ("(none)").
void ListLetters(const std::vector<Letter>& letters, std::FILE* out, Tally& tally) {
  for (const Letter& letter : letters) {
    const std::string typed = OneLine(TrimAddress(letter.line->address));
    const std::string to = typed == letter.address ? typed : typed + " (" + letter.address + ")";
    const QString file = QString::fromStdString(letter.file.string());
    const QString body = letter.body.empty() ? QCoreApplication::translate("BatchSend", "(none)")
                                             : QString::fromStdString(OneLine(letter.body));
    const QString line =
        letter.hash.empty()
            ? QCoreApplication::translate("BatchSend", "%1: %2 to %3 (card to be painted), message: %4")
            : QCoreApplication::translate("BatchSend", "%1: %2 to %3, message: %4");
    std::fprintf(out, "%s\n", qPrintable(line.arg(letter.line->number).arg(file, QString::fromStdString(to), body)));
    ++tally.sent;
  }
}

// Sends the letters one after another through one session, as the journal
// and the rate allow.
class Sender {
 public:
  Sender(SmtpSession& session, SendJournal& journal, const Reporter& report, BatchProgress& progress, Tally& tally)
      : session_(session), journal_(journal), report_(report), progress_(progress), tally_(tally),
        spacing_(std::chrono::milliseconds(60000 / session.settings().ratePerMinute)) {}

  // Sends one letter, trying again after temporary failures. False when the
  // batch must stop: the server cannot be reached or refuses the login.
  bool Send(Letter& letter);

  const std::string& stopReason() const { return stopReason_; }

 private:
  SmtpOutcome Attempt(const Letter& letter);
  bool Settle(const Letter& letter, const SmtpOutcome& outcome);
  std::string Trouble(const SmtpOutcome& outcome) const;
  void WaitUntil(Clock::time_point moment) const;

  SmtpSession& session_;
  SendJournal& journal_;
  const Reporter& report_;
  BatchProgress& progress_;
  Tally& tally_;
  Clock::duration spacing_;
  Clock::time_point next_ = Clock::now();
  std::map<std::pair<std::string, std::string>, int> tried_;  // (address, card hash): the line
  std::string stopReason_;
};

void Sender::WaitUntil(Clock::time_point moment) const {
  while (Clock::now() < moment && !Interrupted()) {
    std::this_thread::sleep_for(std::min<Clock::duration>(kWaitStep, moment - Clock::now()));
    progress_.Update(tally_.Handled());
  }
}

SmtpOutcome Sender::Attempt(const Letter& letter) {
  WaitUntil(next_);
  next_ = Clock::now() + spacing_;
  const MailMessage message =
      CardMailMessage({letter.line->friendName, letter.line->ownName, letter.body, letter.webLink}, letter.file);
  const std::string name = letter.file.filename().string();
  journal_.Record(SendState::kSending, letter.address, letter.hash, name, "");
  const SmtpOutcome outcome = session_.Deliver(letter.address, "", message);
  const SendState state = outcome.fate == SmtpFate::kAccepted  ? SendState::kSent
                          : outcome.fate == SmtpFate::kUnknown ? SendState::kUnknown
                                                               : SendState::kNotSent;
  // The server's own words whenever it answered (a refusal's "550 ..."), else
  // what went wrong on the way.
  const bool answered = outcome.fate == SmtpFate::kAccepted || outcome.code >= 400;
  journal_.Record(state, letter.address, letter.hash, name, answered ? outcome.reply : outcome.detail);
  return outcome;
}

// Whether the failure is the server's or the setup's rather than this
// message's: every other message would meet it too.
bool StopsTheBatch(const SmtpOutcome& outcome) {
  switch (outcome.result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
      return true;
    default:
      return outcome.code == 530;  // the server wants a login
  }
}

// What went wrong with a conversation that broke or went silent.
std::string Sender::Trouble(const SmtpOutcome& outcome) const {
  if (outcome.result == CURLE_OPERATION_TIMEDOUT) {
    return QCoreApplication::translate("BatchSend", "the mail server %1 did not answer within %2 s")
        .arg(QString::fromStdString(session_.server()))
        .arg(session_.settings().timeoutSeconds)
        .toStdString();
  }
  return QCoreApplication::translate("BatchSend", "the connection to the mail server %1 broke (%2)")
      .arg(QString::fromStdString(session_.server()), QString::fromStdString(outcome.detail))
      .toStdString();
}

// Counts and reports the letter's last outcome; false when the batch stops.
bool Sender::Settle(const Letter& letter, const SmtpOutcome& outcome) {
  const std::string who = Reported(letter);
  if (outcome.fate == SmtpFate::kAccepted) {
    ++tally_.sent;
  } else if (outcome.fate == SmtpFate::kUnknown) {
    ++tally_.unknown;
    progress_.Message(report_.About(
        *letter.line, QCoreApplication::translate("BatchSend",
                                                  "%1: may have been delivered: %2 once the whole message had gone "
                                                  "out; not sent again without --resend-unknown")
                          .arg(QString::fromStdString(who), QString::fromStdString(Trouble(outcome)))
                          .toStdString()));
  } else if (StopsTheBatch(outcome)) {
    stopReason_ = SmtpFailureMessage(outcome, session_, letter.address, "");
    return false;
  } else {
    ++tally_.failed;
    const std::string why =
        outcome.code >= 400 ? QCoreApplication::translate("BatchSend", "the mail server refused it: %1")
                                  .arg(QString::fromStdString(outcome.reply))
                                  .toStdString()
                            : Trouble(outcome);
    progress_.Message(report_.About(*letter.line, QCoreApplication::translate("BatchSend", "%1: not sent: %2")
                                                      .arg(QString::fromStdString(who), QString::fromStdString(why))
                                                      .toStdString()));
  }
  progress_.Update(tally_.Handled());
  return true;
}

bool Sender::Send(Letter& letter) {
  // The same card to the same address on two lines goes once.
  const auto [earlier, first] = tried_.try_emplace({letter.address, letter.hash}, letter.line->number);
  if (!first) {
    ++tally_.skipped;
    progress_.Message(report_.About(
        *letter.line, QCoreApplication::translate("BatchSend",
                                                  "%1: the same card to the same address as line %2; not sent twice")
                          .arg(QString::fromStdString(Reported(letter)))
                          .arg(earlier->second)
                          .toStdString()));
    progress_.Update(tally_.Handled());
    return true;
  }
  auto backoff = kFirstBackoff;
  SmtpOutcome outcome = Attempt(letter);
  for (int retry = 0; retry < kRetries && outcome.Temporary() && !Interrupted(); ++retry) {
    next_ = std::max(next_, Clock::now() + backoff);
    backoff *= 2;
    outcome = Attempt(letter);
  }
  return Settle(letter, outcome);
}

// The progress bar's text: lines done, sent, failed and the time left at the
// rate the server allows or the one seen, whichever is slower.
ProgressText SendingText(const Tally& tally, int already, int ratePerMinute) {
  return [&tally, already, ratePerMinute](int done, int total, double seconds, int columns) {
    const int handled = done - already;
    const double seen = handled > 0 ? seconds / handled : 0;
    const double each = std::max(seen, 60.0 / ratePerMinute);
    const QString figures = QCoreApplication::translate("BatchSend", "%1/%2  sent %3  failed %4  %5 left")
                                .arg(done)
                                .arg(total)
                                .arg(tally.sent)
                                .arg(tally.failed)
                                .arg(QString::fromStdString(MinutesAndSeconds((total - done) * each)));
    return BarLine(done, total, figures.toStdString(), columns);
  };
}

// Sends the letters; false when stopped by the server or interrupted.
bool SendAll(std::vector<Letter>& letters, const MailSettings& settings, const SendOptions& send, SendJournal& journal,
             const Reporter& report, std::FILE* err, bool terminal, Tally& tally) {
  SmtpSession session(settings.smtp, send.askPassword);
  const int already = tally.Handled();
  const int total = already + static_cast<int>(letters.size());
  BatchProgress progress(err, terminal, total, SendingText(tally, already, settings.smtp.ratePerMinute));
  progress.Update(already);
  Sender sender(session, journal, report, progress, tally);
  std::size_t next = 0;
  bool going = true;
  while (next < letters.size() && going && !Interrupted()) going = sender.Send(letters[next++]);
  // Stopped by the server: the letter it stopped at and those after it fail.
  const int notTried = going ? 0 : static_cast<int>(letters.size() - next) + 1;
  tally.failed += notTried;
  QString summary = QCoreApplication::translate("BatchSend", "to %1: %2")
                        .arg(QString::fromStdString(session.server()), QString::fromStdString(Summary(tally, false)));
  if (notTried > 0) {
    summary =
        QCoreApplication::translate("BatchSend", "%1 (%n of them not tried: the batch stopped)", nullptr, notTried)
            .arg(summary);
  }
  progress.Finish(summary.toStdString());
  if (!going) {
    report.Say("lumigram-card: " +
               QCoreApplication::translate("BatchSend", "stopped: %1")
                   .arg(QString::fromStdString(sender.stopReason()))
                   .toStdString());
  }
  return going && !Interrupted();
}

// Reads the mail settings, which must name a server, and the batch file;
// false, said on the reporter, when that fails.
bool ReadForSending(const BatchOptions& batch, const SendOptions& send, const Reporter& report, MailSettings& settings,
                    std::vector<BatchLine>& lines) {
  try {
    settings = LoadMailSettings(send.settingsFile);
    if (settings.smtp.host.empty()) {
      report.Say("lumigram-card: " +
                 QCoreApplication::translate("BatchSend",
                                             "--send needs a mail server: no smtp/host is set in %1. Set smtp/host (and "
                                             "smtp/from, smtp/user) there, as %2 shows; nothing was sent.")
                     .arg(QString::fromStdString(send.settingsFile.string()),
                          QCoreApplication::translate("MailSettings", kMailSettingsHelp))
                     .toStdString());
      return false;
    }
    CheckedSender(settings.smtp);
    lines = ReadBatchFile(batch.file, batch.ownName);
    return true;
  } catch (const MailError& failure) {
    report.Say(std::string("lumigram-card: ") + failure.what());
  } catch (const FileError& failure) {
    report.Say("lumigram-card: " + BatchFileUnreadable(failure));
  }
  return false;
}

// The dry run: what the journal has done with, then the list of what would go.
int DryRun(std::vector<Letter>& letters, const SendJournal& journal, const SendOptions& send, const Reporter& report,
           std::FILE* out, Tally& tally) {
  SortOutByJournal(letters, journal, send, report, tally);
  ListLetters(letters, out, tally);
  report.Say("lumigram-card: " + Summary(tally, true));
  return tally.failed + tally.unknown > 0 ? kExitFileError : kExitOk;
}

}  // namespace

int RunBatchSend(const BatchOptions& batch, const SendOptions& send, std::FILE* out, std::FILE* err, bool terminal) {
  KeepFreedMemoryForTheNextCard();  // the next card reuses the memory the last one freed
  const Reporter report(batch, err);
  const InterruptGuard guard;
  MailSettings settings;
  std::vector<BatchLine> lines;
  if (!ReadForSending(batch, send, report, settings, lines)) return kExitFileError;
  if (Interrupted()) {
    report.Say("lumigram-card: " +
               QCoreApplication::translate("BatchSend", "interrupted while reading the batch file; nothing was sent")
                   .toStdString());
    return kExitInterrupted;
  }
  if (!send.dryRun) {
    if (const std::string problem = PrepareCardFolder(batch.folder); !problem.empty()) {
      report.Say("lumigram-card: " + problem);
      return kExitFileError;
    }
  }

  Tally tally;
  const int digits = CardNumberDigits(lines.empty() ? 0 : lines.back().number);  // of the whole file
  lines = LinesOfShard(std::move(lines), batch.shard);
  std::vector<Letter> letters = LettersOf(lines, digits, batch, send, report, tally);
  const std::filesystem::path journalFile = batch.folder / SendJournalName(batch.shard.index, batch.shard.count);
  try {
    SendJournal journal(journalFile, send.dryRun ? JournalUse::kReadOnly : JournalUse::kAppend);
    ReadOtherJournals(journal);
    if (send.dryRun) return DryRun(letters, journal, send, report, out, tally);
    bool going = PaintMissing(letters, batch, report, err, terminal, tally);
    SortOutByJournal(letters, journal, send, report, tally);
    if (going && !letters.empty()) going = SendAll(letters, settings, send, journal, report, err, terminal, tally);
    if (letters.empty()) report.Say("lumigram-card: " + Summary(tally, false));
    if (Interrupted()) {
      report.Say("lumigram-card: " + QCoreApplication::translate("BatchSend",
                                                                 "interrupted; every message the server accepted is "
                                                                 "in the journal %1. Run the same command again to "
                                                                 "send the rest.")
                                         .arg(QString::fromStdString(journalFile.string()))
                                         .toStdString());
      return kExitInterrupted;
    }
    return tally.failed + tally.unknown > 0 || !going ? kExitFileError : kExitOk;
  } catch (const MailError& failure) {
    report.Say(std::string("lumigram-card: ") + failure.what());
  } catch (const FileError& failure) {
    report.Say("lumigram-card: " +
               QCoreApplication::translate("BatchSend",
                                           "cannot keep the journal of sent mail %1: %2; stopped, so that nothing is "
                                           "sent twice")
                   .arg(QString::fromStdString(failure.file().string()), QString::fromStdString(failure.reason()))
                   .toStdString());
  }
  return kExitFileError;
}

}  // namespace lumigram
