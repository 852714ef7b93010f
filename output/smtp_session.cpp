// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/smtp_session.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/sockios.h>
#endif

#include "output/curl_library.h"
#include "output/mail_address.h"
#include "platform/files/atomic_file.h"
#include "platform/files/picture_files.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// Qt's words as the errors carry them.
std::string Text(const QString& text) { return text.toStdString(); }

MailError LibraryNotStarted() {
  return MailError(Text(
      QCoreApplication::translate("SmtpSession", "The mail library could not start; nothing was sent. Try again.")));
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;
using StringList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void InitCurlOnce() {
  static const CURLcode init = Curl().global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) {
    throw MailError(Text(QCoreApplication::translate("SmtpSession", "The mail library could not start: %1.")
                             .arg(QString::fromUtf8(Curl().easy_strerror(init)))));
  }
}

// Adds a line to a curl list, keeping the list owned.
void Append(StringList& list, const std::string& line) {
  curl_slist* grown = Curl().slist_append(list.get(), line.c_str());
  if (grown == nullptr) throw std::bad_alloc();
  list.release();
  list.reset(grown);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The UTF-8 text as RFC 2047 encoded words, each under 76 characters and cut
// between characters, folded onto lines of their own: no header line grows
// past 78 characters whatever the text's length.
std::string EncodedWords(std::string_view text) {
  constexpr std::size_t kWordBytes = 45;  // 60 characters of base64, 72 with "=?UTF-8?B?" and "?="
  std::string words;
  while (!text.empty()) {
    std::size_t cut = std::min(text.size(), kWordBytes);
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    if (!words.empty()) words += "\r\n ";
    words += "=?UTF-8?B?" + QByteArray(text.data(), static_cast<qsizetype>(cut)).toBase64().toStdString() + "?=";
    text.remove_prefix(cut);
  }
  return words;
}

// A header value from program text, on one line; text that is not plain
// ASCII is sent as UTF-8 encoded words.
std::string HeaderText(const std::string& text) {
  const std::string value = OneLine(text);
  return IsAscii(value) ? value : EncodedWords(value);
}

// An address as a From or To header shows it: "John <john@example.com>", the name
// quoted when it holds more than letters, digits and spaces, encoded when it
// is not ASCII; the address alone without a name. Beside an address that is
// itself not ASCII (an internationalised message, RFC 6532) the name is
// quoted UTF-8 as well, as readers of such messages expect.
std::string NamedAddress(const std::string& name, const std::string& address) {
  std::string shown = OneLine(name);
  shown.erase(0, shown.find_first_not_of(' '));
  shown.erase(shown.find_last_not_of(' ') + 1);
  if (shown.empty()) return address;
  if (!IsAscii(shown) && IsAscii(address)) return EncodedWords(shown) + " <" + address + ">";
  const bool plain = std::all_of(shown.begin(), shown.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ';
  });
  if (plain) return shown + " <" + address + ">";
  std::string quoted = "\"";
  for (const char c : shown) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\" <" + address + ">";
}

// "Thu, 31 Dec 2026 21:06:36 +0100": the moment in its own time zone.
std::string MailDate(const QDateTime& moment) {
  const int minutes = moment.offsetFromUtc() / 60;
  const int away = std::abs(minutes);
  char zone[8];
  std::snprintf(zone, sizeof zone, "%c%02d%02d", minutes < 0 ? '-' : '+', away / 60 % 100, away % 60);
  return QLocale::c().toString(moment, "ddd, dd MMM yyyy hh:mm:ss ").toStdString() + zone;
}

// Text with its line breaks as CRLF, the line break of mail: the encoder then
// keeps lines as lines.
std::string MailLines(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' || text[k] == '\n') {
      lines += "\r\n";
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      lines += text[k];
    }
  }
  return lines;
}

// The file's extension in lower case: ".png".
std::string LowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

std::string MimeType(const std::filesystem::path& file) {
  const std::string ext = LowerExtension(file);
  if (ext == ".bmp") return "image/bmp";
  if (ext == ".png") return "image/png";
  if (ext == ".webp") return "image/webp";
  if (ext == ".mp4") return "video/mp4";
  return "application/octet-stream";
}

