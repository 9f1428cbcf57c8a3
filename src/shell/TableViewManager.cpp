#include "shell/TableViewManager.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorvanta::ecs::gui {
namespace {

const QString kWidthsKey = QStringLiteral("columnWidths");

/// Ends with a separator; empty while the application has no settings.
QString widthsFolder()
{
    const auto *settings = app().GetSettings();
    if (!settings)
        return {};
    return settings->getCurrentUserDir() + TableViewManager::kTableViewSettingsFolder + QDir::separator();
}

} // namespace

QVector<int> TableViewManager::getColumnsWidth(const QString &tableIdentifier) const
{
    const QString folder = widthsFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        return {};

    const QString path = folder + tableIdentifier + ".json";
    const auto content = support::readFile(path);
    ECS_REQUIRE(content, "Не удалось открыть файл для чтения:" << path, return {});
    const auto document = QJsonDocument::fromJson(*content);
    ECS_REQUIRE(!document.isNull(), "Неверный JSON формат в файле:" << path, return {});
    const QJsonValue stored = document.object().value(kWidthsKey);
    ECS_REQUIRE(stored.isArray(), "Файл не содержит данных о ширине столбцов", return {});

    QVector<int> widths;
    for (const QJsonValue width : stored.toArray()) {
        if (width.isDouble())
            widths.append(width.toInt(0));
    }
    return widths;
}

void TableViewManager::setColumnsWidth(const QString &tableIdentifier, const QVector<int> &vec)
{
    const QString folder = widthsFolder();
    if (folder.isEmpty())
        return;
    QDir().mkdir(folder);

    QJsonArray widths;
    for (const int width : vec)
        widths.append(width);
    const QJsonDocument document(QJsonObject{{kWidthsKey, widths}, {"version", "1.0"}});
    const QString path = folder + tableIdentifier + ".json";
    const auto written = support::writeFile(path, document.toJson(QJsonDocument::Indented));
    reportWrite(DataStore::Settings, path, written);
    if (!written)
        ECS_ERROR << "Не удалось открыть файл для записи:" << path;
}

} // namespace qorvanta::ecs::gui
