/*
 * Stores chart scores as two parallel parts: a key table giving each key a position, and a vector
 * holding the score at that position. Reading a sequence may share the key table of the previous
 * read on the same thread, and copies of an object share it too. Adding a new key therefore goes
 * through ownKeys(), which copies a shared table first, while replacing a score touches only the
 * vector. The table size and the score count stay equal, which iteration relies on.
 */
#include "djmax/domain/ChartScores.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <cassert>

namespace djmax {

namespace {

/// The table of the last read on this thread, while some scores still hold it; watched, not kept.
thread_local std::weak_ptr<core::OrderedMap<std::string, std::uint32_t>> lastReadKeys;

} // namespace

ChartScores::ChartScores(std::initializer_list<Entry> entries)
{
    reserve(entries.size());
    for (const Entry& entry : entries) {
        insertOrAssign(entry.first, entry.second);
    }
}

ChartScores ChartScores::fromSequence(std::span<const std::string_view> keys, std::span<const double> scores)
{
    assert(keys.size() == scores.size());
    ChartScores result;
    if (keys.empty()) {
        return result;
    }
    // A history stores the same charts in the same order point after point: the keys are only
    // compared with the table before, and one table serves them all.
    if (std::shared_ptr<Keys> last = lastReadKeys.lock(); last && last->size() == keys.size()) {
        // Keys in a table are distinct, so a full match also proves that the input repeats no key.
        // Entry i then has position i, and the scores can be copied over as they come.
        bool same = true;
        auto key = keys.begin();
        for (const auto& entry : *last) {
            if (entry.first != *key++) {
                same = false;
                break;
            }
        }
        if (same) {
            result.keys_ = std::move(last);
            result.scores_.assign(scores.begin(), scores.end());
            return result;
        }
    }
    auto table = std::make_shared<Keys>();
    table->reserve(keys.size());
    result.scores_.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // For keys a, b, a with scores 1, 2, 3 the table becomes a→0, b→1 and the scores become 3,
        // 2.
        if (const std::uint32_t* position = table->find(keys[i])) {
            result.scores_[*position] = scores[i];
        } else {
            table->insertOrAssign(std::string(keys[i]), static_cast<std::uint32_t>(result.scores_.size()));
            result.scores_.push_back(scores[i]);
        }
    }
    // Offered to later reads from here on, so never changed in place again (keysMine_ stays false).
    lastReadKeys = table;
    result.keys_ = std::move(table);
    return result;
}

ChartScores::Keys& ChartScores::ownKeys()
{
    if (!keys_) {
        keys_ = std::make_shared<Keys>();
        // The weak reference in lastReadKeys does not show in use_count(), so the count alone
        // cannot tell that a table was offered to later reads; keysMine_ records that.
        keysMine_ = true;
    } else if (!keysMine_ || keys_.use_count() > 1) {
        keys_ = std::make_shared<Keys>(*keys_);
        keysMine_ = true;
    }
    return *keys_;
}

void ChartScores::insertOrAssign(std::string key, double score)
{
    // Looking the key up before calling ownKeys() lets a replaced score leave a shared table
    // uncopied.
    if (keys_) {
        if (const std::uint32_t* position = keys_->find(key)) {
            scores_[*position] = score;
            return;
        }
    }
    Keys& keys = ownKeys();
    // The new position is the score count before the push, so the push has to come second.
    keys.insertOrAssign(std::move(key), static_cast<std::uint32_t>(scores_.size()));
    scores_.push_back(score);
}

void ChartScores::reserve(std::size_t count)
{
    // A count that is already covered must not reach ownKeys(), which could copy a shared table
    // for nothing.
    if (count > size()) {
        ownKeys().reserve(count);
        scores_.reserve(count);
    }
}

const double* ChartScores::find(std::string_view key) const
{
    if (!keys_) {
        return nullptr;
    }
    const std::uint32_t* position = keys_->find(key);
    // The pointer leads into the score vector, so adding a key can invalidate it.
    return position == nullptr ? nullptr : &scores_[*position];
}

ChartScores::Iterator ChartScores::begin() const
{
    return Iterator(keys_ ? std::to_address(keys_->begin()) : nullptr, scores_.data());
}

ChartScores::Iterator ChartScores::end() const
{
    return Iterator(keys_ ? std::to_address(keys_->end()) : nullptr, scores_.data() + scores_.size());
}

bool ChartScores::equals(const ChartScores& other) const
{
    if (size() != other.size()) {
        return false;
    }
    // With one table the positions agree, so comparing the vectors in order is enough. Two objects
    // without a table also end here.
    if (keys_ == other.keys_) {
        return core::sameValue(scores_, other.scores_);
    }
    // Sizes are equal and keys distinct, so checking one direction suffices.
    for (const auto& [key, score] : *this) {
        const double* found = other.find(key);
        if (found == nullptr || !core::sameValue(score, *found)) {
            return false;
        }
    }
    return true;
}

std::int32_t ChartScores::hashCode() const
{
    std::uint32_t hash = 0;
    for (const auto& [key, score] : *this) {
        // A sum does not depend on the order of its terms, and unsigned arithmetic wraps where
        // signed overflow would be undefined.
        hash += static_cast<std::uint32_t>(core::HashCode::hashOf(key) ^ core::HashCode::hashOf(score));
    }
    return static_cast<std::int32_t>(hash);
}

std::string ChartScores::toString() const
{
    std::string text = "{";
    bool first = true;
    for (const auto& [key, score] : *this) {
        text += first ? "" : ", ";
        first = false;
        core::TextForm::append(text, key);
        text += '=';
        core::TextForm::append(text, score);
    }
    text += '}';
    return text;
}

} // namespace djmax
