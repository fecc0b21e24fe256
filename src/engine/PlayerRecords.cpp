/*
 * Keeps per-category answer statistics, round results and a party log in a key-value store.
 * recordAnswer() and recordRound() fetch a category's cached state through questions() or modes(),
 * change it in place, encode it, hand the bytes to the store and then list the category's name;
 * the per-category queries go through the same two functions. A cache entry is served only while
 * its bytes equal those in the store, so a change has to update both. Question records use a
 * difference-coded binary form that needs ascending ids, and the rest is JSON. Party history has
 * no cache and is parsed at each call.
 */
#include "PlayerRecords.h"

#include "JsonValues.h"
#include "UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The first byte of the question records' stored form.
constexpr char questionFormat = 1;

// Unsigned LEB128.
void appendVarint(char*& cursor, quint64 value)
{
    // Each byte carries seven bits, lowest first, with the high bit set on all but the last: 300
    // becomes 0xAC 0x02. A full 64-bit value takes ten bytes, and the caller must have made room
    // for them.
    while (value >= 0x80) {
        *cursor++ = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *cursor++ = static_cast<char>(value);
}

// Maps small values of either sign to small unsigned ones, which keeps their varints short: 0, -1,
// 1, -2 become 0, 1, 2, 3.
quint64 zigzag(qint64 value)
{
    // The right shift spreads the sign, so for a negative value the xor flips every bit of the
    // doubled value: -2 doubles to -4, whose flipped bits are 3.
    return (static_cast<quint64>(value) << 1) ^ static_cast<quint64>(value >> 63);
}

qint64 unzigzag(quint64 value)
{
    // A low bit of 1 marks a negative value and becomes a mask of all ones: 3 gives 1 ^ -1, which
    // is -2.
    return static_cast<qint64>(value >> 1) ^ -static_cast<qint64>(value & 1);
}

// Differences taken with wrap-around, so that any two int64 values give one.
qint64 wrappingDifference(qint64 a, qint64 b)
{
    // Unsigned arithmetic wraps modulo 2^64, where signed overflow would be undefined. The
    // smallest int64 minus 1 gives the largest, and wrappingSum() leads back from there.
    return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
}

qint64 wrappingSum(qint64 a, qint64 b)
{
    return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b));
}

// Reads consecutive varints from bytes it does not own: the array must outlive the reader and stay
// unchanged, and start may be at most its size.
class VarintReader
{
public:
    explicit VarintReader(const QByteArray& bytes, qsizetype start)
        : m_cursor(bytes.constData() + start)
        , m_end(bytes.constData() + bytes.size())
    {
    }
    bool atEnd() const { return m_cursor == m_end; }
    std::optional<quint64> next()
    {
        // Input that ends inside a varint fails just as an overlong one does. The cursor has moved
        // by then, so reading can't resume after a failure.
        quint64 value = 0;
        for (int shift = 0; shift < 64 && m_cursor != m_end; shift += 7) {
            const auto byte = static_cast<unsigned char>(*m_cursor++);
            // Nine bytes have filled 63 bits, so the tenth may add only the topmost one and can't
            // carry a continuation bit.
            if (shift == 63 && byte > 1)
                return std::nullopt; // more than 64 bits
            value |= static_cast<quint64>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }

private:
    const char* m_cursor;
    const char* m_end;
};

// Lets std::lower_bound compare an entry with a bare id; the entries must be in ascending id
// order.
bool lessById(const PlayerRecords::QuestionEntry& entry, qint64 id)
{
    return entry.id < id;
}

// Used after decoding; from then on recordAnswer() adjusts the number instead of counting again.
qint64 countMissed(const QList<PlayerRecords::QuestionEntry>& entries)
{
    return std::count_if(entries.cbegin(), entries.cend(),
                         [](const PlayerRecords::QuestionEntry& entry) { return !entry.record.lastRight; });
}

// {"rounds":3,"best":12,"right":30,"wrong":3,"recent":[4,12,9]}
QJsonObject encodeMode(const ModeRecord& record)
{
    QJsonArray recent;
    for (const qint64 score : record.recentScores)
        recent.append(score);
    return {
        {QStringLiteral("rounds"), record.roundsPlayed},
        {QStringLiteral("best"), record.best},
        {QStringLiteral("right"), record.totalRight},
        {QStringLiteral("wrong"), record.totalWrong},
        {QStringLiteral("recent"), recent},
    };
}

// All five members must be present with the right type, and a single bad score rejects the whole
// mode record.
std::optional<ModeRecord> decodeMode(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto rounds = strictInteger(object.value(QLatin1String("rounds")));
    const auto best = strictInteger(object.value(QLatin1String("best")));
    const auto right = strictInteger(object.value(QLatin1String("right")));
    const auto wrong = strictInteger(object.value(QLatin1String("wrong")));
    const QJsonValue recent = object.value(QLatin1String("recent"));
    if (!rounds || !best || !right || !wrong || !recent.isArray())
        return std::nullopt;
    // The braces fill the fields in declaration order, so reordering them in ModeRecord would
    // silently swap these values.
    ModeRecord record{*rounds, *best, *right, *wrong, {}};
    const QJsonArray scores = recent.toArray();
    for (auto score = scores.cbegin(); score != scores.cend(); ++score) {
        const auto value = strictInteger(*score);
        if (!value)
            return std::nullopt;
        record.recentScores.append(*value);
    }
    // The oldest scores are at the front: 23 stored scores lose the first 3. recordRound() counts
    // on this limit.
    if (record.recentScores.size() > ModeRecord::recentLimit)
        record.recentScores.remove(0, record.recentScores.size() - ModeRecord::recentLimit);
    return record;
}

} // namespace

