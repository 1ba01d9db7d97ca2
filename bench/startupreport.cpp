/*
 * Times a start-up by watching for a window to become visible and then to be painted, printing a
 * time-stamped line for each and ending the process once both are seen. reportStartUp makes a
 * StartUpReport owned by the application. A zero-interval timer runs the check and looks for the
 * window on every pass of the event loop until the window is visible, while an application-wide
 * event filter catches the window's first Paint event. Both paths call finish, which only exits
 * once both flags are set, so whichever comes last ends the process, without destructors.
 */
#include "startupreport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

long long clockNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    // For example, 2 s and 5 ns give 2000000005.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

namespace {

class StartUpReport : public QObject
{
public:
    StartUpReport(QApplication &app, std::function<QWidget *()> shownWindow,
                  std::function<QString()> check)
        : QObject(&app), m_shownWindow(std::move(shownWindow)), m_check(std::move(check))
    {
        // A filter on the application sees the events of every object before they are delivered,
        // so the window's paint is caught without touching the window.
        app.installEventFilter(this);
        // A zero timer first fires when the event loop runs.
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, &StartUpReport::poll);
        m_poll.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_window stays null until poll has seen the window visible, so any paint before that is
        // ignored.
        if (event->type() == QEvent::Paint && !m_painted && m_window != nullptr &&
            watched == m_window) {
            m_painted = true;
            // Reported once the paint that this event starts is done.
            QTimer::singleShot(0, this, [this] {
                std::printf("painted %lld %lld\n", clockNs(CLOCK_MONOTONIC),
                            clockNs(CLOCK_PROCESS_CPUTIME_ID));
                finish();
            });
        }
        // Returning false lets every event go on to its receiver unchanged.
        return false;
    }

private:
    void poll()
    {
        if (m_check) {
            const QString problem = m_check();
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(problem));
                std::fflush(stderr);
                // _Exit skips stdio flushing, hence the explicit flush of stderr.
                std::_Exit(2);
            }
        }
        QWidget *window = m_shownWindow();
        if (window == nullptr || !window->isVisible())
            return;
        // Polling stops once the window is visible; m_window is set so the event filter can
        // recognise the window's paint.
        m_poll.stop();
        m_window = window;
        std::printf("shown %lld %lld %lld\n", clockNs(CLOCK_MONOTONIC),
                    clockNs(CLOCK_PROCESS_CPUTIME_ID),
                    static_cast<long long>(QApplication::allWidgets().size()));
        m_shown = true;
        finish();
    }

    void finish()
    {
        if (!m_shown || !m_painted)
            return;
        // _Exit does not flush stdio buffers, so the printed lines are flushed here first.
        std::fflush(stdout);
        std::_Exit(0);
    }

    std::function<QWidget *()> m_shownWindow;
    std::function<QString()> m_check;
    QTimer m_poll;
    QWidget *m_window = nullptr;
    bool m_shown = false;
    bool m_painted = false;
};

} // namespace

void reportStartUp(QApplication &app, std::function<QWidget *()> shownWindow,
                   std::function<QString()> check)
{
    // The report's parent is the application, which owns it; no pointer to it is kept.
    new StartUpReport(app, std::move(shownWindow), std::move(check));
}

} // namespace bench
