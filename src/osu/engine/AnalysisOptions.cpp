/*
 * Brings the options of one analysis into their supported form, writes and reads them as JSON, and
 * derives them from a score's mods. Decoding takes a text or rate as it stands, so an unsupported
 * value survives until normalized() replaces it. Comparison, hash and text form also use the
 * fields as they are, so two options that normalise alike can still be unequal. The functions
 * share no mutable state and need no order of calls.
 */
#include "osu/engine/AnalysisOptions.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <algorithm>
#include <cmath>

namespace osu::engine {

namespace {

// The match is exact and minds letter case: "mixed" or "roxy" is not listed, so normalized() puts
// the default in its place.
template <std::size_t N> bool listed(const std::array<std::string_view, N>& table, std::string_view value)
{
    return std::find(table.begin(), table.end(), value) != table.end();
}

std::optional<std::string> keptFlag(
    const std::optional<std::string>& flag, std::string_view first, std::string_view second)
{
    return flag && (*flag == first || *flag == second) ? flag : std::nullopt;
}

} // namespace

AnalysisOptions AnalysisOptions::normalized() const
{
    AnalysisOptions result;
    result.algorithm = listed(kAnalysisAlgorithms, algorithm) ? algorithm : "Mixed";
    // Both bounds are included. A rate of 2.5 becomes 1.0, not 2.0, and so do NaN and the
    // infinities.
    result.speedRate = std::isfinite(speedRate) && speedRate >= 0.01 && speedRate <= 2.0 ? speedRate : 1.0;
    result.odFlag = keptFlag(odFlag, "HR", "EZ");
    result.cvtFlag = keptFlag(cvtFlag, "HO", "IN");
    result.etternaVersion = listed(kEtternaVersions, etternaVersion) ? etternaVersion : "0.72.3";
    return result;
}

bool AnalysisOptions::operator==(const AnalysisOptions& other) const
{
    return algorithm == other.algorithm && core::sameValue(speedRate, other.speedRate) && odFlag == other.odFlag
        && cvtFlag == other.cvtFlag && etternaVersion == other.etternaVersion;
}

std::int32_t AnalysisOptions::hashCode() const
{
    // Takes in the same fields as operator==, since equal options must hash alike; a field added
    // here has to take part there too.
    return core::HashCode().add(algorithm).add(speedRate).add(odFlag).add(cvtFlag).add(etternaVersion).value();
}

std::string AnalysisOptions::toString() const
{
    return core::TextForm("AnalysisOptions")
        .field("algorithm", algorithm)
        .field("speedRate", speedRate)
        .field("odFlag", odFlag)
        .field("cvtFlag", cvtFlag)
        .field("etternaVersion", etternaVersion)
        .str();
}

AnalysisOptions decodeAnalysisOptions(const core::json::Value& value)
{
    const core::json::ObjectReader r(value, "AnalysisOptions");
    const AnalysisOptions defaults;
    // Absent and null both come back as none, which leaves the default to the caller: value_or for
    // the algorithm and version, no flag for the other two.
    auto text = [&r](std::string_view key) {
        const core::json::Value* member = r.nullableValue(key);
        return member ? std::optional(core::json::inMember(key, [&] { return core::json::read<std::string>(*member); }))
                      : std::nullopt;
    };
    AnalysisOptions options;
    options.algorithm = text("algorithm").value_or(defaults.algorithm);
    if (const core::json::Value* rate = r.nullableValue("speedRate")) {
        options.speedRate = core::json::inMember("speedRate", [&] { return core::json::read<double>(*rate); });
    }
    options.odFlag = text("odFlag");
    options.cvtFlag = text("cvtFlag");
    options.etternaVersion = text("etternaVersion").value_or(defaults.etternaVersion);
    return options;
}

void encodeAnalysisOptions(core::json::ObjectWriter& writer, const AnalysisOptions& options)
{
    const AnalysisOptions defaults;
    writer.fieldUnlessDefault("algorithm", options.algorithm, defaults.algorithm);
    // JSON has no number for NaN or infinity, so such a rate must not reach the writer.
    if (std::isfinite(options.speedRate)) {
        writer.fieldUnlessDefault("speedRate", options.speedRate, defaults.speedRate);
    }
    writer.field("odFlag", options.odFlag);
    writer.field("cvtFlag", options.cvtFlag);
    writer.fieldUnlessDefault("etternaVersion", options.etternaVersion, defaults.etternaVersion);
}

AnalysisOptions withScoreMods(AnalysisOptions options, std::string_view mods)
{
    // Compares whole words, so "DTX" does not count as "DT". In "HD DT" the words span 0 to 2 and
    // 3 to 5; for the last one min turns npos into the length, and begin then passes the end and
    // stops the loop. A doubled blank only yields an empty word.
    const auto has = [mods](std::string_view wanted) {
        for (std::size_t begin = 0; begin < mods.size();) {
            const std::size_t blank = std::min(mods.find(' ', begin), mods.size());
            if (mods.substr(begin, blank - begin) == wanted) {
                return true;
            }
            begin = blank + 1;
        }
        return false;
    };
    const bool faster = has("DT") || has("NC");
    const bool slower = has("HT") || has("DC");
    // The incoming rate is overwritten in every case: "NC" gives 1.5, "DC" 0.75, and "DT HT" or no
    // rate mod 1.0.
    options.speedRate = faster == slower ? 1.0 : faster ? 1.5 : 0.75;
    // Two mods that contradict each other read as neither.
    const bool hard = has("HR");
    const bool easy = has("EZ");
    options.odFlag = hard == easy ? std::nullopt : std::optional<std::string>(hard ? "HR" : "EZ");
    const bool inverted = has("IN");
    const bool holdOff = has("HO");
    options.cvtFlag = inverted == holdOff ? std::nullopt : std::optional<std::string>(inverted ? "IN" : "HO");
    return options;
}

} // namespace osu::engine
