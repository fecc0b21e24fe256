#pragma once

#include <QString>
#include <QStringList>

// How hard a bank's author says a question is; a question without a tag
// counts as medium wherever difficulty matters.
enum class Difficulty : quint8 { untagged, easy, medium, hard };

// One multiple-choice question of the bank. Two questions are the same
// question when their ids are equal, whatever their texts say.
struct Question
{
    qint64 id = 0;
    QString category;
    QString questionText;
    QStringList options;
    qint64 correctAnswerIndex = 0;
    QString explanation;
    Difficulty difficulty = Difficulty::untagged;

    friend bool operator==(const Question& a, const Question& b) { return a.id == b.id; }
};
Q_DECLARE_TYPEINFO(Question, Q_RELOCATABLE_TYPE);
