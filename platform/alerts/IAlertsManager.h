#pragma once

#include "platform/framework/IBaseInterface.h"

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace qorvanta::bam {

enum class AlertPriority { Caution, Warning, Alarm, EmergencyAlarm };

enum class AlertState { Normal, ResponsibilityTransferred, Acknowledged, Rectified, Silenced, Unacknowledged };

enum class AlertChangedReason {
    Raised,
    TextChanged,
    Escalated,
    Silenced,
    SilenceEnded,
    Acknowledged,
    Rectified,
    ResponsibilityTransferred,
    Removed,
};

/// Names an alert. Keys with the same name and id address the same alert.
class IAlertKey
{
public:
    virtual ~IAlertKey() = default;

    virtual int getId() const = 0;
    virtual std::string getName() const = 0;
};

using AlertKeyPtr = std::shared_ptr<IAlertKey>;

/// One alert of the manager; its getters always give the current state.
class IAlert
{
public:
    virtual ~IAlert() = default;

    virtual AlertKeyPtr getKey() const = 0;
    virtual AlertState getState() const = 0;
    virtual AlertPriority getPriority() const = 0;
    /// UTF-8.
    virtual std::string getTitle() const = 0;
    virtual std::wstring getMessage() const = 0;
    /// Seconds since the epoch.
    virtual std::int64_t getRaisedTime() const = 0;
    /// True while its condition holds, acknowledged or not.
    virtual bool isActive() const = 0;
    virtual bool isAcknowledged() const = 0;
    virtual bool isSilenced() const = 0;
    virtual bool isClosed() const = 0;
    virtual void setUserData(std::any data) = 0;
    virtual std::any getUserData() const = 0;
};

using AlertPtr = std::shared_ptr<IAlert>;

class IProperties
{
public:
    virtual ~IProperties() = default;

    virtual void setProperty(int id, std::any value) = 0;
    virtual std::any getProperty(int id) const = 0;
};

class IAlertFilter : public IProperties
{
public:
    /// The property of the manager's own filters that holds the AlertState to leave out.
    static constexpr int kExcludedState = 3;

    virtual bool isAllowed(const AlertPtr &alert) const = 0;
};

/// The payload of Events::AlertChanged.
struct AlertEventInfo {
    AlertChangedReason reason = AlertChangedReason::Raised;
    AlertPtr alert;
    /// The state that this change led to; the alert may have moved on by the time the event arrives.
    AlertState state = AlertState::Normal;
};

/// The bridge alert manager. Callable from any thread; a null key is harmless everywhere.
class IAlertsManager
{
public:
    virtual ~IAlertsManager() = default;

    virtual AlertKeyPtr createKey(const std::string &category, const std::string &name, int id) = 0;
    virtual std::shared_ptr<IAlertFilter> createFilter(int kind, int version) = 0;

    /// Raising an active alert again leaves one alert, with its time and acknowledgement.
    virtual bool raise(const AlertKeyPtr &key, AlertPriority priority, int flag, const std::wstring &title,
                       const std::wstring &text, const std::wstring &translatedText) = 0;
    /// As `raise`; after `delayMs` the alert turns into the one that `followUpKey` names.
    virtual bool raiseWithFollowUp(const AlertKeyPtr &key, AlertPriority priority, int flag, const std::wstring &title,
                                   const std::wstring &text, const std::wstring &translatedText, int followUpKind,
                                   std::int64_t delayMs, const AlertKeyPtr &followUpKey) = 0;
    /// The alert's condition is over.
    virtual void rectify(const AlertKeyPtr &key) = 0;
    virtual void remove(const AlertKeyPtr &key) = 0;
    virtual void acknowledge(const AlertKeyPtr &key) = 0;
    virtual void silenceAll() = 0;

    /// Most dangerous first; a null filter admits all.
    virtual std::deque<AlertPtr> getAlerts(const std::shared_ptr<IAlertFilter> &filter) const = 0;
    /// The first of `getAlerts`, or null, without the rest: it is asked at every change, however many alerts stand.
    virtual AlertPtr getMostDangerous(const std::shared_ptr<IAlertFilter> &filter) const = 0;
    /// Null when the alert is not raised, or rectified.
    virtual AlertPtr getAlert(const AlertKeyPtr &key) const = 0;
};

class IAlertManagerPlugin : public ISharedInterface
{
public:
    virtual std::weak_ptr<IAlertsManager> getAlertsManager() = 0;
    /// The two-letter IEC 61162 talker under which the module's alerts are reported.
    virtual void setTalker(const std::string &talker) = 0;
};

} // namespace qorvanta::bam
