// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/smtp_session.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace lumigram {

namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;
using StringList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void InitCurlOnce() {
  static const CURLcode init = Curl().global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) throw MailError(std::string("The mail library could not start: ") + Curl().easy_strerror(init) + ".");
}

// Adds a line to a curl list, keeping the list owned.
void Append(StringList& list, const std::string& line) {
  curl_slist* grown = Curl().slist_append(list.get(), line.c_str());
  if (grown == nullptr) throw std::bad_alloc();
  list.release();
  list.reset(grown);
}

// A header value from program text, on one line; text that is not plain
// ASCII is sent as a UTF-8 encoded word.
std::string HeaderText(const std::string& text) {
  const std::string value = OneLine(text);
  if (std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return value;
  }
  return "=?UTF-8?B?" + QByteArray::fromStdString(value).toBase64().toStdString() + "?=";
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

std::string MimeType(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".bmp") return "image/bmp";
  if (ext == ".png") return "image/png";
  if (ext == ".webp") return "image/webp";
  if (ext == ".mp4") return "video/mp4";
  return "application/octet-stream";
}

// The Content-Disposition of an attachment named name (UTF-8). A name of
// plain printable ASCII goes as it is; any other is encoded (RFC 2231,
// "filename*=UTF-8''..."), followed by a plain ASCII filename= for readers
// that do not know the encoding, its other characters made '_'. The encoded
// name comes first: readers that know both and take the first take it.
std::string AttachmentDisposition(std::string_view name) {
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
  const std::string plainName = "filename=\"" + fallback + "\"";
  if (fallback == name) return "Content-Disposition: attachment; " + plainName;
  return "Content-Disposition: attachment; filename*=UTF-8''" + encoded + "; " + plainName;
}

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t k = 0; k < secret.size(); ++k) p[k] = 0;
  secret.clear();
}

void Check(CURLcode code) {
  if (code != CURLE_OK) throw MailError(std::string("The mail could not be prepared: ") + Curl().easy_strerror(code) + ".");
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
    throw MailError("The mail library could not start; nothing was sent. Try again.");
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

// An attachment that libcurl reads from its file through callbacks, so that
// it is known whether all of it has gone into the message.
class AttachmentFile {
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
  ~AttachmentFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  AttachmentFile(const AttachmentFile&) = delete;
  AttachmentFile& operator=(const AttachmentFile&) = delete;

  bool open() const { return file_ != nullptr && size_ >= 0; }
  // Why it could not be opened.
  const std::string& problem() const { return problem_; }
  // Every byte has been read (after the last rewind).
  bool ended() const { return read_ >= size_; }

  void Attach(curl_mimepart* part) {
    Check(Curl().mime_data_cb(part, size_, &AttachmentFile::Read, &AttachmentFile::Seek, nullptr, this));
    // Our own Content-Disposition, which libcurl then leaves as it is: its
    // own would carry the name's bytes raw.
    curl_slist* headers = Curl().slist_append(nullptr, AttachmentDisposition(name_).c_str());
    if (headers == nullptr) throw std::bad_alloc();
    Check(Curl().mime_headers(part, headers, 1));
  }

 private:
  static std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto& attachment = *static_cast<AttachmentFile*>(self);
    const std::size_t n = std::fread(buffer, size, count, attachment.file_);
    if (n < count && std::ferror(attachment.file_)) return CURL_READFUNC_ABORT;
    attachment.read_ += static_cast<curl_off_t>(n * size);
    return n * size;
  }
  static int Seek(void* self, curl_off_t offset, int origin) {
    auto& attachment = *static_cast<AttachmentFile*>(self);
    if (origin != SEEK_SET || fseeko(attachment.file_, offset, SEEK_SET) != 0) return CURL_SEEKFUNC_FAIL;
    attachment.read_ = offset;
    return CURL_SEEKFUNC_OK;
  }

  std::string name_;
  std::FILE* file_ = nullptr;
  std::string problem_;
  curl_off_t size_ = -1;
  curl_off_t read_ = 0;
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
  const std::string file = settings.file.string();
  if (!IsHostName(host)) {
    throw MailError("The mail server name \"" + host + "\" is not a host name. Correct smtp/host in " + file + ".",
                    {"The mail server name \"" + host + "\" is not a host name. Correct it in Preferences.", "",
                     "smtp/host", false});
  }
  if (settings.tls == SmtpSecurity::kNone && !IsLoopbackHost(host)) {
    throw MailError("The mail server " + host +
                    " is set up without encryption (smtp/tls = none), which is only allowed for a server on this "
                    "computer; nothing was sent. Set smtp/tls to smtps or starttls in " + file + ".",
                    {"The mail server " + host + " is set up without encryption, which is only allowed for a server "
                     "on this computer; nothing was sent. Choose TLS or STARTTLS in Preferences.",
                     "", "smtp/tls", false});
  }
  const std::string& from = settings.from.empty() ? settings.user : settings.from;
  if (from.empty() || (settings.from.empty() && !IsOneMailAddress(from))) {
    throw MailError("No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail "
                    "address in " + file + ".",
                    {"No sender address is set up, so the card was not sent. Set From to your own e-mail address in "
                     "Preferences.", "", "smtp/from", false});
  }
  if (!IsOneMailAddress(from)) {
    throw MailError("The sender address \"" + OneLine(from) + "\" in smtp/from is not one e-mail address, so the "
                    "card was not sent. Write one address such as anna@example.com in " + file + ".");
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
    if (!handle_) throw MailError("The mail library could not start; nothing was sent. Try again.");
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
      typed = askPassword("Password of " + settings_.user + " at the mail server " + settings_.host + ":");
    }
    if (!typed) {
      throw MailError("No password was given for " + settings_.user + " at " + settings_.host +
                      ", so the card was not sent. Try again and type the password, or set the environment variable " +
                      std::string(kSmtpPasswordVariable) + " before starting Lumigram.",
                      {.retry = true});
    }
    password = *typed;
    Wipe(*typed);
  }
  connection_ = std::make_unique<Connection>(settings_, from_, std::move(password));
}

