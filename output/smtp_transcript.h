// SPDX-License-Identifier: GPL-3.0-or-later
// What an SMTP server answered during one sending, and how far the message
// got, taken from libcurl's debug callback: so that a failure can quote the
// server's own words, and a server that goes silent after it has taken the
// whole message is not reported as "not sent" (it may have delivered it).
// Only the server's replies are kept; nothing the client sends (a login
// among it) is stored.
#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

namespace lumigram {

class SmtpTranscript {
 public:
  // Installs the callback on h (and the verbose mode it needs); the
  // transcript must outlive the transfer.
  void Watch(CURL* h);

  // The server's last reply line, such as "552 5.3.4 Message too big"; empty
  // before any.
  const std::string& lastReply() const { return lastReply_; }

  // The message went out whole: the server agreed to take it (354) and its
  // last MIME boundary was sent.
  bool messageSent() const { return messageSent_; }

 private:
  static int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* self);
  void Sent(std::string_view bytes);

  std::string lastReply_;
  bool dataAccepted_ = false;  // the server answered DATA with 354
  std::string lastBoundary_;  // "--BOUNDARY--", the end of the message's MIME
  std::string tail_;          // the last bytes sent, as long as lastBoundary_ and a line end
  bool messageSent_ = false;
};

}  // namespace lumigram
