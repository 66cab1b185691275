#include "ui/cards/CardNumbers.h"

#include "core/TextFormat.h"

#include <QDateTime>
#include <QTimeZone>

namespace cards {

namespace {

std::string groupDigits(std::string_view digits)
{
    std::string sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.remove_prefix(1);
    }
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return sign + grouped;
}

std::string dateIn(std::int64_t epochMillis, const QTimeZone& zone)
{
    return QDateTime::fromMSecsSinceEpoch(epochMillis, zone).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

} // namespace

std::string groupedNumber(std::int32_t decimals, double value)
{
    const std::string text = core::format("%." + std::to_string(decimals) + "f", { value });
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return groupDigits(text);
    }
    return groupDigits(std::string_view(text).substr(0, dot)) + text.substr(dot);
}

std::string groupedInteger(std::int64_t value)
{
    return groupDigits(std::to_string(value));
}

std::string cardDateText(std::int64_t epochMillis)
{
    return dateIn(epochMillis, QTimeZone::systemTimeZone());
}

std::string cardDateText(std::int64_t epochMillis, std::string_view zoneId)
{
    return dateIn(epochMillis, QTimeZone(QByteArray(zoneId.data(), static_cast<qsizetype>(zoneId.size()))));
}

} // namespace cards
