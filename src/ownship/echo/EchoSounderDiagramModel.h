#pragma once

#include "ownship/echo/DepthSample.h"
#include "ownship/plot/IChartModel.h"
#include "platform/sensors/SensorTypes.h"

#include <QVariantList>

#include <deque>

namespace qorvanta::ecs::gui {

/// The echo sounder's soundings: the current depth, the last 15 minutes for the echogram, the levels of its
/// warning lines, and the depth alerts. Depths are metres, positive downwards. GUI thread.
class EchoSounderDiagramModel : public IChartModel
{
    Q_OBJECT
    Q_PROPERTY(double controlDepth MEMBER m_controlDepth WRITE setControlDepth NOTIFY controlDepthChanged)
    Q_PROPERTY(bool safetyContourEnabled MEMBER m_safetyContourEnabled WRITE setSafetyContourEnabled NOTIFY
                   safetyContourEnabledChanged)
    Q_PROPERTY(bool clearenceEnabled MEMBER m_clearenceEnabled WRITE setClearenceEnabled NOTIFY clearenceEnabledChanged)
    Q_PROPERTY(bool controlDepthEnabled MEMBER m_controlDepthEnabled WRITE setControlDepthEnabled NOTIFY
                   controlDepthEnabledChanged)
    Q_PROPERTY(int calculateSentence MEMBER m_calculateSentence NOTIFY calculateSentenceChanged)
    Q_PROPERTY(int depthType MEMBER m_depthType WRITE setDepthType NOTIFY depthTypeChanged)
    Q_PROPERTY(double ze MEMBER m_ze NOTIFY zeChanged)
    Q_PROPERTY(double zk MEMBER m_zk NOTIFY zkChanged)
    Q_PROPERTY(double zo MEMBER m_zo NOTIFY zoChanged)
    Q_PROPERTY(double zt MEMBER m_zt NOTIFY ztChanged)
    Q_PROPERTY(double zl MEMBER m_zl NOTIFY zlChanged)
    Q_PROPERTY(double zv MEMBER m_zv NOTIFY zvChanged)
    Q_PROPERTY(double clearenceLineDepth MEMBER m_clearenceLineDepth NOTIFY clearenceLineDepthChanged)
    Q_PROPERTY(double safetyContourLineDepth MEMBER m_safetyContourLineDepth NOTIFY safetyContourLineDepthChanged)
    Q_PROPERTY(double controlLineDepth MEMBER m_controlLineDepth NOTIFY controlLineDepthChanged)
    Q_PROPERTY(bool isActiveEcho MEMBER m_isActiveEcho WRITE setIsActiveEcho NOTIFY isActiveEchoChanged)
    Q_PROPERTY(double temperature MEMBER m_temperature WRITE setTemperature NOTIFY temperatureChanged)
    Q_PROPERTY(double currentDepth MEMBER m_currentDepth NOTIFY currentDepthChanged)

public:
    explicit EchoSounderDiagramModel(QObject *parent = nullptr);

    /// Reads the offsets and limits from the settings and follows them.
    void initialize();

    // A lost sounder is told by values that are not a number.
    void addDbtPoint(double metres, double feet, double fathoms);
    void addDptPoint(double depth, double offset, double range);
    /// A sensor was removed or reconfigured.
    void onSensorDeleted(sensors::SensorType type);

    double currentDepth() const { return m_currentDepth; }
    /// The last DBT depth below the transducer.
    double getDepthFromVibrator() const { return lastOf(m_dbtSamples).belowTransducer; }

    // The plot's x is seconds times the multiplier, its y the negated depth.
    ChartSeriesList getPointsLists() const override;
    QStringList getLabelsX() const override { return m_labelsX; }
    QStringList getLabelsY() const override { return m_labelsY; }
    bool getIntervalX(double &min, double &max) override;
    bool getIntervalY(double &min, double &max) override;
    bool getGradationX(double &step, double &start, bool &align) override;
    bool getGradationY(double &step, double &start, bool &align) override;
    bool getAxesPosition(double &y, double &x) override;

public slots:
    /// The current depth follows with the next sample.
    void setDepthType(int depthType);
    void setTemperature(double temperature);
    void setIsActiveEcho(bool isActive);
    void setClearenceEnabled(bool enabled);
    void setSafetyContourEnabled(bool enabled);
    void setControlDepthEnabled(bool enabled);
    void setControlDepth(double depth);
    void calcControlDepths();

