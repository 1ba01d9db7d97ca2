// How the start-up programs of the benchmarks report: on standard output, one line when
// the event loop first runs with the window shown, one when the window has been painted
// for the first time, then the program ends at once (nothing of its teardown is
// measured). Runbolt's driver and the bare programs report alike:
//
//   shown <monotonic ns> <process CPU ns> <widgets>
//   painted <monotonic ns> <process CPU ns>
#pragma once

#include <QString>
#include <ctime>
#include <functional>

class QApplication;
class QWidget;

namespace bench {

// The clock's time in nanoseconds (CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID, ...), as
// the reports give it and the benchmarks measure.
long long clockNs(clockid_t clock);

// Watches for the window that shownWindow gives (nullptr while there is none yet). A
// check that gives a text ends the program with status 2 after printing it on standard
// error (a message box met where none belongs).
void reportStartUp(QApplication &app, std::function<QWidget *()> shownWindow,
                   std::function<QString()> check = {});

} // namespace bench
