#include "settings/SettingsStore.h"

#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"
#include "platform/support/StoredFile.h"
#include "settings/ReadableMembers.h"

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cmath>
#include <filesystem>
#include <optional>

namespace qorvanta::ecs::settings {

struct SettingsStore::PendingSave {
    std::mutex mutex;
    QString path;
    /// Taken by the write when it begins.
    std::optional<QVariantMap> values;
    bool makesFolder = false;
};

namespace {

/// Anything but a JSON object has no members. A file that a power cut padded with zeros still reads.
QJsonObject membersOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(QByteArray(json.constData())).object();
}

/// What is wrong with a settings file's text; empty when it is one JSON object. Only what lies before the first zero
/// byte counts: a power cut may have left some after the text.
QString damageOf(const QByteArray &content)
{
    const QByteArray text(content.constData());
    if (text.trimmed().isEmpty())
        return QStringLiteral("it is empty");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull())
        return QStringLiteral("%1 at byte %2 of %3")
            .arg(error.errorString())
            .arg(std::min(error.offset, text.size()))
            .arg(text.size());
    return document.isObject() ? QString() : QStringLiteral("it holds no JSON object");
}

/// Arrays and objects arrive from QML as script values, which neither JSON nor another thread can read.
QVariant plainValue(const QVariant &value)
{
    return value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

/// A page that shows a value in another unit may round it past a bound by a hair.
bool isWithin(double number, double min, double max)
{
    constexpr double kSlack = 1e-4;
    return number >= min - kSlack * std::max(1.0, std::abs(min)) &&
           number <= max + kSlack * std::max(1.0, std::abs(max));
}

std::optional<double> numberOf(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    default: return std::nullopt;
    }
}

std::optional<double> numberInText(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toString().trimmed().toDouble(&isNumber);
    return value.userType() == QMetaType::QString && isNumber ? std::optional(number) : std::nullopt;
}

using Type = SettingsStore::Rule::Type;

/// Past this a double no longer tells neighbouring whole numbers apart.
constexpr double kLargestWhole = 9007199254740992.0;

/// A whole number exactly as the file gave it; nothing for a fraction, or a double too large to be sure of its digits.
std::optional<QString> wholeNumberText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short: return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort: return QString::number(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::abs(number) < kLargestWhole && std::trunc(number) == number)
            return QString::number(qint64(number));
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

/// A value of another type that reads as one of `type` without doubt, in that type; any other value as it is. A file
/// written by hand or by another program may give an MMSI as a number, or a speed or a switch as a text.
QVariant asType(Type type, const QVariant &value)
{
    const std::optional<double> number = numberOf(value);
    const QString text = value.userType() == QMetaType::QString ? value.toString().trimmed().toLower() : QString();
    switch (type) {
    case Type::Flag:
        if (number && (*number == 0 || *number == 1))
            return *number == 1;
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            return text == QLatin1String("true");
        return value;
    case Type::Number: {
        const std::optional<double> inText = numberInText(value);
        return inText ? QVariant(*inText) : value;
    }
    case Type::Text:
    case Type::Name: {
        const std::optional<QString> whole = wholeNumberText(value);
        return whole ? QVariant(*whole) : value;
    }
    default: return value;
    }
}

/// Whether nothing lies at the path, as far as can be told: a folder that may not be searched hides what it holds. A
/// link to what is not there, such as a file or a settings folder on a medium that is not mounted yet, is there: it is
/// kept, and never replaced by a file of defaults.
bool isMissing(const QString &path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error);
    return status.type() == std::filesystem::file_type::not_found && !support::liesBehindALinkToNothing(path);
}

/// A thousand times the largest store's file. A backup brings these files from a medium, and every start reads them on
/// the GUI thread: one of hundreds of megabytes took gigabytes of memory to parse.
constexpr qint64 kLargestFileBytes = 1 << 20;

/// For the log: the value as JSON, cut short.
QString shown(const QVariant &value)
{
    constexpr int kLongest = 60;
    const QByteArray json = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2)).left(kLongest);
}

} // namespace

