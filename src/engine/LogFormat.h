#pragma once

#include "CategoryProgress.h"
#include "IdSet.h"

#include <QSet>
#include <QString>

#include <optional>

// Readable forms of values inside debug lines.

// "science": quoted and escaped, so that the line stays one line.
QString describeKey(const QString& key);

// ["history", "science"]: keys quoted and escaped, in sorted order.
QString describeKeys(const QSet<QString>& keys);

// [1, 2, 3]
QString describeIds(const IdSet& ids);

// ["science": CategoryProgress(currentQuestionIndex: 3, score: 20,
// totalQuestions: 25, attemptedQuestions: [101, 102])], or [:] when empty.
QString describeProgress(const ProgressMap& map);

// Optional(7), or nil.
QString describeOptionalPosition(std::optional<qint64> position);