SmtpSession::~SmtpSession() = default;

SmtpOutcome SmtpSession::Deliver(const std::string& to, const std::string& cc, const MailMessage& message) {
  CURL* h = connection_->handle();
  StringList recipients(nullptr, Curl().slist_free_all);
  Append(recipients, "<" + to + ">");
  if (!cc.empty()) Append(recipients, "<" + cc + ">");

  StringList headers(nullptr, Curl().slist_free_all);
  Append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString());
  Append(headers, "From: " + from_);
  Append(headers, "To: " + to);
  if (!cc.empty()) Append(headers, "Cc: " + cc);
  Append(headers, "Subject: " + HeaderText(message.subject));
  Append(headers, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@" +
                      from_.substr(from_.rfind('@') + 1) + ">");

  Mime mime(Curl().mime_init(h), Curl().mime_free);
  if (!mime) throw std::bad_alloc();
  const std::string body = MailLines(message.body);
  curl_mimepart* text = Curl().mime_addpart(mime.get());
  Check(Curl().mime_data(text, body.data(), body.size()));
  Check(Curl().mime_type(text, "text/plain; charset=utf-8"));
  Check(Curl().mime_encoder(text, "quoted-printable"));
  std::vector<std::unique_ptr<AttachmentFile>> files;
  for (const std::filesystem::path& attachment : message.attachments) {
    files.push_back(std::make_unique<AttachmentFile>(attachment));
    if (!files.back()->open()) {
      SmtpOutcome unreadable;
      unreadable.result = CURLE_READ_ERROR;
      const std::string& why = files.back()->problem();
      unreadable.detail = "cannot open " + attachment.string() + ": " + (why.empty() ? std::strerror(errno) : why);
      return unreadable;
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
  return connection_->Perform(progress_, server_, [&files] {
    return std::all_of(files.begin(), files.end(), [](const auto& file) { return file->ended(); });
  });
}

}  // namespace lumigram
