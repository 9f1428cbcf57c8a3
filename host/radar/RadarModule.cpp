/*
 * Connects the radar events to the stored settings and to the scanner of the current radar. An
 * edit passes through the store, is announced, reaches the running scanner and starts a delayed
 * save. There is at most one scanner, replaced when the current radar changes and gone after
 * stop(). Announcements of the whole map are queued and merged, while single changes go out at
 * once.
 */
#include "host/radar/RadarModule.h"

#include "host/engine/ChartEngine.h"
#include "host/framework/OwnFile.h"
#include "platform/framework/StoreWrites.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>

namespace host::radar {
namespace {

/// Typing an address and holding a key both send a stream of edits.
constexpr int kSaveDelayMs = 500;

QString settingsPath(const Context &context)
{
    return QDir(context.home().configurationDir()).filePath("radars.json");
}

} // namespace

// Reading happens while the store is constructed, so a failure can be reported straight away.
RadarModule::RadarModule(Context &context) : Service(context), m_store(settingsPath(context))
{
    if (const QString &error = m_store.readError(); !error.isEmpty()) {
        post(Events::StoreWrites, unreadableReport(DataStore::Settings, settingsPath(context), error,
                                                   "the radars set up now are not saved until it can be read"));
    }
    // Offers one demo radar on the first start. A file that exists is respected even if it holds
    // no radar or could not be read.
    if (context.options().demo && !QFile::exists(settingsPath(context)))
        m_store.add(RadarKeys::HandlerDemo);
    // Each new start puts the single shot off again, so a burst of edits ends in one save, half a
    // second after the last.
    m_saveTimer.setSingleShot(true);
    connect(&m_saveTimer, &support::Timer::timeout, this, [this] { save(); });
    listen();
}

void RadarModule::listen()
{
    on<RadarSettingMsg>(Events::RadarSetSetting, [this](const RadarSettingMsg &edit) { setSetting(edit); });
    // The same event also arrives as nested pairs of radar, key and value; both forms end in
    // setSetting.
    on<RadarSettingPair>(Events::RadarSetSetting, [this](const RadarSettingPair &edit) {
        setSetting({edit.first, edit.second.first, edit.second.second});
    });
    // A refused addition or removal changes nothing, so no list is announced.
    on<int>(Events::RadarAdd, [this](int type) {
        if (m_store.add(type))
            announceList();
    });
    on<int>(Events::RadarDelete, [this](int id) {
        if (m_store.remove(id))
            announceList();
    });
    on<std::tuple<int, bool>>(Events::RadarRecordStart, [this](const std::tuple<int, bool> &request) {
        const auto [radarId, isCompressed] = request;
        if (RadarScanner *scanner = scannerOf(radarId))
            scanner->startRecording(QDir(context().home().dataDir()).filePath(kRadarRecordsFolder), isCompressed);
    });
    // The payload is ignored: whichever recording is running stops.
    on(Events::RadarRecordStop, [this](const std::any &) {
        if (m_scanner)
            m_scanner->stopRecording();
    });
}

void RadarModule::onScenesReady()
{
    // The settings go out before the scanner starts, because the scanner reports on its radar as
    // soon as it is constructed.
    post(Events::RadarSettingsLoaded, m_store.settingsMap());
    startScanner();
}

/// The radars' file counts among the settings that the operator is told cannot be saved.
void RadarModule::save()
{
    const support::WriteResult written = m_store.save();
    const QString path = settingsPath(context());
    // Sent after every save, whether it worked or not. The full path inside the error text is cut
    // to the file name; the path travels separately.
    post(Events::StoreWrites,
         StoreWrites{DataStore::Settings,
                     QString(written.error).replace(path, QFileInfo(path).fileName()).toStdString(),
                     path.toStdString()});
}

void RadarModule::stop()
{
    // Ends the scanner, and with it a recording. An edit from the last half second is still
    // waiting for the timer, so it is written now or it would be lost.
    m_scanner.reset();
    if (m_saveTimer.isActive())
        save();
    m_saveTimer.stop();
}

void RadarModule::setSetting(const RadarSettingMsg &edit)
{
    if (edit.radarId != RadarKeys::kModuleEntry) {
        // One edit can change several values of a radar, such as a range and what follows from it,
        // so each change is announced.
        for (const RadarSettingMsg &news : m_store.apply(edit))
            post(Events::RadarSettingChanged, news);
    } else if (edit.key == RadarKeys::RadarCurrentId) {
        switchTo(edit.value.toInt());
    } else if (edit.key == RadarKeys::OverlayOn) {
        // Noted before the change, so that switchTo can bring back the state from before the
        // latest edit.
        m_wasOverlayOn = m_store.isOverlayOn();
        m_store.setOverlayOn(edit.value.toBool());
    }
    settingsChanged();
}

void RadarModule::switchTo(int radarId)
{
    // The module answers a map by choosing the current radar again, overlay and all. That is not the operator's wish.
    if (radarId == m_store.currentId())
        return m_store.setOverlayOn(m_wasOverlayOn);
    // A radar that cannot be made current leaves the scanner and the list as they were.
    if (!m_store.setCurrent(radarId))
        return;
    post(Events::RadarSettingChanged, RadarSettingMsg{RadarKeys::kModuleEntry, RadarKeys::RadarCurrentId, radarId});
    startScanner();
    announceList();
}

void RadarModule::startScanner()
{
    // The old scanner clears its picture and tracks as it goes, which has to happen even if no new
    // one follows. Without a current radar or an engine there is none.
    m_scanner.reset();
    const auto engine = context().find<ChartEngine>();
    if (const RadarValues *current = m_store.radar(m_store.currentId()); current && engine)
        m_scanner.emplace(*this, engine->manager(), m_store.currentId(), *current);
}

void RadarModule::settingsChanged()
{
    m_saveTimer.start(kSaveDelayMs);
    // The scanner keeps its own copy of the settings, so it must be handed each change.
    if (m_scanner)
        m_scanner->configure(m_store.currentId(), *m_store.radar(m_store.currentId()));
}

void RadarModule::announceList()
{
    settingsChanged();
    // The first call of a burst queues the announcement; the others find the flag set and rely on
    // it.
    if (std::exchange(m_isAnnouncementDue, true))
        return;
    // After the edits that are already on their way: the module would answer an outdated map by undoing them.
    const auto announce = [this] {
        // Cleared before the map goes out, so that a change made in response queues another
        // announcement.
        m_isAnnouncementDue = false;
        post(Events::RadarSettingsChanged, m_store.settingsMap());
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

RadarScanner *RadarModule::scannerOf(int radarIndex)
{
    // kCurrentRadar stands for whichever radar is current. Any other number must match it, as no
    // other radar is running.
    return m_scanner && (radarIndex == kCurrentRadar || radarIndex == m_store.currentId()) ? &*m_scanner : nullptr;
}

void RadarModule::acquireTrackerTarget(int radarIndex, const ClickedPosInfo &position)
{
    // Moves the call to the thread of this object. The position is captured by copy because the
    // reference may not outlive the call, and the scanner is looked up there since it may have
    // been replaced meanwhile.
    QMetaObject::invokeMethod(this, [=, this] {
        if (RadarScanner *scanner = scannerOf(radarIndex))
            scanner->acquire(position);
    });
}

void RadarModule::cancelTrackerTarget(int radarIndex, const ClickedPosInfo &position)
{
    QMetaObject::invokeMethod(this, [=, this] {
        if (RadarScanner *scanner = scannerOf(radarIndex))
            scanner->cancel(position);
    });
}

} // namespace host::radar
