/*
 * Sends one message over SMTP with libcurl. Send checks settings, addresses and attachments, fills
 * an easy handle with server, recipients, login, headers and MIME parts, runs the transfer and
 * turns a failure into a MailError worded for the user. With a SendProgress the transfer runs in
 * steps through PerformInSteps, which the user can stop; without one it is a single blocking call.
 * libcurl's callbacks fill OpenSockets and SmtpTranscript meanwhile: the first lets a broken-off
 * conversation be cut, the second tells afterwards how far it came.
 */
#include "output/smtp_mail_client.h"

#include <curl/curl.h>

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "output/mail_address.h"
#include "output/smtp_transcript.h"

namespace lumigram {

namespace {

constexpr long kNeedsLoginCode = 530;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;
using StringList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void InitCurlOnce() {
  // The static runs the global set-up once, even with several threads, and keeps its result, so
  // after a failure later calls throw as well.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) throw MailError(std::string("The mail library could not start: ") + curl_easy_strerror(init) + ".");
}

// Adds a line to a curl list, keeping the list owned.
void Append(StringList& list, const std::string& line) {
  // On failure curl_slist_append returns null and leaves the old list as it was, still owned by
  // list.
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (grown == nullptr) throw std::bad_alloc();
  // The grown list contains the old one. Releasing first keeps reset() from freeing entries that
  // are still in use.
  list.release();
  list.reset(grown);
}

// A header value from program text: control characters (CR, LF among them)
// become spaces so that nothing can start a header of its own; text that is
// not plain ASCII is sent as a UTF-8 encoded word.
std::string HeaderText(const std::string& text) {
  // Example: a subject of one é, the bytes c3 a9, becomes =?UTF-8?B?w6k=?=.
  std::string value = text;
  bool ascii = true;
  for (char& c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
    if (u >= 0x80) ascii = false;
  }
  if (ascii) return value;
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
      // CR LF is one line break, so its LF is skipped; a lone CR or a lone LF is a break of its
      // own.
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      lines += text[k];
    }
  }
  return lines;
}

std::string MimeType(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Lower case first, so that .PNG and .png get the same type. Other endings, .mp4 among them, go
  // out as plain bytes.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".png") return "image/png";
  return ext == ".bmp" ? "image/bmp" : "application/octet-stream";
}

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret) {
  // Writing through a volatile pointer keeps the compiler from dropping the writes as useless.
  // They must come before clear(), after which the size is 0.
  volatile char* p = secret.data();
  for (std::size_t k = 0; k < secret.size(); ++k) p[k] = 0;
  secret.clear();
}

// For the steps of setting up a transfer; the result of the transfer itself is worded at the end
// of Send.
void Check(CURLcode code) {
  if (code != CURLE_OK) throw MailError(std::string("The mail could not be prepared: ") + curl_easy_strerror(code) + ".");
}

// A sending that the user cancelled.
struct Cancelled {};

// The sockets libcurl has open for a transfer. Taken from libcurl's socket
// callbacks, so that a cancelled sending can cut them off: libcurl would
// otherwise say QUIT and wait up to smtp/timeout for the answer.
class OpenSockets {
 public:
  // The handle keeps the address of this object, so the object must stay where it is and live
  // until the handle is cleaned up.
  void Watch(CURL* h) {
    Check(curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &OpenSockets::Open));
    Check(curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, this));
    Check(curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &OpenSockets::Close));
    Check(curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, this));
  }

  // Ends every connection at once: the next read sees its end, writes fail.
  void CutOff() const {
    // The sockets are shut down but not closed: libcurl still holds them and closes them later
    // through Close.
    for (curl_socket_t socket : open_) shutdown(socket, kShutBoth);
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
    // A failed socket is not listed; returning CURL_SOCKET_BAD tells libcurl of the failure.
    if (socket != CURL_SOCKET_BAD) static_cast<OpenSockets*>(self)->open_.push_back(socket);
    return socket;
  }
  static int Close(void* self, curl_socket_t socket) {
    auto& open = static_cast<OpenSockets*>(self)->open_;
    // Taken off the list before it is closed, because the system may give the same number to
    // another file or socket, which CutOff must not touch.
    open.erase(std::remove(open.begin(), open.end(), socket), open.end());
    return CloseSocket(socket);
  }

  std::vector<curl_socket_t> open_;
};