PlayerRecords::PlayerRecords(UserDefaults& store)
    : m_store(store)
{
}

PlayerRecords& PlayerRecords::shared()
{
    // Built at the first call and kept until the program ends.
    static PlayerRecords records(UserDefaults::standard());
    return records;
}

QString PlayerRecords::questionRecordsKey(const QString& category)
{
    return QStringLiteral("QuestionRecords.") + category;
}

QString PlayerRecords::modeRecordsKey(const QString& category)
{
    return QStringLiteral("ModeRecords.") + category;
}

QString PlayerRecords::recordedCategoriesKey()
{
    return QStringLiteral("RecordedCategories");
}

// Version byte, then per question in id order: the id's difference from the
// one before (zigzag), times answered, times right shifted left by one with
// the last outcome in the low bit, and the time's difference from the one
// before (zigzag), each an unsigned LEB128 varint.
QByteArray PlayerRecords::encodeQuestionRecords(const QList<QuestionEntry>& sortedEntries)
{
    QByteArray out;
    // Room for the worst case, four varints of ten bytes for each entry after the version byte, so
    // that appendVarint() can write through a raw pointer. The unused end is cut off below.
    out.resize(1 + sortedEntries.size() * 4 * 10);
    char* cursor = out.data();
    *cursor++ = questionFormat;
    qint64 previousId = 0;
    qint64 previousTime = 0;
    for (const QuestionEntry& entry : sortedEntries) {
        // Ids 101 and 103 give the steps 101 and 2, stored as 202 and 4, which take two bytes and
        // one. Both running values start at zero here and in the decoder.
        appendVarint(cursor, zigzag(wrappingDifference(entry.id, previousId)));
        appendVarint(cursor, static_cast<quint64>(entry.record.timesAnswered));
        // Two right answers with the last one right are stored as 2 * 2 + 1 = 5.
        appendVarint(cursor, (static_cast<quint64>(entry.record.timesRight) << 1)
                                 | (entry.record.lastRight ? 1 : 0));
        appendVarint(cursor, zigzag(wrappingDifference(entry.record.lastAnsweredAt, previousTime)));
        previousId = entry.id;
        previousTime = entry.record.lastAnsweredAt;
    }
    out.truncate(cursor - out.constData());
    return out;
}

