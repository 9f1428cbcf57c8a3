#include "chartdata/install/InstallationJournal.h"

#include "core/App.h"
#include "core/Log.h"
#include "platform/logbook/ILogBook.h"
#include "platform/support/FileNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorvanta::ecs::gui {

namespace {

const QString kLinesKey = QStringLiteral("results");

// Each line names cells, datasets, files and folders as they came, and is shown as one line of the journal.
QStringList shownLines(QStringList lines)
{
    for (QString &line : lines)
        line = support::shownNameOf(line);
    return lines;
}

} // namespace

void writeInstallationResultToLogbook(InstallActions action, const QStringList &lines)
{
    const auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "logbook is nullptr", return);

    LogRecordEncInstall record;
    record.stampNow();
    record.action = action;
    const QJsonObject content{{kLinesKey, QJsonArray::fromStringList(shownLines(lines))}};
    record.text = QJsonDocument(content).toJson(QJsonDocument::Compact).toStdString();
    if (!logbook->addInstallationResult(record))
        ECS_ERROR << "insert failed";
}

QStringList installationLinesOf(const std::string &text)
{
    // A record restored from a backup, or written before lines were cleaned, may hold anything.
    return shownLines(
        QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().value(kLinesKey).toVariant().toStringList());
}

} // namespace qorvanta::ecs::gui