// The whole regular file; throws FileError when it cannot be read (a FIFO
// or device under the name is refused, never waited on).
std::string ReadFileBytes(const std::filesystem::path& file) {
  const int fd = OpenRegularFile(file, O_RDONLY);
  std::optional<std::string> bytes = ReadAll(fd, std::numeric_limits<std::size_t>::max());
  const int error = errno;
  ::close(fd);
  if (!bytes) throw FileError(file, std::strerror(error));
  return *std::move(bytes);
}

// The Content-Disposition header of a part shown as kind ("attachment" or
// "inline") and named name (UTF-8). A name of plain printable ASCII goes as
// it is; any other is encoded (RFC 2231, "filename*=UTF-8''..."), followed
// by a plain ASCII filename= for readers that do not know the encoding, its
// other characters made '_'. The encoded name comes first: readers that know
// both and take the first take it.
std::string ContentDisposition(std::string_view kind, std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string plain, encoded;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    const bool printable = c >= 0x20 && c < 0x7f;
    plain += !printable || c == '"' || c == '\\' ? '_' : ch;
    const bool attrChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          std::string_view("!#$&+-.^_`|~").find(ch) != std::string_view::npos;
    if (attrChar) {
      encoded += ch;
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xf];
    }
  }
  // A UTF-8 character is one '_' in the plain name, not one a byte.
  std::string fallback;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const auto c = static_cast<unsigned char>(name[k]);
    if ((c & 0xc0) == 0x80) continue;
    fallback += plain[k];
  }
  const std::string head = "Content-Disposition: " + std::string(kind) + "; ";
  const std::string plainName = "filename=\"" + fallback + "\"";
  if (fallback == name) return head + plainName;
  return head + "filename*=UTF-8''" + encoded + "; " + plainName;
}

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t k = 0; k < secret.size(); ++k) p[k] = 0;
  secret.clear();
}

void Check(CURLcode code) {
  if (code != CURLE_OK) {
    throw MailError(Text(QCoreApplication::translate("SmtpSession", "The mail could not be prepared: %1.")
                             .arg(QString::fromUtf8(Curl().easy_strerror(code)))));
  }
}

// A sending that the user cancelled.
struct Cancelled {};

// The sockets libcurl has open. Taken from libcurl's socket callbacks, so that
// a cancelled or failed sending can cut them off: libcurl would otherwise say
// QUIT and wait up to smtp/timeout for the answer.
class OpenSockets {
 public:
  void Watch(CURL* h) {
    Check(Curl().easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &OpenSockets::Open));
    Check(Curl().easy_setopt(h, CURLOPT_OPENSOCKETDATA, this));
    Check(Curl().easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &OpenSockets::Close));
    Check(Curl().easy_setopt(h, CURLOPT_CLOSESOCKETDATA, this));
  }

  // Ends every connection at once: the next read sees its end, writes fail.
  void CutOff() const {
    for (curl_socket_t socket : open_) shutdown(socket, kShutBoth);
  }

  // Bytes written on the transfer's connection that the server's system has
  // not acknowledged, the connection open or closed since Forget(); nullopt
  // where the system cannot tell.
  // Taken when the transfer ends, before a cut-off (whose FIN would count).
  void TakeUnacknowledged(CURL* h) {
    curl_socket_t active = CURL_SOCKET_BAD;
    if (Curl().easy_getinfo(h, CURLINFO_ACTIVESOCKET, &active) == CURLE_OK && active != CURL_SOCKET_BAD) {
      unacknowledged_ = Queued(active);
    } else {
      unacknowledged_ = closedQueued_;
    }
  }
  std::optional<long> unacknowledged() const { return unacknowledged_; }
  void Forget() {
    closedQueued_.reset();
    unacknowledged_.reset();
  }

 private:
#ifdef _WIN32
  static constexpr int kShutBoth = SD_BOTH;
  static int CloseSocket(curl_socket_t socket) { return closesocket(socket); }
