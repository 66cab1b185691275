/*
 * Converts player records between JSON and structs along three paths: decoding from a parsed tree,
 * encoding through a writer, and reading directly from the parser's cursor. The three functions of
 * a record repeat its keys and which of them may be absent, so a changed field has to be changed
 * in all three. Scores and Tier hand their nested values to the matching function for Record or
 * TierName on the same path.
 */
#include "djmax/domain/PlayerJson.h"

#include "core/json/FieldList.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace djmax {

using core::json::Cursor;
using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;

// Fills the struct by position, so the calls must follow its member order. Braced initializers run
// left to right, so when several keys are bad, the first one listed is the one that fails.
Identity decodeIdentity(const Value& value)
{
    const ObjectReader r(value, "Identity");
    return Identity { r.required<bool>("success"), r.required<std::int64_t>("userNo"),
        r.required<std::string>("nickname") };
}

void encodeIdentity(ObjectWriter& writer, const Identity& identity)
{
    writer.field("success", identity.success);
    writer.field("userNo", identity.userNo);
    writer.field("nickname", identity.nickname);
}

// The first five keys are required and the other seven may be absent. Neighbours of the same type,
// such as djpower and maxDjpower, would still compile if swapped, so check the order against
// Record when editing.
Record decodeRecord(const Value& value)
{
    const ObjectReader r(value, "Record");
    return Record { r.required<std::int32_t>("title"), r.required<std::string>("pattern"),
        r.required<std::int32_t>("level"), r.required<double>("score"), r.required<bool>("maxCombo"),
        r.nullable<double>("djpower"), r.nullable<double>("maxDjpower"), r.nullable<bool>("newTab"),
        r.nullable<std::int32_t>("floor"), r.nullable<std::string>("floorName"), r.nullable<double>("rating"),
        r.nullable<std::string>("updatedAt") };
}

// An unplayed value such as an absent djpower produces no key, and decodeRecord turns the missing
// key back into an absent value, so the round trip keeps it.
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

// One bad record fails the whole list, since decodeRecord throws out of it. The count is taken
// from its own key and is not compared with the number of records.
Scores decodeScores(const Value& value)
{
    const ObjectReader r(value, "Scores");
    return Scores { r.required<bool>("success"), r.required<std::int64_t>("userNo"),
        r.required<std::string>("nickname"), r.required<std::int32_t>("button"), r.required<std::int32_t>("count"),
        r.requiredList("records", decodeRecord) };
}

// Writes the stored count as it is, so code that adds or removes records must update count itself.
void encodeScores(ObjectWriter& writer, const Scores& scores)
{
    writer.field("success", scores.success);
    writer.field("userNo", scores.userNo);
    writer.field("nickname", scores.nickname);
    writer.field("button", scores.button);
    writer.field("count", scores.count);
    writer.list("records", scores.records, encodeRecord);
}

// Checks presence and type but no ranges, so users of the numbers test them for themselves, as
// planGoal does with djPowerConversion. The two required doubles are filled by position and would
// compile if swapped.
DjClass decodeDjClass(const Value& value)
{
    const ObjectReader r(value, "DjClass");
    return DjClass { r.required<bool>("success"), r.required<std::int64_t>("userNo"),
        r.required<std::string>("nickname"), r.required<double>("djPowerSum"), r.required<double>("djPowerConversion"),
        r.required<std::string>("djClass"), r.nullable<double>("maxDjPower") };
}

// Only maxDjPower can be left out; the other keys are written every time, which decodeDjClass
// needs.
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

// Serves both the current tier and the next one, so a change to its required keys affects both
// parts of Tier.
TierName decodeTierName(const Value& value)
{
    const ObjectReader r(value, "TierName");
    return TierName { r.required<std::string>("name"), r.required<double>("rating"), r.nullable<std::string>("code") };
}

void encodeTierName(ObjectWriter& writer, const TierName& tierName)
{
    writer.field("name", tierName.name);
    writer.field("rating", tierName.rating);
    writer.field("code", tierName.code);
}

