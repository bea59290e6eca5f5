#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

namespace vorn::shell {

// One running instance per application identifier and user session. The key is a lock
// file and a local socket in $XDG_RUNTIME_DIR ("<identifier>.lock", "<identifier>.sock"),
// or in the temporary folder with the user id in the names when that is unset. A process
// started with its own XDG_RUNTIME_DIR is therefore an instance of its own: the tests
// rely on this to run several at once. Main thread only, after the QApplication exists.
class SingleInstance : public QObject {
 public:
  using SecondStart = std::function<void(const std::vector<std::string>& args, const std::string& cwd)>;

  SingleInstance(const std::string& identifier, SecondStart on_second_start, QObject* parent);

  // True when this process now holds the key and listens for later starts. False when
  // another instance holds it: that one has been told of this start (arguments and
  // working directory), or did not answer within a few seconds (reported on stderr).
  bool claim(const std::vector<std::string>& args, const std::string& cwd);

 private:
  bool become_primary();
  void accept_connection();

  QString lock_path_;
  QString socket_path_;
  QLockFile lock_;
  QLocalServer server_;
  SecondStart on_second_start_;
};

}  // namespace vorn::shell
