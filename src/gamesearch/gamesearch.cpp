#include "gamesearch/gamesearch.h"

#include <QMetaObject>

#include <mutex>
#include <thread>

// Where a source's thread hands in what it found: the search while it lives, nothing
// once it is gone. The lock keeps the search from going while a report is posted to it.
struct GameSearch::Mailbox
{
    std::mutex lock;
    GameSearch *search = nullptr;
};

GameSearch::GameSearch(QObject *parent) : QObject(parent), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->search = this;
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, &GameSearch::giveUp);
}

GameSearch::~GameSearch()
{
    const std::lock_guard held(m_mailbox->lock);
    m_mailbox->search = nullptr;
}

void GameSearch::start(const SearchPlaces &places, std::chrono::milliseconds sourceTimeLimit)
{
    if (m_started)
        return;
    m_started = true;
    for (const InstallSource source : AllInstallSources) {
        m_waiting.append(source);
        std::thread([mailbox = m_mailbox, places, source] {
            const QList<GameInstall> found = findInstalls(source, places);
            const std::lock_guard held(mailbox->lock);
            if (GameSearch *search = mailbox->search)
                QMetaObject::invokeMethod(
                    search, [search, source, found] { search->report(source, found); },
                    Qt::QueuedConnection);
        }).detach();
    }
    m_timeLimit.start(sourceTimeLimit);
}

void GameSearch::report(InstallSource source, const QList<GameInstall> &found)
{
    if (!m_waiting.removeOne(source))
        return; // given up on already
    const QList<GameInstall> before = m_installs;
    mergeInstalls(m_installs, found);
    if (m_installs != before)
        Q_EMIT installsFound();
    if (m_waiting.isEmpty()) {
        m_timeLimit.stop();
        Q_EMIT finished();
    }
}

void GameSearch::giveUp()
{
    if (m_waiting.isEmpty())
        return;
    m_givenUp += m_waiting;
    m_waiting.clear();
    Q_EMIT finished();
}
