#include "osu/ui/toolbox/OptionsItems.h"

#include "osu/ui/common/OsuNumbers.h"
#include "osu/ui/toolbox/OsuToolboxTexts.h"

#include <QVariantList>

#include <array>
#include <charconv>
#include <cmath>

namespace osu::ui {

namespace {

using engine::AnalysisOptions;

QString optionsText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QVariantMap chip(
    const QString& group, const QString& label, const QString& tagValue, bool selected, const QVariant& value)
{
    return {
        { QStringLiteral("label"), label },
        { QStringLiteral("tag"), QStringLiteral("osu-option:") + group + QLatin1Char(':') + tagValue },
        { QStringLiteral("selected"), selected },
        { QStringLiteral("group"), group },
        { QStringLiteral("value"), value },
    };
}

QVariantMap group(const QString& key, const QString& title, const QVariantList& chips)
{
    return { { QStringLiteral("key"), key }, { QStringLiteral("title"), title }, { QStringLiteral("chips"), chips } };
}

bool sameRate(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

QVariantList flagChips(const QString& name, const std::optional<std::string>& current,
    std::initializer_list<std::pair<const char*, QString>> flags)
{
    QVariantList chips { chip(
        name, OsuToolboxTexts::original(), QStringLiteral("none"), !current.has_value(), QString()) };
    for (const auto& [flag, label] : flags) {
        const QString value = QString::fromLatin1(flag);
        chips.append(chip(name, label, value, current && *current == flag, value));
    }
    return chips;
}

} // namespace

std::string optionsSummary(const AnalysisOptions& options)
{
    std::string summary = options.algorithm;
    summary += " · " + rateLabel(options.speedRate);
    if (options.odFlag) {
        summary += " · " + *options.odFlag;
    }
    if (options.cvtFlag) {
        summary += " · " + *options.cvtFlag;
    }
    summary += " · MSD " + options.etternaVersion;
    return summary;
}

std::string rateTagText(double rate)
{
    std::array<char, 32> buffer {};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate).ptr;
    std::string tag(buffer.data(), end);
    if (tag.find_first_of(".eEn") == std::string::npos) {
        tag += ".0";
    }
    return tag;
}

double sliderRate(float value)
{
    // Halves up on the single-precision hundredths: 1.125 reports 1.13, 1.2349 reports 1.23.
    const float hundredths = std::floor(value * 100.0F + 0.5F);
    return static_cast<double>(hundredths) / 100.0;
}

int rateRowStart(double rate)
{
    for (std::size_t i = 0; i < engine::kSpeedRates.size(); ++i) {
        if (sameRate(engine::kSpeedRates[i], rate)) {
            return i < 3 ? 0 : static_cast<int>(i) - 2;
        }
    }
    return 0;
}

QVariantMap optionsPayload(const AnalysisOptions& options, bool rerun)
{
    QVariantList algorithms;
    for (const std::string_view id : engine::kAnalysisAlgorithms) {
        algorithms.append(chip(
            QStringLiteral("algorithm"), optionsText(id), optionsText(id), options.algorithm == id, optionsText(id)));
    }
    QVariantList speeds;
    for (const auto& [rate, name] : engine::kRatePresets) {
        speeds.append(chip(QStringLiteral("speed"), optionsText(name) + QLatin1Char(' ') + optionsText(rateText(rate)),
            optionsText(name), sameRate(rate, options.speedRate), rate));
    }
    QVariantList rates;
    for (const double rate : engine::kSpeedRates) {
        rates.append(chip(QStringLiteral("rate"), optionsText(rateText(rate)), optionsText(rateTagText(rate)),
            sameRate(rate, options.speedRate), rate));
    }
    QVariantList versions;
    for (const std::string_view version : engine::kEtternaVersions) {
        versions.append(chip(QStringLiteral("ett"), optionsText(version), optionsText(version),
            options.etternaVersion == version, optionsText(version)));
    }
    const QVariantList groups {
        group(QStringLiteral("algorithm"), OsuToolboxTexts::algorithm(), algorithms),
        group(QStringLiteral("speed"), OsuToolboxTexts::speed(), speeds),
        group(QStringLiteral("rate"), OsuToolboxTexts::rate(), rates),
        group(QStringLiteral("od"), OsuToolboxTexts::overallDifficulty(),
            flagChips(QStringLiteral("od"), options.odFlag,
                { { "HR", QStringLiteral("HR") }, { "EZ", QStringLiteral("EZ") } })),
        group(QStringLiteral("cvt"), OsuToolboxTexts::conversion(),
            flagChips(QStringLiteral("cvt"), options.cvtFlag,
                { { "HO", OsuToolboxTexts::holdOff() }, { "IN", OsuToolboxTexts::invert() } })),
        group(QStringLiteral("ett"), OsuToolboxTexts::etterna(), versions),
    };
    return {
        { QStringLiteral("summary"), optionsText(optionsSummary(options)) },
        { QStringLiteral("rerun"), rerun },
        { QStringLiteral("footer"), rerun ? OsuToolboxTexts::rerunNote() : OsuToolboxTexts::nextRunNote() },
        { QStringLiteral("showReset"), !(options == AnalysisOptions {}) },
        { QStringLiteral("rate"), options.speedRate },
        { QStringLiteral("sliderText"), optionsText(rateText(options.speedRate)) },
        { QStringLiteral("rateStart"), rateRowStart(options.speedRate) },
        { QStringLiteral("groups"), groups },
    };
}

AnalysisOptions withChoice(const AnalysisOptions& options, const QString& group, const QVariant& value)
{
    AnalysisOptions next = options;
    const auto flag = [&value]() -> std::optional<std::string> {
        const QString chosen = value.toString();
        return chosen.isEmpty() ? std::nullopt : std::optional(chosen.toStdString());
    };
    if (group == QStringLiteral("algorithm")) {
        next.algorithm = value.toString().toStdString();
    } else if (group == QStringLiteral("speed") || group == QStringLiteral("rate")) {
        next.speedRate = value.toDouble();
    } else if (group == QStringLiteral("od")) {
        next.odFlag = flag();
    } else if (group == QStringLiteral("cvt")) {
        next.cvtFlag = flag();
    } else if (group == QStringLiteral("ett")) {
        next.etternaVersion = value.toString().toStdString();
    }
    return next;
}

} // namespace osu::ui
