#include "chop/interrupt_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace {

// What the handler reads. The handler runs on the program's only thread, in
// between any two of its instructions, so each field is one lock-free
// atomic, set only once what it points to is complete.
std::atomic<const char*> copy_name{nullptr};
std::atomic<const char*> unit_path{nullptr};
std::atomic<const char*> aside_path{nullptr};
std::atomic<const char*> keep_notice{nullptr};
std::atomic<std::size_t> keep_notice_length{0};
// While a file is created and not yet tracked, a signal is only noted here
// and acted on when the creation is over.
std::atomic<bool> deferring{false};
std::atomic<int> pending_signal{0};
static_assert(std::atomic<const char*>::is_always_lock_free);

// Every signal whose default action ends the process and that can be
// caught, but SIGXFSZ (below) and those of a fault in the program itself
// (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS, SIGABRT), whose core
// dump must show the fault: the terminal's quit among them, the timers'
// and limits' signals, and those that a caller may send as it would
// SIGTERM. The real-time signals are handled as well.
constexpr int handled_signals[] = {SIGHUP,  SIGINT,    SIGPIPE, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2,
                                   SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,  SIGIO,   SIGSTKFLT};

// Removes what is at stake with async-signal-safe calls only, then ends the
// process by `signal_number` with its default action: in the handler the
// signal raised again is delivered on return, elsewhere at once.
void clean_up_and_end(int signal_number) {
  if (const char* path = unit_path.load()) unlink(path);
  if (const char* path = aside_path.load()) unlink(path);
  if (const char* notice = keep_notice.load()) {
    (void)!write(STDERR_FILENO, notice, keep_notice_length.load());
  } else if (const char* name = copy_name.load()) {
    unlink(name);
  }
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void on_interrupt(int signal_number) {
  if (deferring.load())
    pending_signal.store(signal_number);
  else
    clean_up_and_end(signal_number);
}

// Makes `signal_number` run `action` before it ends the process, where
// it still has its default action.
void handle_if_default(int signal_number, const struct sigaction& action) {
  struct sigaction current = {};
  // Looked at first: set even for an instant, the handler could end a run
  // by a signal that the caller ignores.
  if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void install_interrupt_cleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A write past a file-size limit then fails with EFBIG and ends the chop
  // through its error path, with a message and no half-written file left,
  // instead of killing the process on the spot.
  struct sigaction file_size = {};
  if (sigaction(SIGXFSZ, nullptr, &file_size) == 0 && file_size.sa_handler == SIG_DFL) signal(SIGXFSZ, SIG_IGN);
  struct sigaction action = {};
  action.sa_handler = on_interrupt;
  // A deferred signal must not cut short the creation it waits for.
  action.sa_flags = SA_RESTART;
  sigfillset(&action.sa_mask);
  for (const int signal_number : handled_signals) handle_if_default(signal_number, action);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
    handle_if_default(signal_number, action);
}

void interrupt_track_copy(const char* name) { copy_name.store(name); }

void interrupt_track_unit(const char* path) { unit_path.store(path); }

void interrupt_track_aside(const char* path) { aside_path.store(path); }

void interrupt_keep_copy(const char* notice, std::size_t length) {
  keep_notice_length.store(length);
  keep_notice.store(notice);
}

void interrupt_forget_all() {
  unit_path.store(nullptr);
  aside_path.store(nullptr);
  keep_notice.store(nullptr);
  copy_name.store(nullptr);
}

void interrupt_defer() { deferring.store(true); }

void interrupt_resume() {
  deferring.store(false);
  if (const int signal_number = pending_signal.exchange(0)) clean_up_and_end(signal_number);
}
