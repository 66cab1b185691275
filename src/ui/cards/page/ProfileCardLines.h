#pragma once

#include "ui/cards/CardLayout.h"

#include <QString>

namespace cards {

class ProfileCardSession;

// What a share-card page shows of its export session beside the picture: decided here so every card
// page says the same.

/// The preview box's width over its height: the preview's own while there is one, else the layout's.
[[nodiscard]] double previewAspect(const ProfileCardSession& session, CardLayout layout);

/// Whether "分享" and "保存到图片文件夹" may be pressed: the page's own work (`loading`) and the session
/// are idle, the platform exports nothing, and the session holds the PNG of the card on screen.
[[nodiscard]] bool exportEnabled(const ProfileCardSession& session, bool loading);

/// The line under the buttons: the session's status while it renders, the PNG's size once there is
/// one ("2160 × 2880 像素 · PNG原图；…"), else nothing.
[[nodiscard]] QString sizeLine(const ProfileCardSession& session);

} // namespace cards
