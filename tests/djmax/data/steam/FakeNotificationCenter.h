#pragma once

#include "djmax/data/steam/NotificationCenter.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace djmax::test {

/// A notification center in memory: it answers at once with the settings and the permission the
/// test gives it, and keeps what the app asked of it.
class FakeNotificationCenter final : public NotificationCenter {
public:
    void settings(std::function<void(std::optional<NotificationSettings>)> answer) override
    {
        std::optional<NotificationSettings> current;
        {
            std::lock_guard lock(mutex_);
            ++settingsAsked;
            current = answers;
        }
        answer(current);
    }

    void requestAuthorization(std::function<void(bool granted)> answer) override
    {
        bool granted = false;
        {
            std::lock_guard lock(mutex_);
            ++permissionAsked;
            granted = grants;
            if (grants) {
                answers = NotificationSettings { AuthorizationStatus::Authorized };
            }
        }
        answer(granted);
    }

    void removePending(const std::vector<std::string>& identifiers) override
    {
        std::lock_guard lock(mutex_);
        for (const std::string& id : identifiers) {
            pending.erase(id);
        }
    }

    void removeDelivered(const std::vector<std::string>& identifiers) override
    {
        std::lock_guard lock(mutex_);
        removedDelivered.insert(removedDelivered.end(), identifiers.begin(), identifiers.end());
    }

    void add(const NotificationRequest& request) override
    {
        std::lock_guard lock(mutex_);
        pending.insert_or_assign(request.identifier, request);
        added.push_back(request);
    }

    void setDelegate(std::shared_ptr<NotificationDelegate> given) override { delegate = std::move(given); }

    /// What `settings` answers; none is a service that does not answer.
    std::optional<NotificationSettings> answers = NotificationSettings { AuthorizationStatus::Authorized };
    /// What a permission request answers.
    bool grants = false;

    int settingsAsked = 0;
    int permissionAsked = 0;
    std::map<std::string, NotificationRequest> pending;
    std::vector<NotificationRequest> added;
    std::vector<std::string> removedDelivered;
    std::shared_ptr<NotificationDelegate> delegate;

private:
    std::mutex mutex_;
};

} // namespace djmax::test
