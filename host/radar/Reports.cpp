/*
 * Builds the nested maps that a radar's monitor shows, from the state of the link and a few
 * counts. Both reports start with the same connection table, and the state decides which other
 * sections appear.
 */
#include "host/radar/Reports.h"

#include "host/radar/Sweep.h"
#include "platform/radar/RadarValues.h"

namespace host::radar {
namespace {

QVariant table(const MonitoringTable &records)
{
    return QVariant::fromValue(records);
}

QVariant connection(LinkState state)
{
    // Indexed by the value of LinkState, so the texts must stay in the order of the enum, and a
    // new state needs its text at the same place. The array is not static, so the texts are
    // translated anew at each call.
    const QString texts[] = {QObject::tr("No radar is connected"), QObject::tr("Standby"),
                             QObject::tr("Waiting for a position"), QObject::tr("Transmitting (simulated)")};
    return table({{QObject::tr("State"), texts[int(state)]}});
}

} // namespace

QVariantMap videoReport(LinkState state, int sweeps, int periodMs)
{
    if (state != LinkState::Transmitting) {
        return {{QObject::tr("Connection"), connection(state)},
                {QObject::tr("Connection.Oscillogram"), connection(state)},
                {QObject::tr("Signal fault monitoring"), table({{QObject::tr("Video"), QObject::tr("No signal")}})}};
    }
    // Whole division: a period of 2500 ms gives 24 turns, one of 2700 ms gives 22. The period must
    // not be zero while transmitting; in the other states it is not used.
    const QVariant rotation = table({{QObject::tr("Turns a minute"), QString::number(60'000 / periodMs)}});
    return {{QObject::tr("Connection"), connection(state)},
            {QObject::tr("Antenna"), QVariantMap{{QObject::tr("Rotation speed"), rotation}}},
            {QObject::tr("Video"), table({{QObject::tr("Sweeps received"), QString::number(sweeps)},
                                          {QObject::tr("Lines a turn"), QString::number(Sweep::kSpokes)},
                                          {QObject::tr("Samples a line"), QString::number(Sweep::kSamples)}})}};
}

QVariantMap controlReport(LinkState state)
{
    QVariantMap report{{QObject::tr("Connection"), connection(state)}};
    if (state == LinkState::NoRadar) {
        report[QObject::tr("Connections")] = QVariantMap{
            {"Control", connection(state)}, {"Status", connection(state)}, {"Status Broadcast", connection(state)}};
    }
    return report;
}

} // namespace host::radar
