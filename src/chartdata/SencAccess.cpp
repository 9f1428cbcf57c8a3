#include "chartdata/SencAccess.h"

#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "platform/engine/ISdkManager.h"
#include "shell/CommonModel.h"

#include <QDateTime>

namespace qorvanta::ecs {

std::shared_ptr<ISencManager> sencManager()
{
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    return {sdk, sdk ? sdk->getSencManager() : nullptr};
}

std::shared_ptr<ISencManager> requireSencManager(const char *noSencText, const char *noEngineText)
{
    const std::shared_ptr<ISencManager> senc = sencManager();
    if (const char *text = app().getSDKManager() ? noSencText : noEngineText; !senc && text)
        ECS_ERROR << text;
    return senc;
}

void centreOnCell(const IChartCell &cell, Diagonal diagonal)
{
    double south = 0, west = 0, north = 0, east = 0;
    if (!cell.getAttributeValueT(CellAttribute::SouthLatitude, south) ||
        !cell.getAttributeValueT(CellAttribute::WestLongitude, west) ||
        !cell.getAttributeValueT(CellAttribute::NorthLatitude, north) ||
        !cell.getAttributeValueT(CellAttribute::EastLongitude, east))
        return;
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    ISDKScene *scene = sdk ? requireMainScene() : nullptr;
    if (!scene)
        return;

    const bool rhumb = diagonal == Diagonal::RhumbLine;
    const auto measure = rhumb ? &ISdkManager::calculateRhumbLineDistance : &ISdkManager::calculateGreatCircleDistance;
    const auto travel = rhumb ? &ISdkManager::calculateRhumbLinePoint : &ISdkManager::calculateGreatCirclePoint;
    double distanceNm = 0, azimuth = 0, reverseAzimuth = 0, latitude = 0, longitude = 0;
    if (std::invoke(measure, sdk, south, west, north, east, distanceNm, azimuth, reverseAzimuth) &&
        std::invoke(travel, sdk, south, west, azimuth, distanceNm / 2, latitude, longitude))
        scene->setCenter({latitude, longitude});
}

QString fixedDateText(qint64 timeMs)
{
    return dateText(timeMs, QStringLiteral("dd.MM.yyyy"));
}

QString chosenDateFormat()
{
    const auto *common = guiModel<gui::CommonModel>();
    return common ? common->getDateFormat() : QStringLiteral("dd.MM.yyyy");
}

QString dateText(qint64 timeMs, const QString &format)
{
    return QDateTime::fromMSecsSinceEpoch(timeMs).toString(format);
}

QString chosenDateText(qint64 timeMs)
{
    return dateText(timeMs, chosenDateFormat());
}

} // namespace qorvanta::ecs