QList<PlayerRecords::QuestionEntry> PlayerRecords::decodeQuestionRecords(const QByteArray& bytes)
{
    QList<QuestionEntry> entries;
    // Empty bytes, as from a missing key, and an unknown format byte both read as no records.
    if (bytes.isEmpty() || bytes.at(0) != questionFormat)
        return entries;
    VarintReader reader(bytes, 1);
    qint64 previousId = 0;
    qint64 previousTime = 0;
    while (!reader.atEnd()) {
        // Each call moves the reader on, so the four reads must keep the encoder's order. An entry
        // cut short at the end is dropped whole.
        const auto idStep = reader.next();
        const auto answered = reader.next();
        const auto rightAndLast = reader.next();
        const auto timeStep = reader.next();
        if (!idStep || !answered || !rightAndLast || !timeStep)
            break;
        const qint64 id = wrappingSum(previousId, unzigzag(*idStep));
        // A count beyond the int64 range turns negative here and then fails the test for at least
        // one answer.
        const qint64 timesAnswered = static_cast<qint64>(*answered);
        const qint64 timesRight = static_cast<qint64>(*rightAndLast >> 1);
        const bool lastRight = *rightAndLast & 1;
        // Ids go up; a record counts at least one answer and no more right
        // answers than answers, with the last one among them.
        const bool inOrder = entries.isEmpty() || id > entries.constLast().id;
        // Three answers, all right, can't end in a wrong one, so (3, 3, false) stops the reading.
        // Later ids and times are differences from earlier ones, so nothing after a bad entry
        // could be placed; hence break and not continue.
        if (!inOrder || timesAnswered < 1 || timesRight > timesAnswered
            || (lastRight && timesRight < 1) || (!lastRight && timesRight == timesAnswered))
            break;
        const qint64 when = wrappingSum(previousTime, unzigzag(*timeStep));
        entries.append(QuestionEntry{id, {timesAnswered, timesRight, lastRight, when}});
        previousId = id;
        previousTime = when;
    }
    return entries;
}

// Decodes only when the store's bytes differ from the cached ones. The reference points into
// m_questions, so it must not be held across a call that may insert another category, nor across
// reset().
PlayerRecords::QuestionCache& PlayerRecords::questions(const QString& category) const
{
    const QByteArray stored = m_store.dataForKey(questionRecordsKey(category)).value_or(QByteArray());
    auto found = m_questions.find(category);
    if (found != m_questions.end()) {
        // The bytes the store hands back share the buffer last read or
        // written: unchanged is a pointer comparison, not a byte comparison.
        const QByteArray& cached = found->bytes;
        if (cached.size() == stored.size()
            && (cached.constData() == stored.constData() || cached == stored))
            return *found;
    } else {
        // A category without stored data gets an entry too, with empty bytes, so the next query
        // for it ends at the comparison above.
        found = m_questions.insert(category, {});
    }
    found->bytes = stored;
    found->entries = decodeQuestionRecords(stored);
    found->missed = countMissed(found->entries);
    return *found;
}

// Follows the same scheme as questions(), with the same limit on how long the reference may be
// held.
PlayerRecords::ModeCache& PlayerRecords::modes(const QString& category) const
{
    const QByteArray stored = m_store.dataForKey(modeRecordsKey(category)).value_or(QByteArray());
    auto found = m_modes.find(category);
    if (found != m_modes.end()) {
        const QByteArray& cached = found->bytes;
        if (cached.size() == stored.size()
            && (cached.constData() == stored.constData() || cached == stored))
            return *found;
    } else {
        found = m_modes.insert(category, {});
    }
    found->bytes = stored;
    found->modes.clear();
    // Bytes that don't parse give a null document and from it an empty object, which leaves the
    // category without modes.
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    const QJsonObject object = document.object();
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        // A mode that doesn't decode is skipped without affecting the others; modeRecord() then
        // returns a zeroed record for it.
        if (auto record = decodeMode(member.value()))
            found->modes.insert(member.key(), std::move(*record));
    }
    return *found;
}

