#include "settings/SettingsStore.h"

#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cmath>
#include <optional>

namespace qorvanta::ecs::settings {

namespace {

/// Anything but a JSON object has no members. A file that a power cut padded with zeros still reads.
QJsonObject membersOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(QByteArray(json.constData())).object();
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

SettingsStore::SettingsStore(const Description &description, QMetaEnum keys, const QString &configDir, QObject *parent)
    : QObject(parent), m_description(description), m_keys(keys), m_filePath(configDir + description.fileName)
{}

bool SettingsStore::loadSettings()
{
    if (!QFile::exists(m_filePath) && !createFromDefaults())
        return false;
    // A file that cannot be read, or a folder in its place, is as good as a damaged one: the defaults hold.
    const std::optional<QByteArray> content = support::readFile(m_filePath);
    if (!content)
        ECS_ERROR << m_description.texts.cannotOpenToLoad << ": " << m_filePath;

    const QJsonObject members = content ? membersOf(*content) : QJsonObject();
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
        const QVariant value = member.toVariant();
        if (isAbsent || !admits(id, value))
            restore(id);
        else
            take(id, value);
    }
    m_loading = false;
    m_loaded = true;

    if (std::exchange(m_savePending, false) || !m_restoredKeys.isEmpty())
        saveSettings();
    return true;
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
    // A slot that saves in the middle of a load would write a half-filled map.
    if (m_loading) {
        m_savePending = true;
        return;
    }
    if (!m_loaded && !m_description.savesBeforeLoad)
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

    const LogTexts &texts = m_description.texts;
    const support::WriteResult written = support::writeFile(m_filePath, QJsonDocument::fromVariant(values).toJson());
    // Saved again as soon as the disk has room, so that the file does not keep what it held before.
    reportWrite(DataStore::Settings, m_filePath, written, [store = QPointer<SettingsStore>(this)] {
        if (store)
            store->saveSettings();
    });
    if (written) {
        if (texts.saved)
            ECS_TRACE << texts.saved;
        return;
    }
    const bool couldOpen = QFileInfo(QFileInfo(m_filePath).path()).isWritable();
    ECS_ERROR << (couldOpen ? texts.saveFailed : texts.cannotOpenToSave);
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