bool SettingsStore::Rule::admits(const QVariant &value) const
{
    const auto isNumber = [this](std::optional<double> number) {
        return number && std::isfinite(*number) && isWithin(*number, min, max) &&
               (!whole || std::floor(*number) == *number);
    };
    switch (type) {
    case Type::Any: return true;
    case Type::Flag: {
        // Some writers give a switch as 0 or 1, which reads as it means.
        const std::optional<double> number = numberOf(value);
        return value.userType() == QMetaType::Bool || (number && (*number == 0 || *number == 1));
    }
    case Type::Number: return isNumber(numberOf(value));
    case Type::NumberOrText: return isNumber(numberOf(value)) || isNumber(numberInText(value));
    case Type::Text: return value.userType() == QMetaType::QString && value.toString().size() <= max;
    case Type::Name:
        return value.userType() == QMetaType::QString && value.toString().size() <= max &&
               support::isPlainFileName(value.toString());
    case Type::Identifier: {
        const std::optional<double> number = numberOf(value);
        return value.userType() == QMetaType::QString || (number && std::floor(*number) == *number);
    }
    case Type::List: return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
    case Type::Map:
        return value.userType() == QMetaType::QVariantMap ||
               (value.userType() == QMetaType::QVariantList && value.toList().isEmpty());
    }
    return false;
}

std::optional<QVariant> SettingsStore::Rule::read(const QVariant &value) const
{
    QVariant converted = asType(type, value);
    return admits(converted) ? std::optional(std::move(converted)) : std::nullopt;
}

SettingsStore::SettingsStore(const Description &description, QMetaEnum keys, const QString &configDir, QObject *parent)
    : QObject(parent), m_description(description), m_keys(keys), m_filePath(configDir + description.fileName)
{}

bool SettingsStore::loadSettings()
{
    // The file is to be read as the last save left it.
    finishSaves();
    // A file that cannot be read (no permission, a failing disk, a folder in its place) may hold all that the operator
    // has set. The store runs on the defaults and never writes over it, so that the next load reads it once it can.
    const bool isNew = isMissing(m_filePath);
    const bool created = isNew && createFromDefaults();
    support::StoredFile file;
    if (!isNew || created)
        file = support::StoredFile::read(m_filePath, kLargestFileBytes);
    const std::optional<QByteArray> content =
        (isNew && !created) || file.isUnreadable() ? std::nullopt : std::optional(std::move(file.content));
    m_fileProblem = content ? FileProblem::None : isNew && !created ? FileProblem::NotCreated : FileProblem::Unreadable;
    m_fileError = file.error;
    m_keptPath.clear();
    if (m_fileProblem == FileProblem::Unreadable) {
        ECS_ERROR << m_filePath << ": " << file.error;
        ECS_ERROR << m_description.texts.cannotOpenToLoad << ": " << m_filePath;
    }
    // A file cut short or damaged is kept whole beside the new one, and what it still holds whole stays in use. Where
    // no copy can be kept, it is kept as it is and never written over.
    const QString damage = content ? damageOf(*content) : QString();
    if (!damage.isEmpty())
        keepDamaged(*content, damage);
    else
        endPendingCopy();

    const QJsonObject members = !content           ? QJsonObject()
                                : damage.isEmpty() ? membersOf(*content)
                                                   : readableMembersOf(QByteArray(content->constData()));
    {
        // What is loaded now is what the file holds, temporary or not.
        const std::lock_guard lock(m_mutex);
        m_replaced.clear();
    }
    const int keyCount = m_keys.keyCount() - 1; // the last enumerator is LENGTH
    m_loading = true;
    for (int id = 0; id < keyCount; ++id) {
        const QJsonValue member = members.value(keyName(id));
        const bool isAbsent = member.isUndefined() || member.isNull();
        if (isAbsent && isOptional(id))
            continue;
        const std::optional<QVariant> value = isAbsent ? std::nullopt : readMember(id, member.toVariant());
        if (value)
            take(id, *value);
        else
            restore(id);
    }
    m_loading = false;
    m_loaded = true;

    // A folder that is missing now is left so, as the load says: a later save makes it, once there may be room.
    if (std::exchange(m_savePending, false) || !m_restoredKeys.isEmpty() || m_fileProblem == FileProblem::Damaged)
        save(false);
    return m_fileProblem == FileProblem::None || m_fileProblem == FileProblem::Damaged;
}

void SettingsStore::keepDamaged(const QByteArray &content, const QString &damage)
{
    QString error;
    m_keptPath = support::keepDamaged(m_filePath, content, error);
    m_fileProblem = m_keptPath.isEmpty() ? FileProblem::Unreadable : FileProblem::Damaged;
    m_fileError = m_keptPath.isEmpty()
                      ? QStringLiteral("it is damaged, %1, and no copy of it can be kept: %2").arg(damage, error)
                      : damage;
    // Each try while the disk has no room would say the same again.
    if (!m_keptPath.isEmpty() || m_pendingCopy.isEmpty())
        ECS_ERROR << m_filePath << " is damaged, " << damage << ": "
                  << (m_keptPath.isEmpty() ? "kept as it is, " + error : "kept whole as " + m_keptPath);
    if (!m_keptPath.isEmpty()) {
        endPendingCopy();
        return;
    }
    // A disk without room keeps the copy from being made: it is made once the disk has room, and the file then takes
    // what is in use, as at a start with room.
    endPendingCopy();
    m_pendingCopy = m_filePath + QStringLiteral(" (its damaged copy)");
    m_pendingContent = content;
    m_pendingDamage = damage;
    reportWrite(DataStore::Settings, m_pendingCopy, support::WriteResult{error},
                [store = QPointer<SettingsStore>(this), source = m_pendingCopy] {
                    if (store && store->m_pendingCopy == source)
                        store->copyDamagedAgain();
                });
}