#else
  static constexpr int kShutBoth = SHUT_RDWR;
  static int CloseSocket(curl_socket_t socket) { return close(socket); }
#endif

  static curl_socket_t Open(void* self, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    if (socket != CURL_SOCKET_BAD) static_cast<OpenSockets*>(self)->open_.push_back(socket);
    return socket;
  }
  static int Close(void* self, curl_socket_t socket) {
    auto& sockets = *static_cast<OpenSockets*>(self);
    sockets.closedQueued_ = Queued(socket);
    sockets.open_.erase(std::remove(sockets.open_.begin(), sockets.open_.end(), socket), sockets.open_.end());
    return CloseSocket(socket);
  }

  // What the system still holds to send or to see acknowledged, after a
  // reset too.
  static std::optional<long> Queued(curl_socket_t socket) {
#ifdef __linux__
    int queued = 0;
    if (ioctl(socket, SIOCOUTQ, &queued) == 0) return queued;
#else
    (void)socket;
#endif
    return std::nullopt;
  }

  std::vector<curl_socket_t> open_;
  std::optional<long> closedQueued_;    // of the last socket closed, just before
  std::optional<long> unacknowledged_;  // TakeUnacknowledged's
};

// Runs the transfer of h in steps through libcurl's multi interface, calling
// progress between them; throws Cancelled when it says so. What the server's
// system has not acknowledged is taken when the transfer ends. A cancelled or
// failed transfer has its connection cut off (sockets: the transfer's) before
// it is taken off the multi handle, so that its end does not wait for the
// server.
CURLcode PerformInSteps(CURL* h, SendProgress& progress, const std::string& server, OpenSockets& sockets) {
  Multi multi(Curl().multi_init(), Curl().multi_cleanup);
  if (!multi || Curl().multi_add_handle(multi.get(), h) != CURLM_OK) {
    throw LibraryNotStarted();
  }
  struct Detach {
    CURLM* multi;
    CURL* easy;
    ~Detach() { Curl().multi_remove_handle(multi, easy); }
  } detach{multi.get(), h};
  struct EndProgress {
    SendProgress& progress;
    ~EndProgress() { progress.Done(); }
  } end{progress};

  const auto failed = [&] {
    sockets.CutOff();
    return CURLE_SEND_ERROR;
  };
  for (;;) {
    int running = 0;
    if (Curl().multi_perform(multi.get(), &running) != CURLM_OK) return failed();
    if (running == 0) break;
    if (!progress.Sending(server)) {
      sockets.CutOff();
      throw Cancelled{};
    }
    if (Curl().multi_poll(multi.get(), nullptr, 0, kSendStepMilliseconds, nullptr) != CURLM_OK) return failed();
  }
  CURLcode result = CURLE_SEND_ERROR;
  int left = 0;
  while (const CURLMsg* message = Curl().multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == h) result = message->data.result;
  }
  sockets.TakeUnacknowledged(h);
  if (result != CURLE_OK) sockets.CutOff();
  return result;
}

// A part's bytes that libcurl reads through callbacks, so that it is known
// whether all of them have gone into the message.
class PartSource {
 public:
  virtual ~PartSource() = default;
  // Every byte has been read (after the last rewind).
  bool ended() const { return read_ >= size_; }

 protected:
  void Attach(curl_mimepart* part, curl_off_t size) {
    size_ = size;
    Check(Curl().mime_data_cb(part, size_, &PartSource::ReadSome, &PartSource::SeekTo, nullptr, this));
  }
  // Up to n bytes at the read position into buffer; 0 at the end, -1 on failure.
  virtual long long Read(char* buffer, std::size_t n) = 0;
  virtual bool Seek(curl_off_t offset) = 0;

