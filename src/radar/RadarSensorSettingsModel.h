#pragma once

#include "platform/radar/IRadarPlugin.h"
#include "platform/radar/RadarKeys.h"
#include "platform/radar/RadarValues.h"

#include <QStringList>

#include <vector>

namespace qorvanta::ecs::gui {

/// The module's mirror of the radars' settings, through which all of them are read and changed. It also knows which
/// radar is on the chart (the current one) and which is being edited. GUI thread.
class RadarSensorSettingsModel : public RadarKeys
{
    Q_OBJECT
    Q_PROPERTY(QString radarSource READ radarSource WRITE setRadarSource NOTIFY radarSourceChanged)
    Q_PROPERTY(int currentRadarIndex READ currentRadarIndex WRITE setCurrentRadarIndex NOTIFY currentRadarIndexChanged)
    Q_PROPERTY(bool isEditableRadarMaster READ isEditableRadarMaster WRITE setIsEditableRadarMaster NOTIFY
                   isEditableRadarMasterChanged)
    Q_PROPERTY(bool isRadarLayerOn READ isRadarLayerOn WRITE setIsRadarLayerOn NOTIFY isRadarLayerOnChanged)
    Q_PROPERTY(bool isMasterConnected READ isMasterConnected WRITE setIsMasterConnected NOTIFY isMasterConnectedChanged)
    Q_PROPERTY(bool isArpaTrackerAutoDetectEnabled READ isArpaTrackerAutoDetectEnabled CONSTANT)
    Q_PROPERTY(bool isQtDebugEnabled READ isQtDebugEnabled CONSTANT)

public:
    /// The lists whose entries arrive as the radar module's own names.
    static inline const std::vector<E_RadarSettings> keys_to_rename{ONWA_pulse_list, ONWA_interference_rejection_list};

    explicit RadarSensorSettingsModel(QObject *parent = nullptr);
    void initialize() {}

    /// The page that the radar settings show.
    QString radarSource() const { return m_radarSource; }
    int currentRadarIndex() const { return m_currentRadar; }
    bool isEditableRadarMaster() const { return m_isEditableRadarMaster; }
    bool isRadarLayerOn() const { return m_isRadarLayerOn; }
    bool isMasterConnected() const { return m_isMasterConnected; }
    bool isArpaTrackerAutoDetectEnabled() const { return false; }
    bool isQtDebugEnabled() const { return false; }

    /// Translates the entries of one of the `keys_to_rename`.
    static void rename_if_need(E_RadarSettings key, QVariant &value);
    /// A diagnostic report as HTML.
    static QString toString(const QVariantMap &report);

signals:
    void radarSourceChanged(QString radarSource);
    void infoChanged(int radarId, int key, QVariant value);
    void radarsListChanged();
    void currentRadarIndexChanged(int currentRadarIndex);
    void settingSaved(int radarId, int radarEn, QVariant value);
    void currentRadarTypeChanged();
    void isEditableRadarMasterChanged(bool isEditableRadarMaster);
    void isMasterConnectedChanged(bool isMasterConnected);
    void isRadarLayerOnChanged(bool isRadarLayerOn);

public slots:
    // Without an id, of the current radar. An edit shows at once, without waiting for the radar module.
    void setSetting(int key, const QVariant &value) { setSetting(m_currentRadar, key, value); }
    void setSetting(int id, int key, const QVariant &value);
    QVariant getSetting(int key);
    QVariant getSetting(int id, int key);
    /// A value that belongs to no single radar.
    QVariant getConfigs(int key) { return stored(kModuleEntry, key); }

    // What the radar module sends.
    void setSettingsMap(const QMap<int, QVariantMap> &setMapAll);
    void setRadarSetting(const RadarSettingMsg &data);
    void setInfo(const RadarSettingMsg &data);

    /// In the order of the radars' ids.
    QStringList getRadarsNames() const;
    QString getRadarHandlerTypeName(int id) const;
    void addNewRadar(int type);
    void deleteRadar(int id);
    void setCurrentRadarIndex(int currentRadarIndex);
    void setIsRadarLayerOn(bool on);

    void editRadar(int index);
    void cancelEditing();
    int getEditingRadarIndex() const { return m_editingRadar; }
    QString getEditingRadarHandlerTypeName() const { return getRadarHandlerTypeName(m_editingRadar); }
    void setRadarSource(const QString &radarSource);
    void setIsEditableRadarMaster(bool isMaster);
    void setIsMasterConnected(bool isConnected);

    // The diagnostics of the radar being edited: the full reports as HTML, their tables as plain lines.
    QVariant getOscillogramm() { return stored(m_editingRadar, OscillogramData); }
    QVariant getOscillogrammRPU() { return stored(m_editingRadar, OscillogramDataRPU); }
    QString getFullVideoInfo() { return toString(videoReport()); }
    QString getFullChannelDiagInfo() { return toString(controlReport()); }
    QString getVideoInfo();
    QString getChannelInfo();
    QString getOscInfo();
    QString getRlsInfo();
    QString getChannelInfo_ONWA_Video() { return getVideoInfo(); }
    QString getChannelInfo_ONWA_Control() { return connectionInfo("Control"); }
    QString getChannelInfo_ONWA_Status() { return connectionInfo("Status"); }
    QString getChannelInfo_ONWA_StatusBC() { return connectionInfo("Status Broadcast"); }

private:
    /// Creates the entry and the key where they are missing.
    QVariant &stored(int id, int setting) { return m_mirror[id][key(setting)]; }
    void translateLists();
    QVariantMap videoReport() { return stored(m_editingRadar, VideoChannelDiagnosticReport).toMap(); }
    QVariantMap controlReport() { return stored(m_editingRadar, ControlChannelDiagnosticReport).toMap(); }
    QString connectionInfo(const QString &connection);

    RadarSettingsMap m_mirror;
    int m_currentRadar = kModuleEntry;
    int m_editingRadar = kModuleEntry;
    bool m_isEditableRadarMaster = false;
    bool m_isMasterConnected = false;
    bool m_isRadarLayerOn = false;
    QString m_radarSource;
};

} // namespace qorvanta::ecs::gui
