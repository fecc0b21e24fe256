#pragma once

#include "IdSet.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Where the player stands in one category.
struct CategoryProgress
{
    qint64 currentQuestionIndex = 0; // position of the question to show next; may pass the end
    qint64 score = 0;                // points earned in normal play
    qint64 totalQuestions = 0;       // questions the bank holds for the category
    IdSet attemptedQuestions;        // ids answered in normal play

    static CategoryProgress fresh(qint64 totalQuestions) { return {0, 0, totalQuestions, {}}; }

    friend bool operator==(const CategoryProgress&, const CategoryProgress&) = default;
};

// Category key to progress, ordered by key.
using ProgressMap = QMap<QString, CategoryProgress>;

// The stored form: one compact JSON object of category key to
// {"currentQuestionIndex", "score", "totalQuestions", "attemptedQuestions"}.
QByteArray encodeProgressMap(const ProgressMap& map);

// The stored form read entry by entry: every entry that decodes, and the keys
// of those that do not (an entry lacking a member or with a member of the
// wrong type), in key order.
struct DecodedProgress
{
    ProgressMap entries;
    QStringList droppedKeys;
};

// Nothing when the bytes are not a JSON object at all.
std::optional<DecodedProgress> decodeProgressEntries(const QByteArray& bytes);

// Reads the stored form whole; nothing when it is not JSON, not an object, or
// any entry lacks a member or has a member of the wrong type.
std::optional<ProgressMap> decodeProgressMap(const QByteArray& bytes);