void SettingsStore::copyDamagedAgain()
{
    // One that the operator has put back meanwhile, or another that was loaded, is read as it is.
    if (m_pendingCopy != m_filePath + QStringLiteral(" (its damaged copy)") ||
        m_fileProblem != FileProblem::Unreadable ||
        support::StoredFile::read(m_filePath, kLargestFileBytes).content != m_pendingContent) {
        endPendingCopy();
        return;
    }
    keepDamaged(QByteArray(m_pendingContent), QString(m_pendingDamage));
    if (m_fileProblem != FileProblem::Damaged)
        return;
    emit damagedFileKept();
    saveSettings();
}

void SettingsStore::endPendingCopy()
{
    if (m_pendingCopy.isEmpty())
        return;
    m_pendingContent.clear();
    m_pendingDamage.clear();
    reportWrite(DataStore::Settings, std::exchange(m_pendingCopy, {}), support::WriteResult{});
}

bool SettingsStore::createFromDefaults()
{
    const LogTexts &texts = m_description.texts;
    const bool reported = m_description.reportsCreation;
    if (reported)
        ECS_INFO << texts.notFound << m_description.defaultsPath << " to:" << m_filePath;
    else
        ECS_TRACE << texts.notFound;

    ECS_REQUIRE(support::copyFile(m_description.defaultsPath, m_filePath), texts.cannotCreate, return false);

    if (reported)
        ECS_INFO << texts.created;
    else
        ECS_TRACE << texts.created;
    return true;
}

void SettingsStore::take(int id, const QVariant &value)
{
    if (m_loaded) {
        const QVariant held = read(id);
        if (held.isValid() && held == value)
            return;
    }
    announce(id, write(id, value));
}

void SettingsStore::restore(int id)
{
    const QString key = keyName(id);
    ECS_TRACE << "setting is null or not existing: " << key;

    if (QVariant value; readThisSettingFromDefault(key, value)) {
        m_restoredKeys.append(key);
        {
            const std::lock_guard lock(m_mutex);
            m_values.insert(key, value);
        }
        announce(id, value);
        return;
    }
    ECS_ERROR << "default setting error: " << key;
    std::unique_lock lock(m_mutex);
    const QVariant held = m_values.value(key);
    lock.unlock();
    announce(id, held);
}

void SettingsStore::saveSettings()
{
    // A store that saves on a timer, as the common data does, learns so that the disk has room again without waiting
    // for another to write.
    if (!m_pendingCopy.isEmpty())
        copyDamagedAgain();
    else
        save(true);
}

void SettingsStore::save(bool makesFolder)
{
    // A slot that saves in the middle of a load would write a half-filled map.
    if (m_loading) {
        m_savePending = true;
        return;
    }
    if (!m_loaded && !m_description.savesBeforeLoad)
        return;
    if (m_fileProblem == FileProblem::Unreadable)
        return;

    std::unique_lock lock(m_mutex);
    QVariantMap values = m_values;
    for (const auto &[key, replaced] : m_replaced) {
        if (replaced)
            values.insert(key, *replaced);
        else
            values.remove(key);
    }
    lock.unlock();

    // A save that waits still can take these values in place of its own, which they follow.
    if (m_pendingSave) {
        const std::scoped_lock pendingLock(m_pendingSave->mutex);
        if (m_pendingSave->values && m_pendingSave->path == m_filePath) {
            m_pendingSave->values = std::move(values);
            m_pendingSave->makesFolder = m_pendingSave->makesFolder || makesFolder;
            return;
        }
    }
    auto pending = std::make_shared<PendingSave>();
    pending->path = m_filePath;
    pending->values = std::move(values);
    pending->makesFolder = makesFolder;
    m_pendingSave = pending;
    m_writes.post(
        [pending] {
            std::optional<QVariantMap> values;
            bool makesFolder = false;
            {
                const std::scoped_lock lock(pending->mutex);
                values = std::exchange(pending->values, std::nullopt);
                makesFolder = pending->makesFolder;
            }
            // A disk without room may have kept the folder from being made at the start.
            const QString folder = QFileInfo(pending->path).path();
            if (makesFolder && !QFileInfo::exists(folder))
                QDir().mkpath(folder);
            return support::writeStoredFile(pending->path, QJsonDocument::fromVariant(*values).toJson());
        },
        [this, path = m_filePath](const support::WriteResult &written) { reportSave(path, written); });
}