void PlayerRecords::saveModes(const QString& category, ModeCache& cache)
{
    QJsonObject object;
    for (auto mode = cache.modes.cbegin(); mode != cache.modes.cend(); ++mode)
        object.insert(mode.key(), encodeMode(mode.value()));
    // The cache keeps the same bytes it sends, so the next modes() call finds them equal and
    // parses nothing.
    cache.bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    m_store.setObject(cache.bytes, modeRecordsKey(category));
}

void PlayerRecords::noteCategory(const QString& category)
{
    QStringList known = recordedCategories();
    // The list comes back sorted and without duplicates, so the search finds either the name or
    // the place that keeps the order. A known name causes no write.
    const auto at = std::lower_bound(known.begin(), known.end(), category);
    if (at != known.end() && *at == category)
        return;
    known.insert(at, category);
    m_store.setObject(QJsonDocument(QJsonArray::fromStringList(known)).toJson(QJsonDocument::Compact),
                      recordedCategoriesKey());
}

void PlayerRecords::recordAnswer(const QString& category, QuizMode mode, qint64 questionId,
                                 bool right, qint64 whenMs)
{
    QuestionCache& cache = questions(category);
    // Inserting at the lower bound keeps the ids ascending and unique, without which the decoder
    // would stop at the misplaced entry.
    auto at = std::lower_bound(cache.entries.begin(), cache.entries.end(), questionId, lessById);
    if (at == cache.entries.end() || at->id != questionId)
        at = cache.entries.insert(at, QuestionEntry{questionId, {}});
    QuestionRecord& record = at->record;
    // Has to be taken before the record changes. A new record has lastRight false, so without the
    // count test it would pass for a missed one.
    const bool wasMissed = record.timesAnswered > 0 && !record.lastRight;
    record.timesAnswered += 1;
    record.timesRight += right ? 1 : 0;
    record.lastRight = right;
    record.lastAnsweredAt = whenMs;
    // A first wrong answer adds 1, a right one after a wrong one takes 1 away, and a second wrong
    // one in a row gives 1 - 1 = 0.
    cache.missed += (right ? 0 : 1) - (wasMissed ? 1 : 0);
    cache.bytes = encodeQuestionRecords(cache.entries);
    m_store.setObject(cache.bytes, questionRecordsKey(category));

    ModeCache& modeCache = modes(category);
    // operator[] adds a zeroed record when the mode has none yet.
    ModeRecord& modeRecord = modeCache.modes[quizModeName(mode)];
    (right ? modeRecord.totalRight : modeRecord.totalWrong) += 1;
    saveModes(category, modeCache);
    noteCategory(category);
}

bool PlayerRecords::recordRound(const QString& category, QuizMode mode, qint64 score)
{
    ModeCache& cache = modes(category);
    ModeRecord& record = cache.modes[quizModeName(mode)];
    const bool newBest = score > record.best;
    if (newBest)
        record.best = score;
    record.roundsPlayed += 1;
    record.recentScores.append(score);
    // At most 20 scores were there before the append, so removing one is enough.
    if (record.recentScores.size() > ModeRecord::recentLimit)
        record.recentScores.removeFirst();
    saveModes(category, cache);
    noteCategory(category);
    return newBest;
}

ModeRecord PlayerRecords::modeRecord(const QString& category, QuizMode mode) const
{
    // value() gives a default record for a mode without one and, unlike operator[], adds nothing
    // to the cache.
    return modes(category).modes.value(quizModeName(mode));
}

std::optional<QuestionRecord> PlayerRecords::questionRecord(const QString& category,
                                                            qint64 questionId) const
{
    const QList<QuestionEntry>& entries = questions(category).entries;
    const auto at = std::lower_bound(entries.cbegin(), entries.cend(), questionId, lessById);
    // The search yields the first id not below the one asked for, which may belong to another
    // question.
    if (at == entries.cend() || at->id != questionId)
        return std::nullopt;
    return at->record;
}

qint64 PlayerRecords::answeredQuestionCount(const QString& category) const
{
    return questions(category).entries.size();
}

