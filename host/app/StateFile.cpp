/*
 * Turns a signal into a written file in two steps: the handler puts a byte into a pipe, and the
 * notifier on the read end lets the event loop build and write the report. The pipe is global
 * because a signal handler receives no object.
 */
#include "StateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "StateReport.h"

namespace {

// The handler may only write to a pipe; the event loop reads it and does the work.
int gPipe[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

StateFile::StateFile(Session& session, std::string path) : fSession(session), fPath(std::move(path)) {
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::cerr << "kedhost: cannot watch for SIGUSR1: " << std::strerror(errno) << "\n";
    return;
  }
  fNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(fNotifier, &QSocketNotifier::activated, this, [this] {
    char bytes[64];
    // Several signals may have left several bytes; emptying the pipe answers them with one write.
    // The read end does not block, so the loop ends.
    while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    Write();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &action, nullptr);
}

StateFile::~StateFile() {
  if (gPipe[0] < 0) return;
  // The handler goes before the pipe, so that no signal writes to a closed descriptor.
  std::signal(SIGUSR1, SIG_DFL);
  delete fNotifier;
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

bool StateFile::Write() {
  const std::string text = StateReport::Build(fSession, ReportOptions()).Write() + "\n";
  const std::string temporary = fPath + ".new";
  FILE* f = std::fopen(temporary.c_str(), "w");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose writes out what is still buffered, so a full disk may show only here.
  if (f && std::fclose(f) != 0) ok = false;
  if (ok && std::rename(temporary.c_str(), fPath.c_str()) != 0) ok = false;
  if (!ok) {
    std::cerr << "kedhost: cannot write the state to " << fPath << ": " << std::strerror(errno) << "\n";
    std::remove(temporary.c_str());
  }
  return ok;
}
