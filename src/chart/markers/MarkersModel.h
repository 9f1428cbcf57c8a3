#pragma once

#include "core/TableModel.h"
#include "platform/markers/Marker.h"

namespace qorvanta::ecs::gui {

/// The operator's markers, four at most, with their distance and bearings from the own ship. It keeps the markers
/// database and the scenes' markers layer in step. GUI thread.
class MarkersModel : public TableModel<Marker>
{
    Q_OBJECT
    Q_PROPERTY(bool btnPlacePressed READ btnPlacePressed WRITE setBtnPlacePressed NOTIFY btnPlacePressedChanged)
    Q_PROPERTY(bool btnReplacePressed READ btnReplacePressed WRITE setBtnReplacePressed NOTIFY btnReplacePressedChanged)

public:
    static constexpr size_t kMaxMarkers = 4;

    explicit MarkersModel(QObject *parent = nullptr);

    void initialize();
    /// One step of a drag. The tool has moved the marker on the layer itself.
    void updateMarkerPosition(int id, const QGeoCoordinate &position);

    int columnCount(const QModelIndex & = {}) const override;
    bool btnPlacePressed() const { return m_btnPlacePressed; }
    bool btnReplacePressed() const { return m_btnReplacePressed; }

public slots:
    void setBtnPlacePressed(bool btnPlacePressed);
    void setBtnReplacePressed(bool btnReplacePressed);
    void btnMarkerDeleteClicked(int row);
    void markerCenterMap(int row);
    /// The texts have the form of the roles LatRole and LonRole.
    void setMarkerLatitude(int row, QString latitude);
    void setMarkerLongitude(int row, QString longitude);
    void createMarker(QGeoCoordinate coords);
    void deleteMarker(int id);
    void placeMarkerInCenter();
    void onOwnshipPositionChanged(double lat, double lon);

signals:
    void btnPlacePressedChanged(bool btnPlacePressed);
    void btnReplacePressedChanged(bool btnReplacePressed);

private:
    /// Adds those of the database that are not shown, as when it could not be read at the start.
    void takeStoredMarkers();
    /// -1 when no marker has that number.
    int rowOf(int id) const;
    void moveMarker(int row, const QGeoCoordinate &position);
    void sendMarkersToSdk();
    void calculateMarkers(const QGeoCoordinate &ownShip);

    bool m_btnPlacePressed = false;
    bool m_btnReplacePressed = false;
};

} // namespace qorvanta::ecs::gui