    /// DBT depth; DPT depth, offset and range; then below the surface, a reserved value, below the transducer and
    /// below the keel.
    QVariantList getEchoData() const;
    /// The local time that many seconds ago, as the time axis writes it.
    QString timeText(double secondsBack) const;

    // The plot's geometry, in pixels but for the depth scale.
    void getInitData(double width, double height, double bInd, double depthScale, double multiplier = 1);
    void onDepthScaleChanged(int depthScale);
    void onBottomIndChanged(int bInd);
    void onMultiplierChanged(int mult);
    void onContentXChanged(int rightBorder);
    void onHeightChanged(int height);
    void onDataUpdate();

signals:
    void controlDepthChanged(double controlDepth);
    void safetyContourEnabledChanged(bool safetyContourEnabled);
    void clearenceEnabledChanged(bool clearenceEnabled);
    void controlDepthEnabledChanged(bool controlDepthEnabled);
    void calculateSentenceChanged(int calculateSentence);
    void depthTypeChanged(int depthType);
    void zeChanged(double ze);
    void zkChanged(double zk);
    void zoChanged(double zo);
    void ztChanged();
    void zlChanged();
    void zvChanged();
    void clearenceLineDepthChanged(double clearenceLineDepth);
    void safetyContourLineDepthChanged(double safetyContourLineDepth);
    void controlLineDepthChanged(double controlLineDepth);
    void isActiveEchoChanged(bool isActiveEcho);
    void temperatureChanged(double temperature);
    void currentDepthChanged(double currentDepth);
    void depthFromSensorChanged(double depth);

private:
    using Samples = std::deque<DepthSample>; ///< Oldest first.

    struct PlotGeometry {
        double width = 0;
        double rightBorder = 0; ///< Of the visible part.
        double height = 0;
        double bottomIndent = 0;
        double depthScale = 0; ///< The greatest depth shown.
        double multiplier = 0; ///< Pixels a second.

        /// The bottom indent as a share of the depth scale.
        double indentShare() const { return bottomIndent / (height - bottomIndent); }
    };

    static constexpr double kOffThePlot = -9000.0;

    static DepthSample lastOf(const Samples &samples) { return samples.empty() ? DepthSample() : samples.back(); }
    bool usesDbt() const { return m_calculateSentence != 0; }
    const Samples &selectedSamples() const { return usesDbt() ? m_dbtSamples : m_dptSamples; }

    void initializeEchoSettings();
    void readSounderParameters();
    void readDraughtChange();
    void addSample(Samples &samples, double depth, double offset, double range);
    void calcCurrentDepth();
    void calcAlerts() const;
    void announceGeometry();

    double m_controlDepth = 0;
    bool m_safetyContourEnabled = false;
    bool m_clearenceEnabled = false;
    bool m_controlDepthEnabled = false;
    int m_calculateSentence = 0; ///< 0 is DPT, anything else DBT.
    int m_depthType = BelowSurface;
    double m_ze = kNoValue; ///< The transducer below the designed waterline.
    double m_zk = kNoValue; ///< The keel below the transducer.
    double m_zo = kNoValue; ///< The present draught less the designed one.
    double m_zt = kNoValue; ///< Like the next two, used in no calculation.
    double m_zl = kNoValue;
    double m_zv = kNoValue;
    double m_clearenceLineDepth = kNoValue;
    double m_safetyContourLineDepth = kNoValue;
    double m_controlLineDepth = kOffThePlot;
    bool m_isActiveEcho = false;
    double m_temperature = kNoValue;
    double m_currentDepth = kNoValue;

    Samples m_dbtSamples;
    Samples m_dptSamples;
    PlotGeometry m_plot;
    QStringList m_labelsX;
    QStringList m_labelsY;
};

} // namespace qorvanta::ecs::gui
