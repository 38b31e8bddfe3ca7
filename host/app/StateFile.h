// The desktop shell's state on demand: with --state-file PATH, the shell writes the script
// driver's JSON state (StateReport) to PATH each time the process gets SIGUSR1, so that a check
// from outside (a real input method typing into the real windows) can read what the program holds
// instead of judging pixels. It is written from the event loop, so also while an alert's message
// box waits for an answer (that alert is not in "alerts" before it is answered).
#pragma once

#include <QObject>
#include <string>

class QSocketNotifier;
class Session;

class StateFile : public QObject {
  Q_OBJECT
 public:
  // Installs the SIGUSR1 handler; one instance at a time.
  StateFile(Session& session, std::string path);
  ~StateFile() override;

  // Writes the state now: into a file beside PATH, renamed over PATH, so that a reader never sees
  // half a state. False with a message on standard error when it cannot be written.
  bool Write();

 private:
  Session& fSession;
  std::string fPath;
  QSocketNotifier* fNotifier = nullptr;
};