// The nickname may be absent here, although the other player records require it. A missing or null
// next gives an empty value, but a next that is present must be a complete TierName.
Tier decodeTier(const Value& value)
{
    const ObjectReader r(value, "Tier");
    return Tier { r.required<bool>("success"), r.required<std::int64_t>("userNo"), r.nullable<std::string>("nickname"),
        r.required<double>("tierPoint"), r.required("tier", decodeTierName), r.nullable("next", decodeTierName) };
}

void encodeTier(ObjectWriter& writer, const Tier& tier)
{
    writer.field("success", tier.success);
    writer.field("userNo", tier.userNo);
    writer.field("nickname", tier.nickname);
    writer.field("tierPoint", tier.tierPoint);
    // The tier is a plain member and is written every time, while next is optional and leaves no
    // key when empty.
    writer.record("tier", tier.tier, encodeTierName);
    writer.record("next", tier.next, encodeTierName);
}

// The same records read straight from the parser, by their field lists.

using core::json::FieldList;
using core::json::listOf;
using core::json::Nullable;
using core::json::Required;

// Each entry ties a key to a member pointer at compile time, so a value reaches its member by name
// and not by its position in the list.
Identity readIdentity(Cursor& in)
{
    return FieldList<Required<"success", &Identity::success>, Required<"userNo", &Identity::userNo>,
        Required<"nickname", &Identity::nickname>>::read(in);
}

// Required and Nullable must match the choices in decodeRecord, or the two paths would disagree
// about which documents are complete.
Record readRecord(Cursor& in)
{
    return FieldList<Required<"title", &Record::title>, Required<"pattern", &Record::pattern>,
        Required<"level", &Record::level>, Required<"score", &Record::score>, Required<"maxCombo", &Record::maxCombo>,
        Nullable<"djpower", &Record::djpower>, Nullable<"maxDjpower", &Record::maxDjpower>,
        Nullable<"newTab", &Record::newTab>, Nullable<"floor", &Record::floor>,
        Nullable<"floorName", &Record::floorName>, Nullable<"rating", &Record::rating>,
        Nullable<"updatedAt", &Record::updatedAt>>::read(in);
}

// Array elements go through readRecord, given as a template argument, so a change there applies to
// lists as well.
Scores readScores(Cursor& in)
{
    return FieldList<Required<"success", &Scores::success>, Required<"userNo", &Scores::userNo>,
        Required<"nickname", &Scores::nickname>, Required<"button", &Scores::button>, Required<"count", &Scores::count>,
        Required<"records", &Scores::records, listOf<readRecord>>>::read(in);
}

// Has the same six required keys and one nullable key as decodeDjClass.
DjClass readDjClass(Cursor& in)
{
    return FieldList<Required<"success", &DjClass::success>, Required<"userNo", &DjClass::userNo>,
        Required<"nickname", &DjClass::nickname>, Required<"djPowerSum", &DjClass::djPowerSum>,
        Required<"djPowerConversion", &DjClass::djPowerConversion>, Required<"djClass", &DjClass::djClass>,
        Nullable<"maxDjPower", &DjClass::maxDjPower>>::read(in);
}

// Also passed to the field list of readTier, for both of its nested values.
TierName readTierName(Cursor& in)
{
    return FieldList<Required<"name", &TierName::name>, Required<"rating", &TierName::rating>,
        Nullable<"code", &TierName::code>>::read(in);
}

// As in decodeTier, nickname and next may be absent while tier may not.
Tier readTier(Cursor& in)
{
    return FieldList<Required<"success", &Tier::success>, Required<"userNo", &Tier::userNo>,
        Nullable<"nickname", &Tier::nickname>, Required<"tierPoint", &Tier::tierPoint>,
        Required<"tier", &Tier::tier, readTierName>, Nullable<"next", &Tier::next, readTierName>>::read(in);
}

} // namespace djmax
