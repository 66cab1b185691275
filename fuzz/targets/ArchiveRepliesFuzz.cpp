// Replies of the archive service: each endpoint's body gives its record or a failure the screens
// can show (never another kind of exception), and a failure names one of the service's sentences.
#include "FuzzTarget.h"

#include "core/json/Cursor.h"
#include "core/json/Decoding.h"
#include "core/text/Utf8.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/data/ArchiveReply.h"
#include "djmax/data/DataTexts.h"
#include "djmax/domain/CatalogJson.h"
#include "djmax/domain/PlayerJson.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using core::json::DirectCodec;

// The match is on the whole text, so a service sentence with anything added before or after it
// does not count.
bool isArchiveSentence(const std::string& message)
{
    static constexpr std::array sentences { djmax::texts::kArchiveNoDjClass, djmax::texts::kArchiveNoTier,
        djmax::texts::kArchiveUnknownNickname, djmax::texts::kArchiveDataUnavailable };
    return std::find(sentences.begin(), sentences.end(), message) != sentences.end();
}

// Runs one decode and judges how it ends: returning normally passes, and an exception that neither
// handler takes leaves the target uncaught. Handlers are tried in order, so an ArchiveException is
// held to the fixed sentences, while any other core::Failure only needs a text that is not empty.
template <class F> void expectShownFailure(F&& decode)
{
    try {
        decode();
    } catch (const djmax::ArchiveException& failure) {
        fuzz::expect(isArchiveSentence(failure.message()), "an archive failure is one of the service's sentences");
    } catch (const core::Failure& failure) {
        fuzz::expect(!failure.message().empty(), "a failure has a text");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(archive_replies)
{
    using namespace djmax;
    const std::string_view body = fuzz::asText(input);
    // The same body is decoded against each of the five paths below, so one seed exercises all
    // five decoders whichever endpoint it resembles.
    const std::vector<std::string> userPath { "api", "v2", "open-token", "user" };
    const std::vector<std::string> scoresPath { "api", "v2", "archive", "nick", "button", "4" };
    const std::vector<std::string> classPath { "api", "v2", "archive", "nick", "djClass", "5" };
    const std::vector<std::string> tierPath { "api", "v2", "archive", "nick", "tier", "6" };
    const std::vector<std::string> songsPath { "db", "v2", "songs.json" };

    expectShownFailure([&] {
        (void)decodeArchiveReply(body, userPath, DirectCodec<Identity> { readIdentity, decodeIdentity });
    });
    expectShownFailure([&] {
        const Scores scores = decodeArchiveReply(body, scoresPath, DirectCodec<Scores> { readScores, decodeScores });
        const std::vector<Record> copied = Scores::checked(scores);
        // Moving from a copy leaves `scores` whole for the size comparison below. A failure thrown
        // by either call to checked is judged by expectShownFailure, like one from the decode.
        Scores taken = scores;
        fuzz::expect(Scores::checked(std::move(taken)) == copied, "checking a copy and taking the records agree");
        // Checking may drop records but not add any: 3 may become 3 or 2, never 4.
        fuzz::expect(copied.size() <= scores.records.size(), "checking adds no records");
    });
    expectShownFailure([&] {
        (void)decodeArchiveReply(body, classPath, DirectCodec<DjClass> { readDjClass, decodeDjClass });
    });
    expectShownFailure([&] {
        (void)decodeArchiveReply(body, tierPath, DirectCodec<Tier> { readTier, decodeTier }, EnvelopeRule::Tier);
    });
    expectShownFailure([&] {
        (void)decodeArchiveReply(
            body, songsPath, [](const core::json::Value& value) { return core::json::readList(value, decodeSong); });
    });

    // The body now stands as the answer to a failed request. The try sits inside the loop, so a
    // body refused under 400 is still tried under 401 and the rest.
    for (const std::int32_t status : { 400, 401, 403, 404, 429, 500, 503 }) {
        try {
            const std::string message = statusFailure(status, body, classPath).what();
            fuzz::expect(!message.empty() && core::text::isValidUtf8(message), "a status message is readable text");
        } catch (const core::InvalidArgument&) {
            // An error code given as an object or array is refused, not read.
        }
    }
}
