#pragma once

#include "ownship/NavValues.h"

#include <QObject>
#include <QSet>
#include <QVariantList>

namespace qorvanta::ecs::gui {

/// The wind that is displayed, as WindModelController has worked it out. GUI thread.
class WindQmlModel : public QObject
{
    Q_OBJECT
    /// Where north lies on the bow-up rose; 361 without a heading.
    Q_PROPERTY(double nordAngle MEMBER m_nordAngle WRITE setNordAngle NOTIFY nordAngleChanged)
    Q_PROPERTY(bool windAvailable MEMBER m_windAvailable WRITE setWindAvailable NOTIFY windAvailableChanged)
    /// The kind that is chosen, even while it cannot be worked out.
    Q_PROPERTY(WindTypes displayedType READ displayedType NOTIFY displayedTypeChanged)

public:
    enum WindTypes { WIND_TRUE, WIND_MAGNETIC, WIND_RELATIVE, WIND_THEORETICAL, WIND_UNKNOWN };
    Q_ENUM(WindTypes)

    struct WindInfo {
        double speedKn = kNoSpeed;
        double angle = kNoAngle; ///< From north for true wind, from the bow for the other kinds.
        WindTypes type = WIND_UNKNOWN;
    };

    explicit WindQmlModel(QObject *parent = nullptr);

    static void registerQml();

    void setNordAngle(double angle);
    void setWindAvailable(bool available);
    void setAvailableWindTypes(const QSet<WindTypes> &types);
    void setWindInfo(const WindInfo &info);
    WindTypes displayedType() const { return m_displayedType; }
    void setDisplayedType(WindTypes type);

    Q_INVOKABLE bool isWindTypeAvailable(WindTypes type) const { return m_availableTypes.contains(type); }
    /// Speed, angle, angle on the bow-up rose (361 when unknown), Beaufort number and kind; empty without a wind.
    Q_INVOKABLE QVariantList windInfo() const;

signals:
    void nordAngleChanged();
    void windAvailableChanged();
    void availableWindTypesChanged();
    void windInfoChanged();
    void displayedTypeChanged();
    /// Raised by QML when the operator picks a kind.
    void displayWindTypeChanged(WindTypes type);

private:
    double roseAngle() const;

    WindInfo m_wind;
    double m_nordAngle = kNoAngle;
    bool m_windAvailable = false;
    QSet<WindTypes> m_availableTypes;
    WindTypes m_displayedType = WIND_UNKNOWN;
};

} // namespace qorvanta::ecs::gui
