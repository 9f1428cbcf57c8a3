/*
 * Holds the results that WindModelController sets and hands them to QML as properties and as the
 * list from windInfo(). The angle for the rose is not stored but worked out on each read from the
 * wind and the north angle.
 */
#include "ownship/wind/WindQmlModel.h"

#include "core/ecsUtils.h"
#include "ownship/wind/WindMath.h"
#include "platform/support/Notify.h"

#include <QtQml>

namespace qorvanta::ecs::gui {

WindQmlModel::WindQmlModel(QObject *parent) : QObject(parent) {}

void WindQmlModel::registerQml()
{
    qmlRegisterType<WindQmlModel>("WindQmlModel", 1, 0, "WindQmlModel");
}

void WindQmlModel::setNordAngle(double angle)
{
    support::setAndNotify(this, m_nordAngle, angle, &WindQmlModel::nordAngleChanged);
}

void WindQmlModel::setWindAvailable(bool available)
{
    support::setAndNotify(this, m_windAvailable, available, &WindQmlModel::windAvailableChanged);
}

void WindQmlModel::setDisplayedType(WindTypes type)
{
    support::setAndNotify(this, m_displayedType, type, &WindQmlModel::displayedTypeChanged);
}

void WindQmlModel::setAvailableWindTypes(const QSet<WindTypes> &types)
{
    m_availableTypes = types;
    emit availableWindTypesChanged();
}

// Signals on every call, even for an equal wind, so QML reads the list again each time.
void WindQmlModel::setWindInfo(const WindInfo &info)
{
    m_wind = info;
    emit windInfoChanged();
}

QVariantList WindQmlModel::windInfo() const
{
    if (m_wind.type == WIND_UNKNOWN)
        return {};
    return {m_wind.speedKn, m_wind.angle, roseAngle(), getBeaufortScale(m_wind.speedKn), int(m_wind.type)};
}

double WindQmlModel::roseAngle() const
{
    // Kinds measured from the bow already fit the bow-up rose.
    if (m_wind.type != WIND_TRUE && m_wind.type != WIND_MAGNETIC)
        return m_wind.angle;
    // A true wind from 225 on a heading of 90 is turned back by 90 and stands at 135.
    return m_nordAngle == kNoAngle ? kNoAngle : ecsUtils::normalizeAngle(m_wind.angle + m_nordAngle);
}

} // namespace qorvanta::ecs::gui
