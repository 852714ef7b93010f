// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting mail as a friend's mail program receives it: a real card sent
// through the real SMTP client to the tests' SMTP server (tests/smtp_sink.py,
// which reads it with Python's email package, default policy), its HTML part
// rendered by headless Chromium and the message scored by SpamAssassin's
// local tests. Chromium and SpamAssassin tests skip where those programs
// are not installed (scripts/setup.sh installs both).
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "painting/pipeline.h"
#include "output/card_mail.h"
#include "output/mail_settings.h"
#include "output/send_greetings.h"
#include "output/smtp_session.h"
#include "output/web_link.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/layer_support.h"
#include "tests/mail_support.h"

namespace lumigram {
namespace {

using testing::Q;
using testing::StagedCard;
using testing::ReadBytes;
using testing::SinkSettings;
using testing::SmtpSink;
using testing::TempFolder;
using testing::WriteText;

constexpr char kSender[] = "john@example.com";
constexpr char kPage[] = "https://cards.example.org/index.html";

// The first card after start-up for the names, painted, and sending it as
// the window's greetings button does.
class CardMailTest : public ::testing::Test {
 protected:
  // The card for the names, painted and mailed through the sink (with
  // mail.film a stand-in film file beside it); returns what the sink read.
  QJsonObject Mail(const std::string& friendName, const std::string& yours, const GreetingsMail& mail) {
    staged_ = std::make_unique<StagedCard>(friendName, yours);
    NewCard(*staged_->card);
    if (mail.film) WriteText(AttachedFilmPath(card()), "the film's bytes");  // the film's own tests make real ones
    WriteText(settingsFile_, SinkSettings(sink_, kSender));
    const std::unique_ptr<MailClient> client = ChooseMailClient(LoadMailSettings(settingsFile_), {});
    card_ = SendGreetings(*staged_->card, *client, mail);
    const std::vector<QJsonObject> messages = sink_.Messages();
    return messages.empty() ? QJsonObject() : messages.back();
  }

  Card& card() { return *staged_->card; }
  const std::filesystem::path& cardPng() const { return card_; }

