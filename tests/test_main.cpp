// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry for tests that draw text: Qt's font engine needs a
// QGuiApplication, here on the offscreen platform. The tests read the
// program's words in English, whatever the machine's language.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "output/message_language.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  lumigram::InstallTranslations(QStringLiteral("en"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