 private:
  static std::size_t ReadSome(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto& source = *static_cast<PartSource*>(self);
    const long long n = source.Read(buffer, size * count);
    if (n < 0) return CURL_READFUNC_ABORT;
    source.read_ += n;
    return static_cast<std::size_t>(n);
  }
  static int SeekTo(void* self, curl_off_t offset, int origin) {
    auto& source = *static_cast<PartSource*>(self);
    if (origin != SEEK_SET || !source.Seek(offset)) return CURL_SEEKFUNC_FAIL;
    source.read_ = offset;
    return CURL_SEEKFUNC_OK;
  }

  curl_off_t size_ = 0;
  curl_off_t read_ = 0;
};

// An attachment read from its file while it goes out.
class AttachmentFile : public PartSource {
 public:
  // Opened as every file the program reads: a FIFO or device under the name
  // is refused, never waited on.
  explicit AttachmentFile(const std::filesystem::path& file) : name_(file.filename().string()) {
    try {
      const int fd = OpenRegularFile(file, O_RDONLY);
      file_ = ::fdopen(fd, "rb");
      if (file_ == nullptr) {
        problem_ = std::strerror(errno);
        ::close(fd);
      }
    } catch (const FileError& failure) {
      problem_ = failure.reason();
    }
    std::error_code error;
    if (file_ != nullptr) size_ = static_cast<curl_off_t>(std::filesystem::file_size(file, error));
    if (error) size_ = -1;
  }
  ~AttachmentFile() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  AttachmentFile(const AttachmentFile&) = delete;
  AttachmentFile& operator=(const AttachmentFile&) = delete;

  bool open() const { return file_ != nullptr && size_ >= 0; }
  // Why it could not be opened.
  const std::string& problem() const { return problem_; }

  void Attach(curl_mimepart* part) {
    PartSource::Attach(part, size_);
    // Our own Content-Disposition, which libcurl then leaves as it is: its
    // own would carry the name's bytes raw.
    StringList headers(nullptr, Curl().slist_free_all);
    Append(headers, ContentDisposition("attachment", name_));
    Check(Curl().mime_headers(part, headers.get(), 1));
    headers.release();  // the part owns them now
  }

 private:
  long long Read(char* buffer, std::size_t n) override {
    const std::size_t got = std::fread(buffer, 1, n, file_);
    return got < n && std::ferror(file_) ? -1 : static_cast<long long>(got);
  }
  bool Seek(curl_off_t offset) override { return fseeko(file_, offset, SEEK_SET) == 0; }

  std::string name_;
  std::FILE* file_ = nullptr;
  std::string problem_;
  curl_off_t size_ = -1;
};

// The picture an HTML body shows, as PNG: the file's bytes, or another
// picture file made PNG. Shown inline, under its Content-ID.
class InlinePicture : public PartSource {
 public:
  // Throws FileError when the file cannot be read as a picture.
  InlinePicture(const std::filesystem::path& file, std::string contentId)
      : name_(std::filesystem::path(file).replace_extension(".png").filename().string()),
        contentId_(std::move(contentId)) {
    bytes_ = LowerExtension(file) == ".png" ? ReadFileBytes(file) : EncodeImage(LoadPicture(file), ImageFormat::Png);
  }

  void Attach(curl_mimepart* part) {
    PartSource::Attach(part, static_cast<curl_off_t>(bytes_.size()));
    Check(Curl().mime_type(part, "image/png"));
    Check(Curl().mime_encoder(part, "base64"));
    // Headers of the part, "inline" so that readers show it rather than list it.
    StringList headers(nullptr, Curl().slist_free_all);
    Append(headers, "Content-ID: <" + contentId_ + ">");
    Append(headers, ContentDisposition("inline", name_));
    Check(Curl().mime_headers(part, headers.get(), 1));
    headers.release();  // the part owns them now
  }

 private:
  long long Read(char* buffer, std::size_t n) override {
    const std::size_t got = std::min(n, bytes_.size() - std::min(at_, bytes_.size()));
    std::memcpy(buffer, bytes_.data() + at_, got);
    at_ += got;
    return static_cast<long long>(got);
  }
  bool Seek(curl_off_t offset) override {
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes_.size()) return false;
    at_ = static_cast<std::size_t>(offset);
    return true;
  }

  std::string name_;
  std::string contentId_;
  std::string bytes_;
  std::size_t at_ = 0;
};

