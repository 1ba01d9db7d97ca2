// The search for Quake 2 away from the window's thread: each source (Steam, GOG, the
// common folders, the packaged engines, the Wine prefixes) is looked through on a thread
// of its own, and each install it finds is merged into the ranked list as soon as it is
// found. A source that has not finished within the time limit is given up, so that a disk
// that sleeps or a share that hangs holds up neither the window nor a launch: what it
// found until then stays listed, and only the waiting ends. A thread given up on stops
// before its next look and ends whenever its system call returns; what it finds then is
// dropped, also when the search itself is gone by then. Each thread keeps the platform it
// started with, and the program waits at its end for the threads still running, so that
// none outlives the program.
#pragma once

#include "gamesearch/gamefinder.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class GameSearch : public QObject
{
    Q_OBJECT

public:
    // How long one source may take before it is given up.
    static constexpr std::chrono::milliseconds SourceTimeLimit{4000};

    explicit GameSearch(QObject *parent = nullptr);
    ~GameSearch() override;
    GameSearch(const GameSearch &) = delete;
    GameSearch &operator=(const GameSearch &) = delete;

    // Starts looking through every source at the places; a search runs once, and
    // later calls do nothing.
    void start(const SearchPlaces &places,
               std::chrono::milliseconds sourceTimeLimit = SourceTimeLimit);

    bool started() const { return m_started; }
    // Every source has finished or been given up.
    bool done() const { return m_started && m_waiting.isEmpty(); }
    // The installs found so far, ranked, each directory once.
    const QList<GameInstall> &installs() const { return m_installs; }
    // The sources given up on for taking too long.
    const QList<InstallSource> &givenUp() const { return m_givenUp; }

Q_SIGNALS:
    // An install found changed the list.
    void installsFound();
    // Every source has finished or been given up.
    void finished();

private:
    struct Mailbox;

    void add(InstallSource source, const GameInstall &install);
    void sourceDone(InstallSource source);
    void giveUp();

    std::shared_ptr<Mailbox> m_mailbox;
    QTimer m_timeLimit;
    QList<InstallSource> m_waiting;
    QList<InstallSource> m_givenUp;
    QList<GameInstall> m_installs;
    bool m_started = false;
};