// Runs the transfer of h in steps through libcurl's multi interface, calling
// progress between them; throws Cancelled when it says so. A cancelled or
// failed transfer has its connection cut off (sockets: the transfer's), so
// that its end does not wait for the server.
CURLcode PerformInSteps(CURL* h, SendProgress& progress, const std::string& server, const OpenSockets& sockets) {
  Multi multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), h) != CURLM_OK) {
    throw MailError("The mail library could not start; nothing was sent. Try again.");
  }
  // Locals are destroyed in reverse order on each way out, exceptions included: first Done() is
  // called, then the easy handle is detached, then the multi handle is cleaned up. libcurl wants
  // the easy handle removed before that last step.
  struct Detach {
    CURLM* multi;
    CURL* easy;
    ~Detach() { curl_multi_remove_handle(multi, easy); }
  } detach{multi.get(), h};
  struct EndProgress {
    SendProgress& progress;
    ~EndProgress() { progress.Done(); }
  } end{progress};

  // For failures of the multi interface itself, which leave no result for the transfer.
  const auto failed = [&] {
    sockets.CutOff();
    return CURLE_SEND_ERROR;
  };
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) return failed();
    // Tested before progress is asked, so a transfer that has just ended is no longer cancelled.
    if (running == 0) break;
    if (!progress.Sending(server)) {
      sockets.CutOff();
      throw Cancelled{};
    }
    // Returns as soon as a socket has something to do, and after kSendStepMilliseconds at the
    // latest, so that a silent server does not hold up the next call of progress.
    if (curl_multi_poll(multi.get(), nullptr, 0, kSendStepMilliseconds, nullptr) != CURLM_OK) return failed();
  }
  // curl_multi_perform reports only on the multi handle; how the transfer ended comes as a
  // message. Without such a message the transfer counts as failed.
  CURLcode result = CURLE_SEND_ERROR;
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == h) result = message->data.result;
  }
  if (result != CURLE_OK) sockets.CutOff();  // a failed conversation ends without QUIT
  return result;
}

}  // namespace

SmtpMailClient::SmtpMailClient(SmtpSettings settings, PasswordPrompt askPassword, SendProgress* progress)
    : settings_(std::move(settings)), askPassword_(std::move(askPassword)), progress_(progress) {}

std::string SmtpMailClient::Password() const {
  const char* fromEnvironment = std::getenv(std::string(kSmtpPasswordVariable).c_str());
  // A variable that is set but empty counts as not set, and the user is asked.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  std::optional<std::string> typed;
  if (askPassword_) typed = askPassword_("Password of " + settings_.user + " at the mail server " + settings_.host + ":");
  // Holds both when there is no prompt at all and when the user cancelled it. An empty typed
  // password is passed on to the server.
  if (!typed) {
    throw MailError("No password was given for " + settings_.user + " at " + settings_.host +
                    ", so the card was not sent. Try again and type the password, or set the environment variable " +
                    std::string(kSmtpPasswordVariable) + " before starting Lumigram.");
  }
  return *typed;
}