// Follows one message's conversation through libcurl's debug callback: the
// server's replies, and whether the DATA command was answered and the
// message's end answered. Commands sent are looked at only for DATA and
// QUIT; none is kept (one of them carries the login).
class Conversation {
 public:
  void Watch(CURL* h) {
    Check(Curl().easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Conversation::Seen));
    Check(Curl().easy_setopt(h, CURLOPT_DEBUGDATA, this));
    Check(Curl().easy_setopt(h, CURLOPT_VERBOSE, 1L));
  }
  void Begin() { *this = Conversation(); }

  const std::string& lastReply() const { return lastReply_; }
  // The server said 354 to DATA: the message itself was going out.
  bool dataAccepted() const { return dataAccepted_; }
  // A reply came after the message's end: the server's word on it.
  bool messageAnswered() const { return repliesAfterData_ >= 2; }

 private:
  static int Seen(CURL*, curl_infotype type, char* data, std::size_t size, void* self) {
    auto& conversation = *static_cast<Conversation*>(self);
    const std::string_view text(data, size);
    if (type == CURLINFO_HEADER_OUT && text.starts_with("DATA")) conversation.inData_ = true;
    if (type == CURLINFO_HEADER_OUT && text.starts_with("QUIT")) conversation.ended_ = true;
    if (type == CURLINFO_HEADER_IN && !conversation.ended_) conversation.Reply(text);
    return 0;
  }

  void Reply(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    lastReply_ = OneLine(std::string(line));
    const bool last = line.size() == 3 || (line.size() > 3 && line[3] == ' ');  // "250-" lines continue
    if (!inData_ || !last) return;
    if (++repliesAfterData_ == 1) dataAccepted_ = line.starts_with("354");
  }

  std::string lastReply_;
  bool inData_ = false;
  bool ended_ = false;  // QUIT sent: what follows is not about the message
  bool dataAccepted_ = false;
  int repliesAfterData_ = 0;
};

