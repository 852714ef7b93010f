// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/smtp_transcript.h"

#include <algorithm>
#include <string_view>

namespace lumigram {

namespace {

// A reply line longer than this is cut: it is only quoted to the user.
constexpr std::size_t kMaxReplyBytes = 300;

}  // namespace

// libcurl takes a plain function, so the callback is static and DEBUGDATA hands it this object.
void SmtpTranscript::Watch(CURL* h) {
  curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &SmtpTranscript::OnDebug);
  curl_easy_setopt(h, CURLOPT_DEBUGDATA, this);
  curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
}

int SmtpTranscript::OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
  auto& t = *static_cast<SmtpTranscript*>(self);
  const std::string_view bytes(data, size);
  if (type == CURLINFO_HEADER_IN) {
    // Without a line end find_first_of gives npos, and min falls back to the byte limit.
    t.lastReply_.assign(bytes.substr(0, std::min(bytes.find_first_of("\r\n"), kMaxReplyBytes)));
    if (t.lastReply_.starts_with("354")) t.dataAccepted_ = true;
  } else if (type == CURLINFO_DATA_OUT && t.dataAccepted_) {
    t.Sent(bytes);  // the message itself: only its end is looked for
  }
  return 0;
}

void SmtpTranscript::Sent(std::string_view bytes) {
  // The message's own header goes out first, so the first boundary= is that of the outermost MIME
  // part, whose closing line ends the message.
  if (lastBoundary_.empty()) {
    constexpr std::string_view kBoundary = "boundary=";
    const std::size_t at = bytes.find(kBoundary);
    if (at == std::string_view::npos) return;
    std::string_view boundary = bytes.substr(at + kBoundary.size());
    boundary = boundary.substr(0, std::min(boundary.find_first_of("\r\n;\""), kMaxReplyBytes));
    lastBoundary_ = "--" + std::string(boundary) + "--";
  }
  // The tail carried over between calls catches a closing boundary split across two chunks. For a
  // boundary XY, --XY-- is 6 bytes and 8 are kept, which leaves room for CR LF.
  tail_.append(bytes.substr(bytes.size() > lastBoundary_.size() + 2 ? bytes.size() - lastBoundary_.size() - 2 : 0));
  if (tail_.size() > lastBoundary_.size() + 2) tail_.erase(0, tail_.size() - lastBoundary_.size() - 2);
  std::string_view end = tail_;
  while (end.ends_with('\r') || end.ends_with('\n')) end.remove_suffix(1);
  // Judged anew for each chunk: anything but line ends after the boundary makes it false again.
  messageSent_ = end.ends_with(lastBoundary_);
}

}  // namespace lumigram
