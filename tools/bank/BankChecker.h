#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the checker found in one resource directory.
struct BankFinding
{
    enum class Severity { warning, error };
    Severity severity = Severity::error;
    QString file;    // "science.json"
    QString message; // "question 1003 (position 2): ..."
};

struct BankFileSummary
{
    QString file;
    bool present = false;
    bool loads = false;
    int questionCount = 0;
    QString loadError; // the decoder's reason, with line and column when it has them
};

struct BankStats
{
    QList<QPair<QString, int>> questionsPerCategory; // sorted by key
    QList<QPair<QString, int>> questionsPerFile;     // in load order
    QList<QPair<int, int>> optionCounts;             // options -> questions
    QList<QPair<int, int>> answerPositions;          // position -> questions
};

struct BankReport
{
    QList<BankFileSummary> files;
    QList<BankFinding> findings;
    BankStats stats;
    int questionCount = 0;

    int errorCount() const;
    int warningCount() const;
    bool isClean() const { return errorCount() == 0; }
};

// Reads a bank with the game's own decoder and lists what would go wrong in
// play: answers outside the options, too few or repeated options, empty texts,
// repeated ids, unknown category keys.
BankReport checkBank(const QString& resourceDirectory);

// Plain-text renderings for the command line.
QString formatCheck(const BankReport& report);
QString formatStats(const BankReport& report);
