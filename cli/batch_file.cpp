#include "cli/batch_file.h"

#include <QFile>

#include "cli/card_names.h"
#include "platform/image_file.h"

namespace lumigram {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

BatchLine ParseLine(int number, std::string_view line, const std::string& ownDefault) {
  BatchLine card;
  card.number = number;
  const std::size_t tab = line.find('\t');
  if (!IsUtf8(line)) {
    card.problem = "not UTF-8 text; save the file as UTF-8";
  } else if (tab != std::string_view::npos && line.find('\t', tab + 1) != std::string_view::npos) {
    card.problem = "more than one TAB; a line is FRIEND or FRIEND<TAB>YOURS";
  } else {
    card.friendName = std::string(line.substr(0, tab));
    card.ownName = tab == std::string_view::npos ? ownDefault : std::string(line.substr(tab + 1));
    card.problem = NamesProblem(card.friendName, card.ownName);
  }
  return card;
}

}  // namespace

std::vector<BatchLine> ParseBatch(std::string_view text, const std::string& ownDefault) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<BatchLine> cards;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (IsBlank(line) || line.starts_with('#')) continue;
    cards.push_back(ParseLine(number, line, ownDefault));
  }
  return cards;
}

std::vector<BatchLine> ReadBatchFile(const std::filesystem::path& file, const std::string& ownDefault) {
  QFile in(QString::fromStdString(file.string()));
  if (std::filesystem::is_directory(file)) throw FileError(file, "it is a folder, not a file");
  if (!in.open(QIODevice::ReadOnly)) throw FileError(file, in.errorString().toStdString());
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) throw FileError(file, in.errorString().toStdString());
  return ParseBatch(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ownDefault);
}

}  // namespace lumigram
