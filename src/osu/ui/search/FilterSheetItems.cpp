#include "osu/ui/search/FilterSheetItems.h"

#include "osu/ui/search/OsuSearchTexts.h"
#include "osu/ui/search/SearchTexts.h"

#include "ui/design/TextLimit.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <string>

namespace osu::ui {

using osu::online::OsuSearchFilters;

namespace {

[[nodiscard]] QString filterText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

template <class Option> [[nodiscard]] QVariantList optionList(std::span<const Option> options)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(options.size()));
    for (const Option& option : options) {
        QString value;
        if constexpr (std::is_same_v<Option, osu::online::NumberOption>) {
            value = QString::number(option.first);
        } else {
            value = filterText(option.first);
        }
        list.append(
            QVariantMap { { QStringLiteral("value"), value }, { QStringLiteral("label"), filterText(option.second) } });
    }
    return list;
}

[[nodiscard]] design::KeyedItem choice(const QString& field, const QString& label, const QString& value,
    const std::string& caption, const QVariantList& options)
{
    return { QStringLiteral("osu-filter:") + field, QStringLiteral("choice"),
        QVariantMap { { QStringLiteral("field"), field }, { QStringLiteral("label"), label },
            { QStringLiteral("caption"), filterText(caption) }, { QStringLiteral("value"), value },
            { QStringLiteral("options"), options } } };
}

[[nodiscard]] QVariantMap bound(const QString& field, const QString& label, const std::string& value)
{
    return { { QStringLiteral("field"), field }, { QStringLiteral("label"), label },
        { QStringLiteral("text"), filterText(value) } };
}

[[nodiscard]] design::KeyedItem range(
    const QString& name, const QString& label, const std::string& lower, const std::string& upper)
{
    return {
        QStringLiteral("osu-filter:") + name, QStringLiteral("range"),
        QVariantMap {
            { QStringLiteral("lower"), bound(name + QStringLiteral("Min"), OsuSearchTexts::lowerBound(label), lower) },
            { QStringLiteral("upper"), bound(name + QStringLiteral("Max"), OsuSearchTexts::upperBound(label), upper) } }
    };
}

/// The decimal id of an option, none unless it is a whole number the list offers.
[[nodiscard]] std::optional<std::int32_t> offeredId(
    const QString& value, std::span<const osu::online::NumberOption> options)
{
    bool number = false;
    const int id = value.toInt(&number);
    if (!number || std::none_of(options.begin(), options.end(), [id](const osu::online::NumberOption& o) {
            return o.first == id;
        })) {
        return std::nullopt;
    }
    return id;
}

} // namespace

QList<design::KeyedItem> filterSheetItems(const OsuSearchFilters& filters)
{
    static const QVariantList statuses = optionList(osu::online::searchStatusOptions());
    static const QVariantList sorts = optionList(osu::online::searchSortOptions());
    static const QVariantList genres = optionList(osu::online::searchGenreOptions());
    static const QVariantList languages = optionList(osu::online::searchLanguageOptions());
    const std::int32_t genre = filters.genre.value_or(0);
    const std::int32_t language = filters.language.value_or(0);
    const QString status = OsuSearchTexts::status();
    const QString sort = OsuSearchTexts::sort();
    const QString genreLabel = OsuSearchTexts::genre();
    const QString languageLabel = OsuSearchTexts::language();
    return {
        choice(QStringLiteral("status"), status, filterText(filters.status),
            choiceCaption(status.toStdString(), filters.status, osu::online::searchStatusOptions()), statuses),
        choice(QStringLiteral("sort"), sort, filterText(filters.sort),
            choiceCaption(sort.toStdString(), filters.sort, osu::online::searchSortOptions()), sorts),
        range(QStringLiteral("stars"), OsuSearchTexts::stars(), filters.starsMin, filters.starsMax),
        range(QStringLiteral("bpm"), OsuSearchTexts::bpm(), filters.bpmMin, filters.bpmMax),
        range(QStringLiteral("length"), OsuSearchTexts::lengthSeconds(), filters.lengthMin, filters.lengthMax),
        choice(QStringLiteral("genre"), genreLabel, QString::number(genre),
            choiceCaption(genreLabel.toStdString(), genre, osu::online::searchGenreOptions()), genres),
        choice(QStringLiteral("language"), languageLabel, QString::number(language),
            choiceCaption(languageLabel.toStdString(), language, osu::online::searchLanguageOptions()), languages),
    };
}

std::optional<OsuSearchFilters> withChoice(OsuSearchFilters filters, const QString& field, const QString& value)
{
    const auto offered = [&value](std::span<const osu::online::TextOption> options) {
        const std::string chosen = value.toStdString();
        return std::any_of(
            options.begin(), options.end(), [&chosen](const osu::online::TextOption& o) { return o.first == chosen; });
    };
    if (field == QLatin1String("status") || field == QLatin1String("sort")) {
        const bool status = field == QLatin1String("status");
        if (!offered(status ? osu::online::searchStatusOptions() : osu::online::searchSortOptions())) {
            return std::nullopt;
        }
        (status ? filters.status : filters.sort) = value.toStdString();
        return filters;
    }
    if (field == QLatin1String("genre") || field == QLatin1String("language")) {
        const bool genre = field == QLatin1String("genre");
        const std::optional<std::int32_t> id
            = offeredId(value, genre ? osu::online::searchGenreOptions() : osu::online::searchLanguageOptions());
        if (!id) {
            return std::nullopt;
        }
        (genre ? filters.genre : filters.language) = *id >= 1 ? id : std::nullopt;
        return filters;
    }
    return std::nullopt;
}

std::optional<OsuSearchFilters> withBound(OsuSearchFilters filters, const QString& field, const QString& value)
{
    std::string* target = nullptr;
    if (field == QLatin1String("starsMin")) {
        target = &filters.starsMin;
    } else if (field == QLatin1String("starsMax")) {
        target = &filters.starsMax;
    } else if (field == QLatin1String("bpmMin")) {
        target = &filters.bpmMin;
    } else if (field == QLatin1String("bpmMax")) {
        target = &filters.bpmMax;
    } else if (field == QLatin1String("lengthMin")) {
        target = &filters.lengthMin;
    } else if (field == QLatin1String("lengthMax")) {
        target = &filters.lengthMax;
    }
    if (target == nullptr) {
        return std::nullopt;
    }
    *target = design::limitUtf16(value, static_cast<qsizetype>(kBoundUnits)).toStdString();
    return filters;
}

} // namespace osu::ui