// The code of a reply line, "250 OK": 250; 0 for no reply.
long ReplyCode(const std::string& reply) {
  if (reply.size() < 3 || !std::all_of(reply.begin(), reply.begin() + 3, [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  return std::stol(reply.substr(0, 3));
}

}  // namespace

bool SmtpOutcome::Temporary() const {
  if (fate == SmtpFate::kRefused) return code / 100 == 4;
  if (fate != SmtpFate::kNotSent) return false;
  if (code / 100 == 4 || code / 100 == 5) return code / 100 == 4;
  return result == CURLE_COULDNT_CONNECT || result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR ||
         result == CURLE_GOT_NOTHING || result == CURLE_WEIRD_SERVER_REPLY;
}

std::string CheckedSender(const SmtpSettings& settings) {
  const std::string& host = settings.host;
  const QString server = QString::fromStdString(host);
  const QString file = QString::fromStdString(settings.file.string());
  if (!IsHostName(host)) {
    throw MailError(
        Text(QCoreApplication::translate("SmtpSession",
                                         "The mail server name \"%1\" is not a host name. Correct smtp/host in %2.")
                 .arg(server, file)),
        {Text(QCoreApplication::translate("SmtpSession",
                                          "The mail server name \"%1\" is not a host name. Correct it in Preferences.")
                  .arg(server)),
         "", "smtp/host", false});
  }
  if (settings.tls == SmtpSecurity::kNone && !IsLoopbackHost(host)) {
    throw MailError(
        Text(QCoreApplication::translate("SmtpSession",
                                         "The mail server %1 is set up without encryption (smtp/tls = none), which is "
                                         "only allowed for a server on this computer; nothing was sent. Set smtp/tls "
                                         "to smtps or starttls in %2.")
                 .arg(server, file)),
        {Text(QCoreApplication::translate("SmtpSession",
                                          "The mail server %1 is set up without encryption, which is only allowed for "
                                          "a server on this computer; nothing was sent. Choose TLS or STARTTLS in "
                                          "Preferences.")
                  .arg(server)),
         "", "smtp/tls", false});
  }
  const std::string& from = settings.from.empty() ? settings.user : settings.from;
  if (from.empty() || (settings.from.empty() && !IsOneMailAddress(from))) {
    throw MailError(
        Text(QCoreApplication::translate("SmtpSession",
                                         "No sender address is set up, so the card was not sent. Set smtp/from to "
                                         "your own e-mail address in %1.")
                 .arg(file)),
        {Text(QCoreApplication::translate("SmtpSession",
                                          "No sender address is set up, so the card was not sent. Set From to your "
                                          "own e-mail address in Preferences.")),
         "", "smtp/from", false});
  }
  if (!IsOneMailAddress(from)) {
    throw MailError(Text(QCoreApplication::translate("SmtpSession",
                                                     "The sender address \"%1\" in smtp/from is not one e-mail "
                                                     "address, so the card was not sent. Write one address such as "
                                                     "anna@example.com in %2.")
                             .arg(QString::fromStdString(OneLine(from)), file)));
  }
  // As a recipient's: the domain in ASCII; a local part that is not is sent
  // with SMTPUTF8 where the server offers it.
  return WithAsciiDomain(from);
}

// The easy handle with the server's options, kept for the session's messages
// so that libcurl reuses its connection; the sockets it opened, the
// conversation of the current message and the password.
class SmtpSession::Connection {
 public:
  Connection(const SmtpSettings& settings, const std::string& from, std::string password)
      : handle_(Curl().easy_init(), Curl().easy_cleanup), password_(std::move(password)) {
    if (!handle_) throw LibraryNotStarted();
    CURL* h = handle_.get();
    sockets_.Watch(h);
    conversation_.Watch(h);
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    const std::string url = std::string(settings.tls == SmtpSecurity::kSmtps ? "smtps://" : "smtp://") +
                            (ipv6 ? "[" + settings.host + "]" : settings.host) + ":" +
                            std::to_string(SmtpPort(settings));
    Check(Curl().easy_setopt(h, CURLOPT_URL, url.c_str()));
    Check(Curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps"));
    Check(Curl().easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(settings.tls == SmtpSecurity::kNone ? CURLUSESSL_NONE
                                                                                                      : CURLUSESSL_ALL)));
    Check(Curl().easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    const long timeout = settings.timeoutSeconds;
    Check(Curl().easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeout));
    Check(Curl().easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout));
    Check(Curl().easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));  // bytes a second, over the timeout
    Check(Curl().easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeout));
    Check(Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_));
    mailFrom_ = "<" + from + ">";
    Check(Curl().easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom_.c_str()));
    if (!settings.user.empty()) {
      Check(Curl().easy_setopt(h, CURLOPT_USERNAME, settings.user.c_str()));
      Check(Curl().easy_setopt(h, CURLOPT_PASSWORD, password_.c_str()));
    }
  }
  ~Connection() {
    handle_.reset();  // says QUIT on an open connection, closes the sockets
    Wipe(password_);
  }

  // Sends one message through the handle as it is set up for it;
  // wholeMessageRead tells whether libcurl has read all of it.
  SmtpOutcome Perform(SendProgress* progress, const std::string& server, const std::function<bool()>& wholeMessageRead);

  CURL* handle() const { return handle_.get(); }

 private:
  SmtpFate FateOf(CURLcode result, bool wholeMessageRead) const;

  OpenSockets sockets_;  // outlives the handle, whose cleanup closes the sockets it holds
  Easy handle_;
  Conversation conversation_;
  std::string password_;
  std::string mailFrom_;
  char errorText_[CURL_ERROR_SIZE] = "";
};

