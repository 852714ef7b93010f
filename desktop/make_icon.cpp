// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-make-icon CARD X Y SIDE FOLDER SIZE...: the program's icon, cut
// from a card that Lumigram painted. The square of SIDE pixels at (X, Y) of
// CARD is scaled smoothly to each SIZE and written as
// FOLDER/SIZExSIZE/apps/lumigram.png, the layout of an icon theme.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: lumigram-make-icon CARD X Y SIDE FOLDER SIZE...\n");
    return 2;
  }
  const QImage card(QString::fromLocal8Bit(argv[1]));
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), side = std::atoi(argv[4]);
  if (card.isNull() || side <= 0 || !card.rect().contains(QRect(x, y, side, side))) {
    std::fprintf(stderr, "lumigram-make-icon: %s is no image holding the square %d,%d,%d\n", argv[1], x, y, side);
    return 1;
  }
  const QImage square = card.copy(x, y, side, side);
  for (int k = 6; k < argc; ++k) {
    const int size = std::atoi(argv[k]);
    const QString folder = QString::fromLocal8Bit(argv[5]) + QString("/%1x%1/apps").arg(size);
    const QString file = folder + "/lumigram.png";
    if (size <= 0 || !QDir().mkpath(folder) ||
        !square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file, "PNG")) {
      std::fprintf(stderr, "lumigram-make-icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
