#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace account::ui::personal {

struct PersonalPreferences;

/// One row of the My page's menu: the route it opens, its title (a PersonalTexts getter) and its
/// icon (a shipped icon's style and name).
struct MyEntry {
    std::string_view route;
    QString (*title)();
    std::string_view icon;
};

/// A titled group of rows, shown as one card.
struct MyGroup {
    QString (*title)();
    std::span<const MyEntry> entries;
};

/// The menu, always the same eight rows in three groups whatever the player, the sign-in or the
/// records.
[[nodiscard]] std::span<const MyGroup> myMenu();

/// What the header card reads.
struct MyHeaderInput {
    const PersonalPreferences& preferences;
    /// No account is signed in (GameAccess.guest).
    bool guest = false;
    /// A record refresh runs.
    bool busy = false;
    /// The latest refresh failed (AppData.error).
    bool failed = false;
    /// Some snapshot is stored.
    bool hasSnapshots = false;
    bool reduced = false;
    /// The room is in the foreground: its window shown and not minimised.
    bool resumed = false;
};

/// The header card: who uses the app, whose records are queried, whether they are current.
struct MyHeader {
    /// "游客" for the guest, else the stored profile name as it is.
    std::string name;
    /// "演示模式", "未配置 V-ARCHIVE 查分" or the queried nickname.
    std::string status;
    /// Under the row while the latest refresh failed.
    std::optional<std::string> errorNote;
    bool refreshEnabled = true;
    /// "刷新中" or "刷新成绩".
    std::string refreshDescription;
    /// The refresh icon turns: busy, without reduced motion, in the foreground.
    bool spinning = false;
    /// The stored QQ number, whose avatar the card shows.
    std::string qq;

    friend bool operator==(const MyHeader&, const MyHeader&) = default;
};

[[nodiscard]] MyHeader myHeader(const MyHeaderInput& input);

/// The My page's seven items: the header card (whose key is empty: it has none of its own), then
/// for each group its heading ("menu-group:" + title) and its card ("menu:" + title).
[[nodiscard]] QList<design::KeyedItem> myItems(const MyHeader& header);

} // namespace account::ui::personal