SmtpFate SmtpSession::Connection::FateOf(CURLcode result, bool wholeMessageRead) const {
  if (result == CURLE_OK) return SmtpFate::kAccepted;
  if (conversation_.messageAnswered()) return SmtpFate::kRefused;
  if (!conversation_.dataAccepted()) return SmtpFate::kNotSent;
  // A write that failed, or bytes the server's system never acknowledged: the
  // message's end, written last, never reached the server.
  if (result == CURLE_SEND_ERROR) return SmtpFate::kNotSent;
  if (sockets_.unacknowledged() > 0) return SmtpFate::kNotSent;
  // All of it handed over, and no answer: its end may have reached the server.
  return wholeMessageRead ? SmtpFate::kUnknown : SmtpFate::kNotSent;
}

SmtpOutcome SmtpSession::Connection::Perform(SendProgress* progress, const std::string& server,
                                             const std::function<bool()>& wholeMessageRead) {
  conversation_.Begin();
  sockets_.Forget();
  *errorText_ = '\0';
  SmtpOutcome outcome;
  try {
    if (progress != nullptr) {
      outcome.result = PerformInSteps(handle_.get(), *progress, server, sockets_);
    } else {
      outcome.result = Curl().easy_perform(handle_.get());
      sockets_.TakeUnacknowledged(handle_.get());
    }
  } catch (const Cancelled&) {
    outcome.fate = SmtpFate::kCancelled;
    return outcome;
  }
  if (outcome.result != CURLE_OK) sockets_.CutOff();  // a failed conversation ends without QUIT
  outcome.fate = FateOf(outcome.result, wholeMessageRead());
  outcome.reply = conversation_.lastReply();
  outcome.code = ReplyCode(outcome.reply);
  if (outcome.result != CURLE_OK) {
    outcome.detail = *errorText_ != '\0' ? errorText_ : Curl().easy_strerror(outcome.result);
  }
  return outcome;
}

SmtpSession::SmtpSession(const SmtpSettings& settings, const PasswordPrompt& askPassword, SendProgress* progress)
    : settings_(settings),
      from_(CheckedSender(settings)),
      server_(settings.host + ":" + std::to_string(SmtpPort(settings))),
      progress_(progress) {
  InitCurlOnce();
  std::string password;
  if (!settings_.user.empty()) {
    const char* fromEnvironment = std::getenv(std::string(kSmtpPasswordVariable).c_str());
    std::optional<std::string> typed;
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
      typed = fromEnvironment;
    } else if (askPassword) {
      typed = askPassword(Text(QCoreApplication::translate("SmtpSession", "Password of %1 at the mail server %2:")
                                   .arg(QString::fromStdString(settings_.user),
                                        QString::fromStdString(settings_.host))));
    }
    if (!typed) {
      throw MailError(Text(QCoreApplication::translate("SmtpSession",
                                                       "No password was given for %1 at %2, so the card was not sent. "
                                                       "Try again and type the password, or set the environment "
                                                       "variable %3 before starting Lumigram.")
                               .arg(QString::fromStdString(settings_.user), QString::fromStdString(settings_.host),
                                    QString::fromUtf8(kSmtpPasswordVariable))),
                      {.retry = true});
    }
    password = *typed;
    Wipe(*typed);
  }
  connection_ = std::make_unique<Connection>(settings_, from_, std::move(password));
}

SmtpSession::~SmtpSession() = default;

namespace {

// A new part of mime holding the text, with its line breaks as CRLF.
void AddText(curl_mime* mime, const std::string& text, const char* type) {
  const std::string lines = MailLines(text);
  curl_mimepart* part = Curl().mime_addpart(mime);
  Check(Curl().mime_data(part, lines.data(), lines.size()));
  Check(Curl().mime_type(part, type));
  Check(Curl().mime_encoder(part, "quoted-printable"));
}

// A new part of mime that is itself a multipart of the type; returns its parts.
curl_mime* AddMultipart(CURL* h, curl_mime* mime, const char* type) {
  curl_mime* inner = Curl().mime_init(h);
  if (inner == nullptr) throw std::bad_alloc();
  curl_mimepart* part = Curl().mime_addpart(mime);
  if (Curl().mime_subparts(part, inner) != CURLE_OK) {
    Curl().mime_free(inner);
    throw MailError(Text(
        QCoreApplication::translate("SmtpSession", "The mail could not be prepared; nothing was sent. Try again.")));
  }
  Check(Curl().mime_type(part, type));
  return inner;
}

SmtpOutcome Unreadable(const std::filesystem::path& file, const std::string& why) {
  SmtpOutcome unreadable;
  unreadable.result = CURLE_READ_ERROR;
  unreadable.detail = QCoreApplication::translate("SmtpSession", "cannot read %1: %2")
                          .arg(QString::fromStdString(file.string()), QString::fromStdString(why))
                          .toStdString();
  return unreadable;
}

}  // namespace

