#pragma once

#include "account/ServiceNotice.h"

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace account::ui {

/// What the archive's list page shows.
struct NoticeArchiveView {
    std::vector<ServiceNotice> items;
    bool loading = false;
    std::optional<std::string> error;
    std::optional<std::int32_t> nextOffset;
};

/// The summary to show: empty when it holds nothing but white space.
[[nodiscard]] QString shownSummary(const ServiceNotice& notice);

/// The list page, in order: the header ("公告", under the app's display name); "暂无公告" when there is nothing,
/// nothing loads and nothing failed; one row per notice keyed by its id (pinned mark, title, summary, date "yyyy-MM-dd"
/// in Shanghai time); the progress row while loading; the error with "重试"; and "加载更多" while a further page exists
/// and nothing loads. Kinds: "header", "empty", "notice", "loading", "error", "more".
[[nodiscard]] QList<design::KeyedItem> noticeListItems(const NoticeArchiveView& view);

/// The detail page of `notice`: the header ("公告详情") and one "detail" item with its title, date
/// ("yyyy-MM-dd HH:mm" in Shanghai time), summary and body.
[[nodiscard]] QList<design::KeyedItem> noticeDetailItems(const ServiceNotice& notice);

} // namespace account::ui