  TempFolder root_;
  std::filesystem::path settingsFile_ = root_.path() / "lumigram.conf";
  SmtpSink sink_;
  std::unique_ptr<StagedCard> staged_;
  std::filesystem::path card_;
};

std::string Text(const QJsonValue& value) { return value.toString().replace("\r\n", "\n").toStdString(); }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct LetterCase {
  const char* name;
  std::string friendName, yours, message;
  bool link, film;
  std::string structure;
  std::string text;                  // the text part
  std::vector<std::string> inHtml;   // pieces of the HTML part
  std::vector<std::string> notInHtml;
};

const std::string kRelated = "multipart/related(text/html,image/png)";
const std::string kAlternative = "multipart/alternative(text/plain," + kRelated + ")";

TEST_F(CardMailTest, the_card_is_shown_inline_beside_the_text_with_the_link_when_the_page_is_set) {
  const std::string link = std::string(kPage) + "#to=Mary&from=John&year=2025";
  const LetterCase cases[] = {
      {"message_and_link", "Mary", "John", "Merry <Christmas> & \"all\"\nfrom the two of us", true, false, kAlternative,
       "Merry <Christmas> & \"all\"\nfrom the two of us\n\nA Christmas card for Mary from John is attached.\n\n"
       "Watch it being painted: " + link + "\n",
       {"Merry &lt;Christmas&gt; &amp; &quot;all&quot;<br>\nfrom the two of us",
        "alt=\"A Christmas card for Mary from John\"", "max-width:100%",
        "<a href=\"" + std::string(kPage) + "#to=Mary&amp;from=John&amp;year=2025\">Watch it being painted</a>"},
       {}},
      {"no_page_no_link", "Mary", "John", "Hi", false, false, kAlternative,
       "Hi\n\nA Christmas card for Mary from John is attached.\n", {"alt=\"A Christmas card for Mary from John\""},
       {"Watch it", "<a "}},
      {"film_beside_the_card", "Mary", "John", "", true, true, "multipart/mixed(" + kAlternative + ",video/mp4)",
       "A Christmas card for Mary from John is attached.\n\nWatch it being painted: " + link + "\n",
       {"Watch it being painted"}, {"<p style=\"font:16px/1.5 sans-serif;margin:0 0 16px\">"}},
      {"names_left_empty", "", "", "", false, false, kAlternative, "A Christmas card is attached.\n",
       {"alt=\"A Christmas card\""}, {}},
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    GreetingsMail mail{"mary@example.com", c.message, c.film, {}};
    if (c.link) mail.webLink = WebLink(kPage, c.friendName, c.yours, StagedCard::kPinnedYear);
    const QJsonObject m = Mail(c.friendName, c.yours, mail);
    const std::filesystem::path& png = cardPng();

    EXPECT_EQ(m["structure"].toString().toStdString(), c.structure);
    EXPECT_TRUE(m["defects"].toArray().isEmpty()) << Text(QJsonValue(m["defects"].toArray().at(0)));
    EXPECT_EQ(Text(m["body"]), c.text);
    const std::string html = Text(m["html"]);
    for (const std::string& piece : c.inHtml) EXPECT_TRUE(Has(html, piece)) << piece << "\n" << html;
    for (const std::string& piece : c.notInHtml) EXPECT_FALSE(Has(html, piece)) << piece << "\n" << html;
    // The card once, inline, byte for byte the PNG written beside the saved card.
    const QJsonObject shown = m["shown"].toObject();
    EXPECT_EQ(shown["disposition"].toString(), "inline");
    EXPECT_EQ(shown["filename"].toString().toStdString(), png.filename().string());
    EXPECT_EQ(ReadBytes(shown["file"].toString().toStdString()), ReadBytes(png));
    EXPECT_EQ(FromQImage(QImage(shown["file"].toString(), "PNG")), card().Picture6.Image());
    const QJsonArray attachments = m["attachments"].toArray();
    ASSERT_EQ(attachments.size(), c.film ? 1 : 0);
    if (c.film) {
      EXPECT_EQ(attachments[0].toObject()["content_type"].toString(), "video/mp4");
      EXPECT_EQ(ReadBytes(attachments[0].toObject()["file"].toString().toStdString()), "the film's bytes");
    }
  }
}

// A card kept as BMP (lumigram-card --batch --format bmp --send) is shown as
// its PNG: readers show PNG everywhere, BMP hardly anywhere.
TEST_F(CardMailTest, a_bmp_card_is_shown_as_its_png) {
  staged_ = std::make_unique<StagedCard>("Mary", "John");
  NewCard(card());
  const std::filesystem::path bmp = root_.path() / "001-Mary.bmp";
  SavePicture(card().Picture6.Image(), bmp);
  WriteText(settingsFile_, SinkSettings(sink_, kSender));
  SmtpSession session(LoadMailSettings(settingsFile_).smtp, {});
  const SmtpOutcome outcome =
      session.Deliver("mary@example.com", "", CardMailMessage({"Mary", "John", "Hi", ""}, bmp));
  ASSERT_EQ(outcome.fate, SmtpFate::kAccepted) << outcome.detail;
  const QJsonObject shown = sink_.Messages().back()["shown"].toObject();
  EXPECT_EQ(shown["content_type"].toString(), "image/png");
  EXPECT_EQ(shown["filename"].toString(), "001-Mary.png");
  EXPECT_EQ(FromQImage(QImage(shown["file"].toString(), "PNG")), card().Picture6.Image());
}

struct SenderCase {
  const char* name;
  std::string yours;
  std::string from;  // as Python reads the header back
  // Python keeps the folding space between the encoded words of a long name
  // in an address header (RFC 2047 drops it): compare without spaces.
  bool folded = false;
};

// Date, Message-ID on the sender's domain, MIME-Version; the sender's name
// quoted or encoded as it needs; the friend's domain in ASCII; no line over
// 998 bytes, base64 in lines of 76.
TEST_F(CardMailTest, headers_are_written_as_careful_senders_write_them) {
  const std::string longName(90, 'x');
  const SenderCase cases[] = {
      {"plain_name", "John Smith", "John Smith <john@example.com>"},
      {"name_with_specials", "John \"Jack\" O'Neil, Jr.", "\"John \\\"Jack\\\" O'Neil, Jr.\" <john@example.com>"},
      {"international_name", "\u0141ukasz \u017b\u00f3\u0142\u0107 \U0001F384",
       "\u0141ukasz \u017b\u00f3\u0142\u0107 \U0001F384 <john@example.com>"},
      {"long_international_name", "\u00e9" + longName, "\u00e9" + longName + "<john@example.com>", true},
      {"no_name", "", "john@example.com"},
  };
  for (const SenderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QJsonObject m = Mail("Anna", c.yours, {"anna@m\u00fcnchen.de", "Frohe Weihnachten", false, {}});
    QString from = m["from"].toString();
    if (c.folded) from.remove(' ');
    EXPECT_EQ(from.toStdString(), c.from);
    EXPECT_EQ(m["to"].toString(), "Anna <anna@xn--mnchen-3ya.de>");
    EXPECT_TRUE(m["date_parsed"].toBool()) << Text(m["date"]);
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z][a-z], \\d\\d [A-Z][a-z][a-z] \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$")
                    .match(m["date"].toString())
                    .hasMatch())
        << Text(m["date"]);
    EXPECT_TRUE(m["message_id"].toString().endsWith("@example.com>")) << Text(m["message_id"]);
    EXPECT_EQ(m["mime_version"].toString(), "1.0");
    EXPECT_TRUE(m["defects"].toArray().isEmpty());

