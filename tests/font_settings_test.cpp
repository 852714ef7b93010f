// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting does not follow the user's font settings: lumigram-card run
// with a user fonts.conf that asks for subpixel colour order, full hinting and
// no antialiasing paints the very canvases it paints without one. Fontconfig
// reads its settings once per process, so each card is its own process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace lumigram {
namespace {

// A user's fonts.conf, where fontconfig's system rules look for it.
constexpr const char* kUserFontsConf = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

class FontSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(config_.path() + "/fontconfig"));
    QFile conf(config_.path() + "/fontconfig/fonts.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(kUserFontsConf);
  }

  // The environment of a user with those settings.
  QProcessEnvironment UserEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("FONTCONFIG_FILE");
    env.remove("FONTCONFIG_PATH");
    env.insert("XDG_CONFIG_HOME", config_.path());
    return env;
  }

  static std::string Run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    }
    return process.readAllStandardOutput().toStdString();
  }

  // The six canvases of one card, as lumigram-card writes them.
  QByteArray Canvases(const QStringList& names, const QProcessEnvironment& env, const QString& tag) const {
    const QString layers = work_.path() + "/" + tag;
    EXPECT_TRUE(QDir().mkpath(layers));
    Run(LUMIGRAM_CARD_BIN, QStringList{"--folder", work_.path() + "/cards", "--layers", layers} << names, env);
    QByteArray all;
    for (int k = 1; k <= 6; ++k) {
      QFile file(layers + QString("/Picture%1.bmp").arg(k));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
      all += file.readAll();
    }
    return all;
  }

  QTemporaryDir config_, work_;
};

TEST_F(FontSettings, the_user_fonts_conf_is_in_force_for_the_card) {
  // fc-match reports what the fonts of the card are rendered with.
  const std::string seen = Run("fc-match", {"--format=%{antialias} %{hintstyle} %{rgba}", "Z003"}, UserEnvironment());
  EXPECT_EQ(seen, "False 3 1");
}

TEST_F(FontSettings, rgb_subpixels_full_hinting_and_no_antialiasing_leave_the_card_as_it_is) {
  const QStringList cases[] = {{"Mary", "John"}, {"Zoë 🎄 Ærø", "김민준 مرحبا"}};
  const QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
  int row = 0;
  for (const QStringList& names : cases) {
    const QByteArray expected = Canvases(names, plain, QString("plain%1").arg(row));
    const QByteArray withSettings = Canvases(names, UserEnvironment(), QString("user%1").arg(row));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(withSettings == expected) << names.join(" + ").toStdString();
    ++row;
  }
}

}  // namespace
}  // namespace lumigram