// The checks come first, so wrong settings or a missing card file are reported before a password
// is asked for or a connection is made.
void SmtpMailClient::Send(const MailMessage& message) {
  const std::string& host = settings_.host;
  const std::string file = settings_.file.string();
  const int port = SmtpPort(settings_);
  const std::string server = host + ":" + std::to_string(port);

  if (!IsHostName(host)) {
    throw MailError("The mail server name \"" + host + "\" is not a host name. Correct smtp/host in " + file + ".");
  }
  // Without encryption the login and the card would cross the network readable, so this mode is
  // held to the computer itself.
  if (settings_.tls == SmtpSecurity::kNone && !IsLoopbackHost(host)) {
    throw MailError("The mail server " + host +
                    " is set up without encryption (smtp/tls = none), which is only allowed for a server on this "
                    "computer; nothing was sent. Set smtp/tls to smtps or starttls in " + file + ".");
  }
  // The user name stands in for a missing sender, which works when it is a full address; otherwise
  // the check below asks for smtp/from.
  const std::string from = settings_.from.empty() ? settings_.user : settings_.from;
  if (!IsPlainAddress(from)) {
    throw MailError("No sender address is set up, so the card was not sent. Set smtp/from to your own e-mail "
                    "address in " + file + ".");
  }
  const std::string to = CheckedAddress(message.to, "friend's e-mail address", false);
  // May come back empty, and then cc is left out of both the recipients and the headers.
  const std::string cc = CheckedAddress(message.cc, "cc address", true);
  for (const std::filesystem::path& attachment : message.attachments) {
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::is_regular_file(attachment, error)) {
      throw MailError("The card file " + attachment.string() +
                      " is missing, so the card was not sent. Save the card and try again.");
    }
  }

  InitCurlOnce();
  OpenSockets sockets;       // outlives the handle, whose cleanup closes the sockets it holds
  SmtpTranscript transcript;  // as long: the cleanup may still report
  Easy curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw MailError("The mail library could not start; nothing was sent. Try again.");
  CURL* h = curl.get();
  sockets.Watch(h);
  transcript.Watch(h);

  const bool ipv6 = host.find(':') != std::string::npos;
  const std::string url = std::string(settings_.tls == SmtpSecurity::kSmtps ? "smtps://" : "smtp://") +
                          (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
  Check(curl_easy_setopt(h, CURLOPT_URL, url.c_str()));
  // Keeps the handle to mail protocols, whatever the URL says.
  Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps"));
  Check(curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(settings_.tls == SmtpSecurity::kNone ? CURLUSESSL_NONE
                                                                                                     : CURLUSESSL_ALL)));
  // Keeps libcurl from using signals for its timeouts, which would not suit a program with several
  // threads.
  Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
  const long timeout = settings_.timeoutSeconds;
  Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeout));
  Check(curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout));
  // Together with the next option: less than 1 byte a second for timeout seconds ends the
  // transfer. A large card on a slow line may take longer than the timeout as long as it keeps
  // moving.
  Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));  // bytes a second, over the timeout
  Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeout));
  // Starts empty, so that text in it later means libcurl wrote some.
  char errorText[CURL_ERROR_SIZE] = "";
  Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText));

  const std::string mailFrom = "<" + from + ">";
  Check(curl_easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom.c_str()));
  // libcurl keeps a pointer to this list and does not copy it, so it has to stay alive through the
  // transfer; the same goes for headers.
  StringList recipients(nullptr, curl_slist_free_all);
  // These recipients decide where the mail goes; the To and Cc headers below are only what the
  // reader sees.
  Append(recipients, "<" + to + ">");
  if (!cc.empty()) Append(recipients, "<" + cc + ">");
  Check(curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get()));

  std::string password;
  // Holds a reference, so it wipes what is assigned to password later, and it does so on a throw
  // as well as on a normal return.
  struct WipeOnExit {
    std::string& secret;
    ~WipeOnExit() { Wipe(secret); }
  } wipe{password};
  // Without a user name there is no login, and no password is looked up or asked for.
  if (!settings_.user.empty()) {
    password = Password();
    Check(curl_easy_setopt(h, CURLOPT_USERNAME, settings_.user.c_str()));
    Check(curl_easy_setopt(h, CURLOPT_PASSWORD, password.c_str()));
  }

  StringList headers(nullptr, curl_slist_free_all);
  Append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString());
  Append(headers, "From: " + from);
  // International domains in their ASCII form, which every server takes.
  Append(headers, "To: " + WithAsciiDomain(to));
  if (!cc.empty()) Append(headers, "Cc: " + WithAsciiDomain(cc));
  Append(headers, "Subject: " + HeaderText(message.subject));
  // A new random UUID for each message, followed by what stands after the sender's last @.
  Append(headers, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@" +
                      from.substr(from.rfind('@') + 1) + ">");
  Check(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()));

  Mime mime(curl_mime_init(h), curl_mime_free);
  if (!mime) throw std::bad_alloc();
  const std::string body = MailLines(message.body);
  curl_mimepart* text = curl_mime_addpart(mime.get());
  // libcurl copies the body here, and the explicit size makes it independent of a terminating
  // zero.
  Check(curl_mime_data(text, body.data(), body.size()));
  Check(curl_mime_type(text, "text/plain; charset=utf-8"));
  Check(curl_mime_encoder(text, "quoted-printable"));
  for (const std::filesystem::path& attachment : message.attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    // The file is read during the transfer, so one that becomes unreadable after the check above
    // shows up as CURLE_READ_ERROR.
    Check(curl_mime_filedata(part, attachment.string().c_str()));
    Check(curl_mime_type(part, MimeType(attachment).c_str()));
    // Mail is made of text lines, so the picture's bytes travel as base64, about a third longer.
    Check(curl_mime_encoder(part, "base64"));
  }
  Check(curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get()));

  CURLcode result = CURLE_OK;
  try {
    result = progress_ != nullptr ? PerformInSteps(h, *progress_, server, sockets) : curl_easy_perform(h);
    // Matters most after curl_easy_perform; PerformInSteps has already cut off the sockets of a
    // failed transfer.
    if (result != CURLE_OK) sockets.CutOff();
  } catch (const Cancelled&) {
    // Cancelled is known in this file alone, so it leaves as a MailError.
    throw MailError("The sending to the mail server " + server + " was cancelled; the card was not sent. It stays "
                    "saved; send it again when you like.");
  }
  if (result == CURLE_OK) return;

  long code = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
  // Has to come before the switch, whose timeout case says that the card was not sent. Once the
  // whole message is out, nobody here can know that.
  if (result == CURLE_OPERATION_TIMEDOUT && transcript.messageSent()) {
    throw MailError("The mail server " + server + " took the whole card but did not confirm it within " +
                    std::to_string(timeout) + (timeout == 1 ? " second" : " seconds") +
                    ", so whether it was delivered is unknown. Ask your friend or look in your sent mail before "
                    "sending it again; for a slow server, raise smtp/timeout in " + file + ".");
  }
  // The server's own words when it refused, libcurl's otherwise.
  const std::string& said = transcript.lastReply();
  // SMTP replies starting with 4 or 5 are refusals. With 550 as the last reply the server is
  // quoted; with 250 the trouble lies elsewhere and libcurl's text is used.
  const bool refused = !said.empty() && (said[0] == '4' || said[0] == '5');
  const std::string detail = refused           ? "it answered \"" + said + "\""
                             : *errorText != '\0' ? errorText
                                               : curl_easy_strerror(result);
  const std::string notSent = "; the card was not sent. ";
  // Each case throws; the results not listed go on to the tests below, which look at the reply
  // code and libcurl's text.
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
      throw MailError("The mail server " + host + " could not be found" + notSent + "Check smtp/host in " + file +
                      " and the network connection, then try again.");
    case CURLE_COULDNT_CONNECT:
      throw MailError("The mail server " + server + " could not be reached (" + detail + ")" + notSent +
                      "Check smtp/host and smtp/port in " + file + " and the network connection, then try again.");
    case CURLE_OPERATION_TIMEDOUT:
      throw MailError("The mail server " + server + " did not answer within " + std::to_string(timeout) +
                      (timeout == 1 ? " second" : " seconds") + notSent + "Check smtp/host and smtp/port in " + file +
                      " and the network connection, then try again; for a slow server, raise smtp/timeout there.");
    case CURLE_LOGIN_DENIED:
      throw MailError("The mail server " + host + " refused the login of " + settings_.user + notSent +
                      "Check smtp/user in " + file + " and the password (typed, or in " +
                      std::string(kSmtpPasswordVariable) + "), then try again.");
    case CURLE_USE_SSL_FAILED:
      throw MailError("The mail server " + server + " does not offer encryption (STARTTLS)" + notSent +
                      "Set smtp/tls and smtp/port in " + file + " to the secure server your mail provider names.");
    case CURLE_PEER_FAILED_VERIFICATION:
      throw MailError("The mail server " + host + " could not prove its identity (" + detail + ")" + notSent +
                      "Check that smtp/host in " + file + " is your mail provider's server name.");
    case CURLE_SSL_CONNECT_ERROR:
      throw MailError("No secure connection to the mail server " + server + " could be made (" + detail + ")" +
                      notSent + "Check smtp/tls and smtp/port in " + file + ".");
    case CURLE_READ_ERROR:
      throw MailError("The card file could not be read while sending (" + detail + ")" + notSent +
                      "Save the card and try again.");
    default:
      break;
  }
  if (code == kNeedsLoginCode) {
    throw MailError("The mail server " + host + " asks for a login" + notSent + "Set smtp/user in " + file +
                    " to your account name.");
  }
  // libcurl begins its text with RCPT when the server turns down a recipient. With a cc it is not
  // known here which of the two was meant, so both are named.
  if (std::strncmp(errorText, "RCPT", 4) == 0) {
    throw MailError("The mail server " + host + " refused the address " + to + (cc.empty() ? "" : " or " + cc) +
                    " (" + detail + ")" + notSent + "Check the address and try again.");
  }
  throw MailError("The mail server " + host + " did not accept the card (" + detail + ")" + notSent +
                  "Check the mail settings in " + file + " and try again.");
}

}  // namespace lumigram