SmtpOutcome SmtpSession::Deliver(const std::string& to, const std::string& cc, const MailMessage& message) {
  CURL* h = connection_->handle();
  StringList recipients(nullptr, Curl().slist_free_all);
  Append(recipients, "<" + to + ">");
  if (!cc.empty()) Append(recipients, "<" + cc + ">");

  // The text with its HTML form, alone (multipart/alternative) or before the
  // attachments (multipart/mixed); the text alone before them otherwise.
  const bool html = !message.html.empty();
  StringList headers(nullptr, Curl().slist_free_all);
  Append(headers, "Date: " + MailDate(QDateTime::currentDateTime()));
  Append(headers, "From: " + NamedAddress(message.fromName, from_));
  Append(headers, "To: " + NamedAddress(message.toName, to));
  if (!cc.empty()) Append(headers, "Cc: " + cc);
  Append(headers, "Subject: " + HeaderText(message.subject));
  Append(headers, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@" +
                      from_.substr(from_.rfind('@') + 1) + ">");
  if (html && message.attachments.empty()) Append(headers, "Content-Type: multipart/alternative");

  Mime mime(Curl().mime_init(h), Curl().mime_free);
  if (!mime) throw std::bad_alloc();
  std::unique_ptr<InlinePicture> shown;
  if (html) {
    try {
      shown = std::make_unique<InlinePicture>(message.shown, message.shownId);
    } catch (const FileError& failure) {
      return Unreadable(failure.file(), failure.reason());
    }
    curl_mime* alternative =
        message.attachments.empty() ? mime.get() : AddMultipart(h, mime.get(), "multipart/alternative");
    AddText(alternative, message.body, "text/plain; charset=utf-8");
    curl_mime* related = AddMultipart(h, alternative, "multipart/related; type=\"text/html\"");
    AddText(related, message.html, "text/html; charset=utf-8");
    shown->Attach(Curl().mime_addpart(related));
  } else {
    AddText(mime.get(), message.body, "text/plain; charset=utf-8");
  }
  std::vector<std::unique_ptr<AttachmentFile>> files;
  for (const std::filesystem::path& attachment : message.attachments) {
    files.push_back(std::make_unique<AttachmentFile>(attachment));
    if (!files.back()->open()) {
      const std::string& why = files.back()->problem();
      return Unreadable(attachment, why.empty() ? std::strerror(errno) : why);
    }
    curl_mimepart* part = Curl().mime_addpart(mime.get());
    files.back()->Attach(part);
    Check(Curl().mime_type(part, MimeType(attachment).c_str()));
    Check(Curl().mime_encoder(part, "base64"));
  }

  Check(Curl().easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get()));
  Check(Curl().easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()));
  Check(Curl().easy_setopt(h, CURLOPT_MIMEPOST, mime.get()));
  struct Unset {  // the lists and the message end here; the handle lives on
    CURL* h;
    ~Unset() {
      Curl().easy_setopt(h, CURLOPT_MIMEPOST, static_cast<curl_mime*>(nullptr));
      Curl().easy_setopt(h, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
      Curl().easy_setopt(h, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
    }
  } unset{h};
  return connection_->Perform(progress_, server_, [&files, &shown] {
    return (!shown || shown->ended()) &&
           std::all_of(files.begin(), files.end(), [](const auto& file) { return file->ended(); });
  });
}

}  // namespace lumigram
