// The datum check of OwnShip.

#include "ownship/vessel/OwnShip.h"

#include "core/AlertHandle.h"
#include "core/App.h"

namespace qorvanta::ecs::vessel {

using sensors::GnssDatumData;

void OwnShip::setDatumData(std::shared_ptr<GnssDatumData> data, const std::string &sourceName)
{
    // Compares the pointers, not the contents: a new record with equal values is checked and
    // signalled again, while the same record ends here and leaves the source name as it was.
    if (data == m_datum)
        return;
    m_datum = std::move(data);
    m_datumSource = sourceName;
    // Comes after both members are set, because the check reads the datum and names the source in
    // its message.
    checkDatums();
    emit gnssDataChanged(m_datum);
}

void OwnShip::checkDatums()
{
    if (!app().getAlertsManager())
        return;

    const AlertHandle alert("Different geodetic datum", bam::AlertId::DoubtfulInput);
    // Only a datum known to be another one warns; no record and a record without a code both pass
    // as good.
    const bool good =
        !m_datum || m_datum->localDatum == GnssDatumData::Wgs84 || m_datum->localDatum == sensors::kNoCode;
    if (good) {
        alert.rectify();
    } else {
        const QString prefix = QString::fromStdString(m_datumSource.empty() ? "" : m_datumSource + " ") + " ";
        alert.raise(bam::AlertPriority::Warning, "Invaild datum", prefix + "different geodetic datum",
                    prefix + tr("Datum deviation"));
    }
    // Sent after each check, whether or not the result has changed.
    emit datumChanged(good);
}

QString OwnShip::datumName() const
{
    switch (m_datum ? m_datum->localDatum : sensors::kNoCode) {
    case GnssDatumData::Wgs84: return QStringLiteral("WGS-84");
    case GnssDatumData::Wgs72: return QStringLiteral("WGS-72");
    case GnssDatumData::Sgs85: return QStringLiteral("SGS-85");
    case GnssDatumData::Pz90: return tr("PZ-90");
    case GnssDatumData::UserDefined: return tr("User.");
    case GnssDatumData::Sk42: return tr("SK-42");
    default: return {};
    }
}

} // namespace qorvanta::ecs::vessel