void SettingsStore::reportSave(const QString &path, const support::WriteResult &written)
{
    const LogTexts &texts = m_description.texts;
    // Saved again as soon as the disk has room, so that the file does not keep what it held before.
    reportWrite(DataStore::Settings, path, written, [store = QPointer<SettingsStore>(this)] {
        if (store)
            store->saveSettings();
    });
    if (written) {
        // One that could not be made at the start is made now, as a start would have made it.
        if (m_fileProblem == FileProblem::NotCreated) {
            m_fileProblem = FileProblem::None;
            emit fileCreated();
        }
        if (texts.saved)
            ECS_TRACE << texts.saved;
        return;
    }
    const bool couldOpen = QFileInfo(QFileInfo(path).path()).isWritable();
    ECS_ERROR << (couldOpen ? texts.saveFailed : texts.cannotOpenToSave);
}

void SettingsStore::finishSaves()
{
    m_writes.finish();
}

bool SettingsStore::readThisSettingFromDefault(const QString &key, QVariant &value) const
{
    const std::optional<QByteArray> defaults = support::readFile(m_description.defaultsPath);
    ECS_REQUIRE(defaults, m_description.texts.cannotOpenDefaults, return false);

    const QJsonValue member = membersOf(*defaults).value(key);
    if (member.isUndefined())
        return false;
    value = member.isNull() ? QVariant() : member.toVariant();
    return true;
}

QStringList SettingsStore::getRestoredSettings() const
{
    return m_restoredKeys;
}

bool SettingsStore::setConfigDirPath(const QString &dir)
{
    if (!QDir(dir).exists()) {
        ECS_ERROR << "no such settings dir: " << dir;
        return false;
    }
    m_filePath = dir + '/' + m_description.fileName;
    ECS_DEBUG << m_description.texts.currentPath << m_filePath;
    return true;
}

QVariant SettingsStore::read(int id) const
{
    const QString key = keyName(id);
    if (key.isEmpty())
        return {};
    const std::lock_guard lock(m_mutex);
    return m_description.readInserts ? m_values[key] : m_values.value(key);
}

QVariant SettingsStore::write(int id, const QVariant &value)
{
    const QVariant plain = plainValue(value);
    const QString key = keyName(id);
    if (key.isEmpty())
        return plain;
    if (!admits(id, plain))
        return read(id);
    const std::lock_guard lock(m_mutex);
    m_values.insert(key, plain);
    return plain;
}

std::optional<QVariant> SettingsStore::readMember(int id, const QVariant &value) const
{
    const auto &rules = m_description.rules;
    if (id < 0 || std::size_t(id) >= rules.size())
        return value;
    std::optional<QVariant> held = rules[id].read(value);
    if (!held)
        ECS_ERROR << "setting out of range: " << keyName(id) << " = " << shown(value);
    return held;
}

bool SettingsStore::admits(int id, const QVariant &value) const
{
    const auto &rules = m_description.rules;
    if (id < 0 || std::size_t(id) >= rules.size() || rules[id].admits(value))
        return true;
    ECS_ERROR << "setting out of range: " << keyName(id) << " = " << shown(value);
    return false;
}

void SettingsStore::change(int id, const QVariant &value, bool save)
{
    // A refused value changes nothing: a value held for the time being stays so, and the file stays as it is.
    if (!keyName(id).isEmpty() && !admits(id, plainValue(value))) {
        announce(id, read(id));
        return;
    }
    if (save)
        makeLasting(id);
    announce(id, write(id, value));
    if (save)
        saveSettings();
}

void SettingsStore::setTemporarily(int id, const QVariant &value)
{
    if (const QString key = keyName(id); !key.isEmpty()) {
        const std::lock_guard lock(m_mutex);
        if (!m_replaced.contains(key)) {
            const auto held = m_values.constFind(key);
            m_replaced.emplace(key, held == m_values.cend() ? std::nullopt : std::optional(*held));
        }
    }
    announce(id, write(id, value));
}

void SettingsStore::makeLasting(int id)
{
    const std::lock_guard lock(m_mutex);
    m_replaced.erase(keyName(id));
}

void SettingsStore::announce(int, const QVariant &) {}

bool SettingsStore::isOptional(int) const
{
    return false;
}

/// Empty for an id that is no setting.
QString SettingsStore::keyName(int id) const
{
    return id >= 0 && id < m_keys.keyCount() - 1 ? QString::fromLatin1(m_keys.key(id)) : QString();
}

} // namespace qorvanta::ecs::settings
