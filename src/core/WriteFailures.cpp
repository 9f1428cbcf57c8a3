#include "core/WriteFailures.h"

#include "core/GuiBase.h"

#include <QCoreApplication>
#include <QFileInfo>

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

} // namespace

void reportWrite(DataStore store, const QString &error)
{
    const StoreMessage &message = kMessages[int(store)];
    showPermanentMessage(message.key, QCoreApplication::translate("WriteFailures", message.text).arg(error),
                         !error.isEmpty());
}

void reportWrite(DataStore store, const QString &path, const support::WriteResult &written)
{
    reportWrite(store, QString(written.error).replace(path, QFileInfo(path).fileName()));
}

} // namespace qorvanta::ecs
