#include "gamesearch/gamesearch.h"

#include "platform/platform.h"

#include <QMetaObject>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace {

// The search threads still running. The program waits for them at its end (the object
// goes with the program's other statics, after main has returned): each stops before its
// next look, so the wait lasts no longer than the system calls under way.
class SearchThreads
{
public:
    static SearchThreads &all()
    {
        // Made after the system's platform, so that it goes first.
        systemPlatform();
        static SearchThreads threads;
        return threads;
    }

    void start(std::function<void(const std::atomic<bool> &ending)> work)
    {
        const std::lock_guard held(m_lock);
        m_threads.remove_if([](Running &running) {
            if (!running.done->load())
                return false;
            running.thread.join();
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_threads.push_back({std::thread([this, work = std::move(work), done] {
                                 work(m_ending);
                                 done->store(true);
                             }),
                             done});
    }

    ~SearchThreads()
    {
        m_ending.store(true);
        const std::lock_guard held(m_lock);
        for (Running &running : m_threads)
            running.thread.join();
    }

private:
    SearchThreads() = default;

    struct Running
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m_lock;
    std::list<Running> m_threads;
    std::atomic<bool> m_ending{false};
};

} // namespace

// Where a source's thread hands in what it finds: the search while it lives, nothing
// once it is gone. The lock keeps the search from going while a report is posted to it.
struct GameSearch::Mailbox
{
    std::mutex lock;
    GameSearch *search = nullptr;
    std::atomic<bool> closed{false};

    void post(const std::function<void(GameSearch *)> &deliver)
    {
        const std::lock_guard held(lock);
        if (GameSearch *to = search)
            QMetaObject::invokeMethod(
                to, [to, deliver] { deliver(to); }, Qt::QueuedConnection);
    }
};

GameSearch::GameSearch(QObject *parent) : QObject(parent), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->search = this;
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, &GameSearch::giveUp);
}

GameSearch::~GameSearch()
{
    m_mailbox->closed.store(true);
    const std::lock_guard held(m_mailbox->lock);
    m_mailbox->search = nullptr;
}

void GameSearch::start(const SearchPlaces &places, std::chrono::milliseconds sourceTimeLimit)
{
    if (m_started)
        return;
    m_started = true;
    Platform &system = platform();
    for (const InstallSource source : AllInstallSources) {
        m_waiting.append(source);
        SearchThreads::all().start(
            [mailbox = m_mailbox, places, source, &system](const std::atomic<bool> &ending) {
                const PlatformPinned pinned(system);
                findInstalls(
                    source, places,
                    [&](const GameInstall &install) {
                        mailbox->post([source, install](GameSearch *search) {
                            search->add(source, install);
                        });
                    },
                    [&] { return ending.load() || mailbox->closed.load(); });
                mailbox->post([source](GameSearch *search) { search->sourceDone(source); });
            });
    }
    m_timeLimit.start(sourceTimeLimit);
}

void GameSearch::add(InstallSource source, const GameInstall &install)
{
    if (!m_waiting.contains(source))
        return; // given up on already
    const QList<GameInstall> before = m_installs;
    mergeInstalls(m_installs, {install});
    if (m_installs != before)
        Q_EMIT installsFound();
}

void GameSearch::sourceDone(InstallSource source)
{
    if (!m_waiting.removeOne(source))
        return; // given up on already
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
