#include "core/WriteFailures.h"

#include "core/App.h"
#include "core/GuiBase.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <map>
#include <mutex>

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
struct Failures {
    std::mutex mutex;
    /// The window whose messages these are; a new one starts with none.
    const gui::GuiBase *root = nullptr;
    std::array<std::map<QString, QString>, std::size(kMessages)> bySource;
};

Failures &failures()
{
    static Failures instance;
    return instance;
}

} // namespace

void reportWrite(DataStore store, const QString &source, const QString &error)
{
    Failures &all = failures();
    const std::lock_guard lock(all.mutex);
    if (const gui::GuiBase *root = app().GetGui(); root != all.root) {
        all.root = root;
        all.bySource = {};
    }
    std::map<QString, QString> &failing = all.bySource[std::size_t(store)];
    if (error.isEmpty())
        failing.erase(source);
    else
        failing[source] = error;
    // While one still fails, it names the reason.
    const QString shownError = error.isEmpty() && !failing.empty() ? failing.begin()->second : error;
    const StoreMessage &message = kMessages[int(store)];
    showPermanentMessage(message.key, QCoreApplication::translate("WriteFailures", message.text).arg(shownError),
                         !failing.empty());
}

void reportWrite(DataStore store, const QString &path, const support::WriteResult &written)
{
    reportWrite(store, path, QString(written.error).replace(path, QFileInfo(path).fileName()));
}

} // namespace qorvanta::ecs
