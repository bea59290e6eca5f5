/*
 * Lets one process win a lock file and has a later start send its arguments and working directory
 * to the winner over a local socket. claim tries lock and socket by turns until one works; the
 * winner goes through become_primary, and accept_connection then passes each valid message to
 * on_second_start_. The lock alone decides who is first, the socket only carries messages.
 */
#include "shell/single_instance.h"

#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <nlohmann/json.hpp>

#include "shell/bridge_protocol.h"

namespace vorn::shell {
namespace {

using nlohmann::json;

// Fifty rounds with a 100 ms sleep each last at least 5 seconds, and about 10 when every
// connection attempt also takes its full 100 ms.
constexpr int kConnectAttempts = 50;
constexpr int kWaitMs = 100;
constexpr qsizetype kMaxMessageBytes = 1 << 20;

QString key_base(const std::string& identifier) {
  const QString id = QString::fromStdString(identifier);
  const QString runtime_dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime_dir.isEmpty()) return runtime_dir + u'/' + id;
  return QDir::tempPath() + u'/' + id + u'-' + QString::number(::getuid());
}

// One line of JSON: {"args": [...], "cwd": "..."}.
QByteArray start_message(const std::vector<std::string>& args, const std::string& cwd) {
  json message = {{"args", args}, {"cwd", cwd}};
  // The newline marks the end of the message; the receiver parses nothing before it arrives.
  return QByteArray::fromStdString(protocol::json_text(message) + "\n");
}

}  // namespace

SingleInstance::SingleInstance(const std::string& identifier, SecondStart on_second_start, QObject* parent)
    : QObject(parent),
      lock_path_(key_base(identifier) + QStringLiteral(".lock")),
      socket_path_(key_base(identifier) + QStringLiteral(".sock")),
      lock_(lock_path_),
      on_second_start_(std::move(on_second_start)) {
  // Only a dead owner makes the lock stale, never its age.
  lock_.setStaleLockTime(0);
}

bool SingleInstance::claim(const std::vector<std::string>& args, const std::string& cwd) {
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    // Tried again in each round, so this start takes over if the holder ends meanwhile.
    if (lock_.tryLock(0)) return become_primary();
    // The holder may still be between taking the lock and listening.
    QLocalSocket socket;
    socket.connectToServer(socket_path_);
    if (socket.waitForConnected(kWaitMs)) {
      socket.write(start_message(args, cwd));
      // write only queues the bytes; the waits send them here, without needing a running event
      // loop.
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
      return false;
    }
    QThread::msleep(kWaitMs);
  }
  std::fprintf(stderr, "another instance holds %s but does not answer\n", qPrintable(lock_path_));
  return false;
}

bool SingleInstance::become_primary() {
  // Done only with the lock held, so the socket removed is not that of a running holder.
  QLocalServer::removeServer(socket_path_);  // left behind by an instance that crashed
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // A failure to listen is only reported: the lock is held, so claim still returns true.
  if (!server_.listen(socket_path_))
    std::fprintf(stderr, "single instance: cannot listen on %s: %s\n", qPrintable(socket_path_),
                 qPrintable(server_.errorString()));
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept_connection);
  return true;
}

void SingleInstance::accept_connection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // A message may arrive in pieces. Without a full line the slot waits for the next readyRead,
      // up to a limit of 1,048,576 buffered bytes.
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessageBytes) socket->abort();
        return;
      }
      // The false turns a parse error into a discarded value, which fails the is_object check,
      // instead of an exception.
      const json message = json::parse(socket->readLine(kMaxMessageBytes).toStdString(), nullptr, false);
      socket->disconnectFromServer();
      if (!message.is_object() || !message.contains("args") || !message["args"].is_array() ||
          !message.contains("cwd") || !message["cwd"].is_string())
        return;
      std::vector<std::string> args;
      for (const json& arg : message["args"])
        if (arg.is_string()) args.push_back(arg.get<std::string>());
      on_second_start_(args, message["cwd"].get<std::string>());
    });
  }
}

}  // namespace vorn::shell
