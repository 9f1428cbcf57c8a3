#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/layers/Overlay.h"
#include "platform/engine/ISDKScene.h"

#include <QObject>

#include <atomic>
#include <map>

namespace host {

class CheckResultsOverlay;
class CustomLayer;
class ObjectHighlight;

/// All that a scene's chart picture and its answers depend on, at one moment.
struct SceneState {
    Viewport viewport;
    PortrayalSettings settings;
    ChartSnapshot charts;

    /// The charted features in a box, without the slaves of those among them.
    std::vector<FeatureRef> pick(const GeoBox &box) const;
};

/// The view of `view`'s size that shows all the cells, with a margin; `view` itself when there are none.
Viewport fittedToCells(Viewport view, const std::vector<CellRecordPtr> &cells);

/// The box of two opposite corners, taken the shorter way round the globe; nothing when one is invalid.
std::optional<GeoBox> boxBetween(const QGeoCoordinate &first, const QGeoCoordinate &second);

/// The view, the settings and the overlays behind a scene item. It draws nothing itself. Any thread may call it; its
/// signals are emitted on the calling thread. Until it is given a centre, a scale or a zoom it shows all the installed
/// charts, so that a new home opens on them and not on an empty sea.
class Scene : public QObject, public ISDKScene, public std::enable_shared_from_this<Scene>
{
    Q_OBJECT

public:
    static constexpr double kLargestScale = 100;
    static constexpr double kSmallestScale = 200'000'000;

    static std::shared_ptr<Scene> create(const ChartLibrary &library);

    SceneState state() const;
    Viewport viewport() const { return m_viewport.get(); }
    PortrayalSettings settings() const { return m_settings.get(); }
    void setDisplay(QSizeF size, double pixelsPerMetre);
    /// False while the radar mode hides the chart.
    bool isChartShown() const;

    void addOverlay(const std::shared_ptr<Overlay> &overlay);
    void removeOverlay(const Overlay *overlay);
    /// Those that are shown, from the bottom up.
    std::vector<std::shared_ptr<const Overlay>> overlays() const;
    void refreshSoon() { emit drifted(); }

    bool setCenter(const QGeoCoordinate &center) override;
    bool getCenter(QGeoCoordinate &center) const override;
    bool setScale(double scale) override;
    bool getScale(double &scale) const override;
    bool getBestScale(double &scale) const override;
    bool zoom(double factor, const QPointF &fixedPixel) override;
    bool setRotation(double degrees) override;
    double getRotation() const override { return viewport().rotationDeg; }
    bool transform(Transform kind, const double in[2], double out[2]) const override;
    bool getPixelsPerNm(double &pixels) const override;
    unsigned getPixelDensity() const override { return unsigned(qRound(viewport().pixelsPerMetre)); }
    void refresh() override { emit changed(); }

    bool createCustomLayer(Layer index) override;
    ILayer *getLayer(Layer index) const override;

    bool setSceneParameter(PortrayalParameterScene id, const QVariant &value) override;
    bool getSceneParameter(PortrayalParameterScene id, QVariant &value) const override;
    bool setDisplayParameter(DisplayParameter id, const QVariant &value) override;
    bool getDisplayParameter(DisplayParameter id, QVariant &value) const override;
    bool getDisplayGroupsTrees(std::vector<DisplayGroupsTree> &trees) const override;
    bool setDisplayGroupVisibility(const QString &id, bool visible) override;
    bool getDisplayGroupVisibility(const QString &id, bool &visible) const override;

    std::shared_ptr<ISceneInfo> getChartInfo() const override;
    bool getObjectsInRect(const QGeoCoordinate &first, const QGeoCoordinate &second,
                          PickedObjects &objects) const override;
    bool highlightObject(const std::shared_ptr<IChartObject> &object) override;
    bool clearObjectHighlight() override;
    void showGroundingCheckResults(const std::shared_ptr<IGroundingCheckResults> &results, bool showCheckZone) override;

signals:
    /// The centre, scale, rotation or size is another.
    void viewChanged();
    /// Something else is to be shown at once.
    void changed();
    /// Something has moved that may be shown a little later.
    void drifted();

private:
    explicit Scene(std::shared_ptr<const CurrentCharts> charts);

    void changeView(const std::function<void(Viewport &)> &edit);
    /// Puts the view where the caller wants it, from now on.
    void placeView(const std::function<void(Viewport &)> &edit);
    void fitWhileUnplaced();

    const std::shared_ptr<const CurrentCharts> m_charts;
    const std::shared_ptr<ObjectHighlight> m_highlight;
    const std::shared_ptr<CheckResultsOverlay> m_checkResults;
    Guarded<Viewport> m_viewport;
    std::atomic<bool> m_isPlaced = false;
    Guarded<PortrayalSettings> m_settings;
    Guarded<std::vector<std::weak_ptr<const Overlay>>> m_overlays;
    Guarded<std::map<Layer, std::shared_ptr<CustomLayer>>> m_layers;
};

} // namespace host