QList<qint64> PlayerRecords::missedQuestionIds(const QString& category) const
{
    const QuestionCache& cache = questions(category);
    QList<qint64> ids;
    // The cached count equals the number of ids appended below, so the list allocates once.
    ids.reserve(cache.missed);
    for (const QuestionEntry& entry : cache.entries) {
        if (!entry.record.lastRight)
            ids.append(entry.id);
    }
    return ids;
}

qint64 PlayerRecords::missedCount(const QString& category) const
{
    return questions(category).missed;
}

QStringList PlayerRecords::recordedCategories() const
{
    const QByteArray stored = m_store.dataForKey(recordedCategoriesKey()).value_or(QByteArray());
    QStringList names;
    const QJsonArray array = QJsonDocument::fromJson(stored).array();
    for (auto name = array.cbegin(); name != array.cend(); ++name) {
        if (name->isString())
            names.append(name->toString());
    }
    // Sorted on every read because noteCategory() does a binary search on the result, whatever
    // order the stored array has.
    names.sort();
    names.removeDuplicates();
    return names;
}

void PlayerRecords::reset()
{
    // The names have to be read before their own key is removed, as they tell which per-category
    // keys to delete.
    for (const QString& category : recordedCategories()) {
        m_store.removeObjectForKey(questionRecordsKey(category));
        m_store.removeObjectForKey(modeRecordsKey(category));
    }
    m_store.removeObjectForKey(recordedCategoriesKey());
    m_store.removeObjectForKey(partyHistoryKey());
    m_questions.clear();
    m_modes.clear();
}

QString PlayerRecords::partyHistoryKey()
{
    return QStringLiteral("PartyHistory");
}

QList<PartyRecord> PlayerRecords::partyHistory() const
{
    QList<PartyRecord> parties;
    const QByteArray stored = m_store.dataForKey(partyHistoryKey()).value_or(QByteArray());
    if (stored.isEmpty() || stored.size() > 1024 * 1024)
        return parties;
    const QJsonArray array = QJsonDocument::fromJson(stored).array();
    for (const QJsonValue& value : array) {
        const QJsonObject o = value.toObject();
        const QJsonValue at = o.value(QStringLiteral("at"));
        const QJsonValue questions = o.value(QStringLiteral("questions"));
        const QJsonValue players = o.value(QStringLiteral("players"));
        const QJsonValue winners = o.value(QStringLiteral("winners"));
        // These four are required, while a missing score reads as 0. A value that is no object
        // yields an empty one and is skipped here too.
        if (!at.isDouble() || !questions.isDouble() || !players.isDouble() || !winners.isArray())
            continue;
        PartyRecord party;
        party.playedAt = at.toInteger();
        party.questions = questions.toInteger();
        party.players = players.toInteger();
        party.winningScore = o.value(QStringLiteral("score")).toInteger();
        for (const QJsonValue& winner : winners.toArray())
            if (winner.isString())
                party.winners.append(winner.toString());
        parties.append(party);
    }
    // The newest are at the end: of 53 parties, mid(3) leaves the last 50.
    if (parties.size() > partyLimit)
        parties = parties.mid(parties.size() - partyLimit);
    return parties;
}

void PlayerRecords::recordParty(const PartyRecord& party)
{
    QList<PartyRecord> parties = partyHistory();
    parties.append(party);
    if (parties.size() > partyLimit)
        parties = parties.mid(parties.size() - partyLimit);
    // The whole array is written anew each time, with the member names and types that
    // partyHistory() checks for.
    QJsonArray array;
    for (const PartyRecord& p : parties)
        array.append(QJsonObject{{QStringLiteral("at"), p.playedAt},
                                 {QStringLiteral("questions"), p.questions},
                                 {QStringLiteral("players"), p.players},
                                 {QStringLiteral("winners"), QJsonArray::fromStringList(p.winners)},
                                 {QStringLiteral("score"), p.winningScore}});
    m_store.setObject(QJsonDocument(array).toJson(QJsonDocument::Compact), partyHistoryKey());
}
