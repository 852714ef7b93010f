// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the mail tests: a real SMTP server on loopback, stand-in
// desktop programs, environment variables set for a while.
//
// Needs LUMIGRAM_PYTHON (a Python with aiosmtpd) and LUMIGRAM_SMTP_SINK (the
// path of smtp_sink.py) defined by the build.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/output_support.h"

namespace lumigram::testing {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Sets an environment variable (or unsets it for nullopt) while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// The test's SMTP server: smtp_sink.py on 127.0.0.1, with a login when given.
class SmtpSink {
 public:
  // With a login, every message needs that user and password. A stalling
  // server greets and answers EHLO, then never answers MAIL FROM.
  // more: further options of smtp_sink.py (--refuse-data REPLY,
  // --stall-after-data, --faults).
  explicit SmtpSink(std::optional<std::pair<std::string, std::string>> login = std::nullopt, bool stalling = false,
                    const QStringList& more = {}) {
    QStringList arguments{LUMIGRAM_SMTP_SINK, Q(messages_.path())};
    arguments << more;
    if (login) {
      arguments << "--user" << QString::fromStdString(login->first) << "--password"
                << QString::fromStdString(login->second);
    }
    if (stalling) arguments << "--stall";
    process_.setStandardErrorFile(Q(log_.path() / "server.log"));
    process_.start(LUMIGRAM_PYTHON, arguments);
    while (!process_.canReadLine() && process_.waitForReadyRead(-1)) {
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("PORT ")) {  // port() stays 0: nothing can reach it
      std::fprintf(stderr, "the SMTP server did not start: %s\n", ReadBytes(log_.path() / "server.log").c_str());
      return;
    }
    port_ = line.mid(5).toInt();
  }
  ~SmtpSink() { Stop(); }
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();  // the server stops when its input ends
    if (!process_.waitForFinished(-1)) process_.kill();
  }

  int port() const { return port_; }

  // The connections that greeted the server.
  int Connections() const {
    const std::string lines = ReadBytes(messages_.path() / "connections");
    return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
  }

  // The bytes of message k (from 1) as the server received them.
  std::string RawMessage(int k) const { return ReadBytes(messages_.path() / ("message-" + std::to_string(k) + ".eml")); }

  // What the server received, oldest first.
  std::vector<QJsonObject> Messages() const {
    std::vector<QJsonObject> messages;
    for (int k = 1;; ++k) {
      QFile file(Q(messages_.path() / ("message-" + std::to_string(k) + ".json")));
      if (!file.open(QIODevice::ReadOnly)) return messages;
      messages.push_back(QJsonDocument::fromJson(file.readAll()).object());
    }
  }

 private:
  TempFolder messages_;
  TempFolder log_;
  QProcess process_;
  int port_ = 0;
};

// A server on 127.0.0.1 that takes connections and never says a word: the
// system completes each connection (up to a few) without the server ever
// accepting it, so an SMTP client waits for a greeting that does not come.
class StallingServer {
 public:
  StallingServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      std::fprintf(stderr, "the stalling server did not start\n");
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~StallingServer() {
    if (socket_ >= 0) ::close(socket_);
  }
  StallingServer(const StallingServer&) = delete;
  StallingServer& operator=(const StallingServer&) = delete;

  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

// Settings that send to a server on 127.0.0.1 at port: no encryption, the
// given sender; more lines may follow in [smtp].
inline std::string LoopbackSettings(int port, const std::string& sender, const std::string& more = "") {
  return "[smtp]\nhost=127.0.0.1\nport=" + std::to_string(port) + "\ntls=none\nfrom=" + sender + "\n" + more;
}

// Settings that send through the sink.
inline std::string SinkSettings(const SmtpSink& sink, const std::string& sender, const std::string& more = "") {
  return LoopbackSettings(sink.port(), sender, more);
}

// The stand-in desktop programs: each records its arguments, NUL-separated,
// in <name>.args beside itself and exits with $LUMIGRAM_STANDIN_EXIT (0).
class StandIns {
 public:
  explicit StandIns(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const std::filesystem::path script = folder_.path() / name;
      WriteText(script,
                "#!/bin/sh\n"
                "here=$(dirname \"$0\")\n"
                "printf '%s\\0' \"$@\" > \"$here/" + std::string(name) + ".part\"\n"
                "mv \"$here/" + std::string(name) + ".part\" \"$here/" + std::string(name) + ".args\"\n"
                "exit ${LUMIGRAM_STANDIN_EXIT:-0}\n");
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
  }
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::string SearchPath() const { return folder_.path().string() + ":" + std::getenv("PATH"); }

  // The recorded arguments; nullopt when the program never ran.
  std::optional<std::vector<std::string>> Arguments(const char* name) const {
    const std::filesystem::path file = folder_.path() / (std::string(name) + ".args");
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::vector<std::string> arguments;
    const std::string bytes = ReadBytes(file);
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
      arguments.push_back(bytes.substr(start, end - start));
    }
    return arguments;
  }
  void Forget(const char* name) const { std::filesystem::remove(folder_.path() / (std::string(name) + ".args")); }

 private:
  TempFolder folder_;
};

}  // namespace lumigram::testing
