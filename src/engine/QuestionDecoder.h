#pragma once

#include "Question.h"
#include "QuestionBank.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Why a question file could not be decoded. Line and column (1-based) are
// set when the JSON itself is malformed; they are 0 for a structural fault.
struct DecodeError
{
    QString description;
    int line = 0;
    int column = 0;
};

struct DecodedQuestions
{
    QList<Question> questions;
    bool ok = false;
    DecodeError error;
};

// The same read into a compact bank, as the game keeps its questions.
struct DecodedQuestionBank
{
    QuestionBank questions;
    bool ok = false;
    DecodeError error;
};

// Reads a question file: a JSON array of objects with exactly typed "id",
// "category", "questionText", "options", "correctAnswerIndex" and
// "explanation" (further keys ignored; a key given twice counts with its last
// value). All or nothing: one bad object fails the whole file.
DecodedQuestions decodeQuestions(const QByteArray& bytes);
DecodedQuestionBank decodeQuestionBank(const QByteArray& bytes);