    std::istringstream raw(ReadBytes(m["eml"].toString().toStdString()));
    bool inHeader = true;
    for (std::string line; std::getline(raw, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_LE(line.size(), 998u);
      if (inHeader) EXPECT_LE(line.size(), 200u) << line;  // folded, not one long line
      if (line.empty()) inHeader = false;
    }
    const std::string eml = ReadBytes(m["eml"].toString().toStdString());
    const std::size_t base64 = eml.find("base64\r\n");
    ASSERT_NE(base64, std::string::npos);
    const std::size_t data = eml.find("\r\n\r\n", base64) + 4;
    EXPECT_EQ(eml.find("\r\n", data) - data, 76u);  // the image's first line
  }
}

// The HTML part as a mail program shows it, with the cid: image resolved to
// the part it names: the card, pixel for pixel at full width, shrunk to fit
// a narrow window.
TEST_F(CardMailTest, the_html_part_shows_the_card_in_a_browser) {
  const QString chromium = QStandardPaths::findExecutable("chromium");
  if (chromium.isEmpty()) GTEST_SKIP() << "needs Chromium (Debian's chromium)";
  const QJsonObject m = Mail("Mary", "John", {"mary@example.com", "", false, WebLink(kPage, "Mary", "John", 2025)});
  const TempFolder page;
  QString html = m["html"].toString();
  html.replace("cid:" + m["shown"].toObject()["content_id"].toString().mid(1).chopped(1), "card.png");
  WriteText(page.path() / "mail.html", html.toStdString());
  std::filesystem::copy_file(m["shown"].toObject()["file"].toString().toStdString(), page.path() / "card.png");

  const QImage painted = ToQImage(card().Picture6).convertToFormat(QImage::Format_RGB32);
  for (const int width : {832, 416}) {
    SCOPED_TRACE(width);
    const std::filesystem::path shot = page.path() / ("shot-" + std::to_string(width) + ".png");
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                             "--force-device-scale-factor=1", "--user-data-dir=" + Q(page.path() / "profile"),
                             "--window-size=" + QString::number(width) + ",700", "--screenshot=" + Q(shot),
                             "file://" + Q(page.path() / "mail.html")});
    ASSERT_TRUE(browser.waitForFinished(-1));
    const QImage screen = QImage(Q(shot)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull()) << "Chromium wrote no screenshot";
    // The padding around the card: 16 pixels, 8 in a window as narrow as a phone's.
    const int padding = width > 600 ? 16 : 8;
    const int shownWidth = width - 2 * padding;
    const QImage expected = shownWidth == painted.width()
                                ? painted
                                : painted.scaled(shownWidth, shownWidth * 3 / 4, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
    const QImage seen = screen.copy(padding, padding, expected.width(), expected.height());
    long long difference = 0;
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb a = expected.pixel(x, y), b = seen.pixel(x, y);
        const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        difference += d;
        worst = std::max(worst, d);
      }
    }
    const double mean = static_cast<double>(difference) / (expected.width() * expected.height());
    if (shownWidth == painted.width()) {
      EXPECT_EQ(worst, 0) << "the card is not shown pixel for pixel";
    } else {
      EXPECT_LT(mean, 12.0) << "the shrunk card differs from the card";  // two scalers' filters
    }
    // Nothing of it beyond the window's width less the padding.
    for (int y = padding; y < padding + expected.height(); y += 7) {
      EXPECT_EQ(screen.pixel(width - padding / 2, y), qRgb(255, 255, 255))
          << "the card is wider than the window at row " << y;
    }
  }
}

