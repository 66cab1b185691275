#include "djmax/domain/PlayerJson.h"

#include "core/json/FieldReader.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace djmax {

using core::json::Cursor;
using core::json::FieldReader;
using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;

Identity decodeIdentity(const Value& value)
{
    const ObjectReader r(value, "Identity");
    return Identity{
        r.required<bool>("success"), r.required<std::int64_t>("userNo"), r.required<std::string>("nickname")};
}

void encodeIdentity(ObjectWriter& writer, const Identity& identity)
{
    writer.field("success", identity.success);
    writer.field("userNo", identity.userNo);
    writer.field("nickname", identity.nickname);
}

Record decodeRecord(const Value& value)
{
    const ObjectReader r(value, "Record");
    return Record{r.required<std::int32_t>("title"), r.required<std::string>("pattern"),
        r.required<std::int32_t>("level"), r.required<double>("score"), r.required<bool>("maxCombo"),
        r.nullable<double>("djpower"), r.nullable<double>("maxDjpower"), r.nullable<bool>("newTab"),
        r.nullable<std::int32_t>("floor"), r.nullable<std::string>("floorName"), r.nullable<double>("rating"),
        r.nullable<std::string>("updatedAt")};
}

void encodeRecord(ObjectWriter& writer, const Record& record)
{
    writer.field("title", record.title);
    writer.field("pattern", record.pattern);
    writer.field("level", record.level);
    writer.field("score", record.score);
    writer.field("maxCombo", record.maxCombo);
    writer.field("djpower", record.djpower);
    writer.field("maxDjpower", record.maxDjpower);
    writer.field("newTab", record.newTab);
    writer.field("floor", record.floor);
    writer.field("floorName", record.floorName);
    writer.field("rating", record.rating);
    writer.field("updatedAt", record.updatedAt);
}

Scores decodeScores(const Value& value)
{
    const ObjectReader r(value, "Scores");
    return Scores{r.required<bool>("success"), r.required<std::int64_t>("userNo"), r.required<std::string>("nickname"),
        r.required<std::int32_t>("button"), r.required<std::int32_t>("count"), r.requiredList("records", decodeRecord)};
}

void encodeScores(ObjectWriter& writer, const Scores& scores)
{
    writer.field("success", scores.success);
    writer.field("userNo", scores.userNo);
    writer.field("nickname", scores.nickname);
    writer.field("button", scores.button);
    writer.field("count", scores.count);
    writer.list("records", scores.records, encodeRecord);
}

DjClass decodeDjClass(const Value& value)
{
    const ObjectReader r(value, "DjClass");
    return DjClass{r.required<bool>("success"), r.required<std::int64_t>("userNo"), r.required<std::string>("nickname"),
        r.required<double>("djPowerSum"), r.required<double>("djPowerConversion"), r.required<std::string>("djClass"),
        r.nullable<double>("maxDjPower")};
}

void encodeDjClass(ObjectWriter& writer, const DjClass& djClass)
{
    writer.field("success", djClass.success);
    writer.field("userNo", djClass.userNo);
    writer.field("nickname", djClass.nickname);
    writer.field("djPowerSum", djClass.djPowerSum);
    writer.field("djPowerConversion", djClass.djPowerConversion);
    writer.field("djClass", djClass.djClass);
    writer.field("maxDjPower", djClass.maxDjPower);
}

TierName decodeTierName(const Value& value)
{
    const ObjectReader r(value, "TierName");
    return TierName{r.required<std::string>("name"), r.required<double>("rating"), r.nullable<std::string>("code")};
}

void encodeTierName(ObjectWriter& writer, const TierName& tierName)
{
    writer.field("name", tierName.name);
    writer.field("rating", tierName.rating);
    writer.field("code", tierName.code);
}

Tier decodeTier(const Value& value)
{
    const ObjectReader r(value, "Tier");
    return Tier{r.required<bool>("success"), r.required<std::int64_t>("userNo"), r.nullable<std::string>("nickname"),
        r.required<double>("tierPoint"), r.required("tier", decodeTierName), r.nullable("next", decodeTierName)};
}

void encodeTier(ObjectWriter& writer, const Tier& tier)
{
    writer.field("success", tier.success);
    writer.field("userNo", tier.userNo);
    writer.field("nickname", tier.nickname);
    writer.field("tierPoint", tier.tierPoint);
    writer.record("tier", tier.tier, encodeTierName);
    writer.record("next", tier.next, encodeTierName);
}

namespace {

std::vector<Record> readRecords(Cursor& in)
{
    return core::json::readList(in, readRecord);
}

} // namespace

Identity readIdentity(Cursor& in)
{
    Identity identity;
    FieldReader(in)
        .required("success", identity.success)
        .required("userNo", identity.userNo)
        .required("nickname", identity.nickname)
        .read();
    return identity;
}

Record readRecord(Cursor& in)
{
    Record record;
    FieldReader(in)
        .required("title", record.title)
        .required("pattern", record.pattern)
        .required("level", record.level)
        .required("score", record.score)
        .required("maxCombo", record.maxCombo)
        .nullable("djpower", record.djpower)
        .nullable("maxDjpower", record.maxDjpower)
        .nullable("newTab", record.newTab)
        .nullable("floor", record.floor)
        .nullable("floorName", record.floorName)
        .nullable("rating", record.rating)
        .nullable("updatedAt", record.updatedAt)
        .read();
    return record;
}

Scores readScores(Cursor& in)
{
    Scores scores;
    FieldReader(in)
        .required("success", scores.success)
        .required("userNo", scores.userNo)
        .required("nickname", scores.nickname)
        .required("button", scores.button)
        .required("count", scores.count)
        .required("records", scores.records, readRecords)
        .read();
    return scores;
}

DjClass readDjClass(Cursor& in)
{
    DjClass djClass;
    FieldReader(in)
        .required("success", djClass.success)
        .required("userNo", djClass.userNo)
        .required("nickname", djClass.nickname)
        .required("djPowerSum", djClass.djPowerSum)
        .required("djPowerConversion", djClass.djPowerConversion)
        .required("djClass", djClass.djClass)
        .nullable("maxDjPower", djClass.maxDjPower)
        .read();
    return djClass;
}

TierName readTierName(Cursor& in)
{
    TierName tierName;
    FieldReader(in)
        .required("name", tierName.name)
        .required("rating", tierName.rating)
        .nullable("code", tierName.code)
        .read();
    return tierName;
}

Tier readTier(Cursor& in)
{
    Tier tier;
    FieldReader(in)
        .required("success", tier.success)
        .required("userNo", tier.userNo)
        .nullable("nickname", tier.nickname)
        .required("tierPoint", tier.tierPoint)
        .required("tier", tier.tier, readTierName)
        .nullable("next", tier.next, readTierName)
        .read();
    return tier;
}

} // namespace djmax
