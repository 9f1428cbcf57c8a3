#include "core/WriteFailures.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ISdkManager.h"
#include "platform/support/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace qorvanta::ecs {
namespace {

struct StoreMessage {
    const char *key;
    const char *text;
};

/// In the order of DataStore.
const StoreMessage kMessages[] = {
    {"writeSettings", QT_TRANSLATE_NOOP("WriteFailures", "Settings cannot be saved: %1")},
    {"writeRoutes", QT_TRANSLATE_NOOP("WriteFailures", "Routes cannot be saved: %1")},
    {"writeMarkers", QT_TRANSLATE_NOOP("WriteFailures", "Markers cannot be saved: %1")},
    {"writeCharts", QT_TRANSLATE_NOOP("WriteFailures", "The chart catalogue cannot be written: %1")},
    {"writeLogbook", QT_TRANSLATE_NOOP("WriteFailures", "The logbook cannot be written: %1")},
};

/// A store of many files can write one of them while another still fails: each failing file, by its source, keeps
/// the message until a write of that same file succeeds.
struct Failure {
    QString error;
    std::function<void()> retry;
};

struct Failures {
    std::mutex mutex;
    /// Retries are not themselves followed by retries.
    bool retrying = false;
    /// The window whose messages these are; a new one starts with none.
    const gui::GuiBase *root = nullptr;
    std::array<std::map<QString, Failure>, std::size(kMessages)> bySource;
};

/// What the host says in full is listed above the failed writes, whose keys sort after this one.
const QString kStandaloneKey = QStringLiteral("host ");

/// Often enough that a message comes and goes with the write that causes it.
constexpr int kHostPollMs = 1000;

Failures &failures()
{
    static Failures instance;
    return instance;
}

/// Those that read a store again once the host can write it again. GUI thread.
struct Reloader {
    DataStore store;
    QPointer<QObject> owner;
    std::function<void()> reload;
};

std::vector<Reloader> &reloaders()
{
    static std::vector<Reloader> instance;
    return instance;
}

void reloadStore(DataStore store)
{
    std::erase_if(reloaders(), [](const Reloader &reloader) { return reloader.owner.isNull(); });
    // A copy, as a reload may add another.
    for (const Reloader &reloader : std::vector<Reloader>(reloaders())) {
        if (reloader.store == store && reloader.owner)
            reloader.reload();
    }
}

} // namespace

namespace {

/// What to write again now that a file of the store has been written.
std::vector<std::function<void()>> report(DataStore store, const QString &source, const QString &error,
                                          std::function<void()> retry)
{
    Failures &all = failures();
    const std::lock_guard lock(all.mutex);
    if (const gui::GuiBase *root = app().GetGui(); root != all.root) {
        all.root = root;
        all.bySource = {};
    }
    std::map<QString, Failure> &failing = all.bySource[std::size_t(store)];
    if (error.isEmpty())
        failing.erase(source);
    else
        failing[source] = {error, std::move(retry)};
    // While one still fails, it names the reason.
    const QString shownError = error.isEmpty() && !failing.empty() ? failing.begin()->second.error : error;
    const StoreMessage &message = kMessages[int(store)];
    showPermanentMessage(message.key, QCoreApplication::translate("WriteFailures", message.text).arg(shownError),
                         !failing.empty());

    std::vector<std::function<void()>> retries;
    if (!error.isEmpty() || std::exchange(all.retrying, true))
        return retries;
    for (auto &[failedSource, failure] : failing) {
        if (failure.retry)
            retries.push_back(std::exchange(failure.retry, {}));
    }
    if (retries.empty())
        all.retrying = false;
    return retries;
}

void retryAll(const std::vector<std::function<void()>> &retries)
{
    if (retries.empty())
        return;
    for (const std::function<void()> &retry : retries)
        retry();
    const std::lock_guard lock(failures().mutex);
    failures().retrying = false;
}

} // namespace

void reportWrite(DataStore store, const QString &source, const QString &error)
{
    retryAll(report(store, source, error, {}));
}

void reportWrite(DataStore store, const QString &path, const support::WriteResult &written, std::function<void()> retry)
{
    retryAll(report(store, path, QString(written.error).replace(path, QFileInfo(path).fileName()), std::move(retry)));
}

void reportStandalone(const QString &source, const QString &problem)
{
    // One message for each file, since each is mended apart.
    showPermanentMessage(kStandaloneKey + source, problem, !problem.isEmpty());
}

void reportKeptFile(const QString &path, const support::StoredFile &file, const QString &consequence)
{
    if (file.isUnreadable())
        ECS_ERROR << path << " cannot be read, and is kept as it is: " << file.error;
    const QString problem =
        QCoreApplication::translate("WriteFailures", "%1 cannot be read (%2). It is kept as it is; %3.");
    reportStandalone(path, file.isUnreadable() ? problem.arg(QDir::toNativeSeparators(path), file.error, consequence)
                                               : QString());
}

void followHostStoreWrites(QObject *owner)
{
    auto *timer = new support::Timer(owner);
    QObject::connect(timer, &support::Timer::timeout, timer, [] {
        const auto sdk = app().getSDKManager();
        if (!sdk)
            return;
        for (const StoreWrites &writes : sdk->takeStoreWrites()) {
            if (writes.isStandalone)
                reportStandalone(QString::fromStdString(writes.source), QString::fromStdString(writes.error));
            else
                reportWrite(writes.store, QString::fromStdString(writes.source), QString::fromStdString(writes.error));
            if (!writes.isStandalone && writes.error.empty())
                reloadStore(writes.store);
        }
    });
    timer->start(kHostPollMs);
}

void whenStoreWritesAgain(DataStore store, QObject *owner, std::function<void()> reload)
{
    // Owners come and go, as stores made for a look at one file do.
    std::erase_if(reloaders(), [](const Reloader &reloader) { return reloader.owner.isNull(); });
    reloaders().push_back({store, owner, std::move(reload)});
}

} // namespace qorvanta::ecs
