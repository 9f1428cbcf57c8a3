/*
 * Gives the display tests a common fixture that drives the application through a harness and reads
 * back what an operator would see. Tests feed sentences or click through it, then compare label
 * texts, colours and alerts. GoogleTest builds the fixture anew for each test, so each gets its
 * own harness.
 */
#pragma once

#include "core/AlertHandle.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/sensors/SensorEvents.h"
#include "settings/Settings.h"
#include "support/Harness.h"

#include <QRegularExpression>

/// What the tests of own ship and its displays share.
namespace bridge {

using namespace qorvanta;
using namespace qorvanta::ecs;
using namespace qorvanta::sensors;
using settings::EchoSettings;
using settings::EcsSettings;
using settings::VesselSettings;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNan;
using testing::Not;

inline const QGeoCoordinate kBerth(59.5, 30.25);
inline const QString kSettingsPages = QStringLiteral("common/qml/Settings/OrdaneSettingsPages/");

class Bridge : public testing::Test
{
protected:
    static vessel::OwnShip &ship() { return *app().GetOwnShip(); }
    static bool isRaised(const char *name, int id) { return AlertHandle(name, id).isRaised(); }

    // An alert the manager does not hold gives an empty text, so comparing with a message also
    // fails when the alert is missing.
    static QString alertText(const char *name, int id)
    {
        const auto alert = app().getAlertsManager()->getAlert(AlertHandle(name, id).key());
        return alert ? QString::fromStdWString(alert->getMessage()) : QString();
    }

    /// What a label reads, without its markup.
    QString reading(const QString &name) const
    {
        // Line breaks become spaces before the other tags go, or the words of two lines would run
        // together: "5<br>m" must read "5 m".
        QString text = h.item(name).property("text").toString();
        return text.replace("<br>", " ").remove(QRegularExpression("<[^>]*>")).replace("&nbsp;", " ").simplified();
    }

    QColor colorOf(const QString &name) const { return h.item(name).property("color").value<QColor>(); }
    QColor style(const QString &entry) { return h.evaluate("styles." + entry).value<QColor>(); }

    void choose(const QString &list, const QString &entry)
    {
        h.click(list);
        h.clickText(entry);
    }

    /// The host's word that a data type has no source any more.
    void lose(SensorType sensor, SensorDatatype type)
    {
        // The empty strings say that no sensor has taken over.
        h.post(Events::SensorSwitched, SwitchSensor{sensor, type, "", ""});
    }

    test::Harness h;
};

} // namespace bridge