// SpamAssassin's local tests (no network) score each kind of greeting mail
// below 2 points; the rules that hit are printed.
TEST_F(CardMailTest, spamassassin_scores_the_mail_below_two_points) {
  const QString spamassassin = QStandardPaths::findExecutable("spamassassin");
  if (spamassassin.isEmpty()) GTEST_SKIP() << "needs SpamAssassin (Debian's spamassassin)";
  struct Kind {
    const char* name;
    std::string friendName, yours;
    GreetingsMail mail;
  };
  const Kind kinds[] = {
      {"message_and_link", "Mary", "John",
       {"mary@example.com", "Merry Christmas, Mary!\nSee you in the New Year.", false,
        WebLink(kPage, "Mary", "John", 2025)}},
      {"no_message", "Mary", "John", {"mary@example.com", "", false, {}}},
      {"international_names", "Zo\u00eb", "\u0141ukasz \U0001F384",
       {"zoe@example.com", "Weso\u0142ych \u015awi\u0105t!", false, {}}},
      {"film_attached", "Mary", "John", {"mary@example.com", "The film shows it being painted.", true, {}}},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const QJsonObject m = Mail(k.friendName, k.yours, k.mail);
    QProcess scorer;
    scorer.setStandardInputFile(m["eml"].toString());
    scorer.start(spamassassin, {"-t", "-L"});
    ASSERT_TRUE(scorer.waitForFinished(-1));
    const QString report = QString::fromUtf8(scorer.readAllStandardOutput());
    const QRegularExpressionMatch score =
        QRegularExpression("Content analysis details:\\s+\\((-?[0-9.]+) points").match(report);
    ASSERT_TRUE(score.hasMatch()) << report.toStdString();
    std::printf("SpamAssassin, %s: %s points\n", k.name, qPrintable(score.captured(1)));
    const QString details = report.mid(report.indexOf("---- "));
    for (const QString& line : details.split('\n').mid(1)) {
      if (!line.trimmed().isEmpty()) std::printf("  %s\n", qPrintable(line.trimmed()));
    }
    EXPECT_LT(score.captured(1).toDouble(), 2.0) << report.toStdString();
  }
}

}  // namespace
}  // namespace lumigram
