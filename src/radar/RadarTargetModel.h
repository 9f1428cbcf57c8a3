#pragma once

#include <QObject>
#include <QVariantMap>

namespace qorvanta::ecs::gui {

/// Supplies the page of the selected ARPA target. GUI thread.
class RadarTargetModel : public QObject
{
    Q_OBJECT

public:
    explicit RadarTargetModel(QObject *parent = nullptr) : QObject(parent) {}

    /// Holds only the values that the target has, and always "tcpa". Empty without a selected target.
    Q_INVOKABLE QVariantMap getSelectedTargetData() const;

    /// "4 min 30 sec"
    static QString tcpaText(double minutes);

public slots:
    void openTargetDetailedInfoPage();
};

} // namespace qorvanta::ecs::gui
