#include "djmax/ui/design/WidgetsQml.h"

#include "core/TextFormat.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/design/AchievementLook.h"
#include "djmax/ui/design/AssetPaths.h"
#include "djmax/ui/design/DomainValues.h"
#include "djmax/ui/design/EmptyIcon.h"
#include "djmax/ui/design/ModeImages.h"
#include "djmax/ui/design/QtColor.h"
#include "djmax/ui/design/RefreshMessageText.h"
#include "djmax/ui/design/SongLabels.h"
#include "ui/motion/GlassLook.h"
#include "ui/motion/SlidingTabsLayout.h"

#include <QRect>

namespace djmax::ui {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> optionalText(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

} // namespace

WidgetsQml::WidgetsQml(QObject* parent)
    : QObject(parent)
{
}

void WidgetsQml::setArchiveBaseUrl(const QString& url)
{
    if (url != archiveBaseUrl_) {
        archiveBaseUrl_ = url;
        Q_EMIT archiveBaseUrlChanged();
    }
}

QVariantList WidgetsQml::buttons() const
{
    QVariantList modes;
    for (const std::int32_t mode : BUTTONS) {
        modes.append(mode);
    }
    return modes;
}

QString WidgetsQml::emptyIcon(const QString& text) const
{
    return fromView(djmax::ui::emptyIcon(text.toStdString()));
}

QUrl WidgetsQml::drawable(const QString& name) const
{
    return AssetPaths::drawableUrl(name.toStdString());
}

QVariant WidgetsQml::songTitle(const QVariant& song, const QVariant& resources, const QString& titleLanguage) const
{
    const auto title
        = djmax::ui::songTitle(domainValue<Song>(song), resourceDataOf(resources), titleLanguage.toStdString());
    return title ? QVariant(QString::fromStdString(*title)) : QVariant();
}

QString WidgetsQml::jacketPlaceholder(
    const QVariant& song, const QVariant& resources, const QString& titleLanguage) const
{
    const auto title
        = djmax::ui::songTitle(domainValue<Song>(song), resourceDataOf(resources), titleLanguage.toStdString());
    return QString::fromStdString(djmax::ui::jacketPlaceholder(title));
}

QUrl WidgetsQml::jacketUrl(const QVariant& song, const QVariant& resources) const
{
    const Song* found = domainValue<Song>(song);
    if (found == nullptr) {
        return {};
    }
    const auto address = jacketAddress(*found, resourceDataOf(resources), archiveBaseUrl_.toStdString());
    return address ? QUrl(QString::fromStdString(*address)) : QUrl();
}

QUrl WidgetsQml::jacketSource(const QVariant& song, const QVariant& resources) const
{
    const QUrl address = jacketUrl(song, resources);
    if (address.isEmpty()) {
        return {};
    }
    // Encoded here rather than in QML: a url turned into a script string loses its own percent
    // escapes, and the provider must get back exactly the address the tone asks for.
    return QUrl(QStringLiteral("image://jackets/")
        + QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded))));
}

QString WidgetsQml::floorNote(const QVariant& floor) const
{
    const auto note = djmax::ui::floorNote(optionalText(floor));
    return note ? QString::fromStdString(*note) : QString();
}

QString WidgetsQml::refreshActionLabel(const QString& message) const
{
    return fromView(djmax::ui::refreshActionLabel(message.toStdString()));
}

QString WidgetsQml::refreshMessageText(const QString& message) const
{
    return fromView(djmax::ui::refreshMessageText(message.toStdString()));
}

int WidgetsQml::tabIndex(const QVariantList& options, const QVariant& selected) const
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i).toMap().value(QStringLiteral("value")) == selected) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool WidgetsQml::tabsHaveSubLabels(const QVariantList& options) const
{
    for (const QVariant& option : options) {
        const QVariant sub = option.toMap().value(QStringLiteral("sub"));
        if (sub.isValid() && !sub.isNull()) {
            return true;
        }
    }
    return false;
}

qreal WidgetsQml::tabSegmentWidth(qreal width, int count) const
{
    return motion::SlidingTabsLayout::segmentWidth(width, count);
}

qreal WidgetsQml::tabIndicatorX(qreal segmentWidth, qreal position) const
{
    return motion::SlidingTabsLayout::indicatorX(segmentWidth, position);
}

qreal WidgetsQml::tabCoverage(qreal position, int index) const
{
    return motion::SlidingTabsLayout::coverage(position, index);
}

QVariantMap WidgetsQml::achievement(const QString& kind, bool dark) const
{
    const AchievementLook& look = AchievementLook::of(kind.toStdString());
    return {
        { QStringLiteral("label"), fromView(look.label) },
        { QStringLiteral("bright"), toQColor(look.bright) },
        { QStringLiteral("tone"), toQColor(look.tone(dark)) },
        { QStringLiteral("image"), AssetPaths::drawableUrl(look.image) },
        { QStringLiteral("source"), QRect(look.sourceX, look.sourceY, look.sourceWidth, look.sourceHeight) },
    };
}

QUrl WidgetsQml::modeChip(int mode) const
{
    return AssetPaths::drawableUrl(ModeImages::chip(mode));
}

QUrl WidgetsQml::modeTitle(int mode, bool dark) const
{
    return AssetPaths::drawableUrl(ModeImages::title(mode, dark));
}

int WidgetsQml::modeEnterFrom(bool up, int fullWidth) const
{
    return ModeImages::enterFrom(up, fullWidth);
}

int WidgetsQml::modeExitTo(bool up, int fullWidth) const
{
    return ModeImages::exitTo(up, fullWidth);
}

QColor WidgetsQml::glassTint(bool dark, bool frost) const
{
    return toQColor(motion::GlassLook::tint(dark, frost));
}

qreal WidgetsQml::glassButtonPanelAlpha(bool frost) const
{
    return motion::GlassLook::buttonPanelAlpha(frost);
}

QString WidgetsQml::fixed2(double value) const
{
    return QString::fromStdString(core::format("%.2f", { value }));
}

} // namespace djmax::ui
