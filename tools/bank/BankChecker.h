#pragma once

#include "Question.h"

#include <QList>
#include <QString>
#include <QStringList>

#include "NumericOptions.h"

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

// How many questions of a file (or of the whole bank) carry each difficulty.
struct DifficultySpread
{
    int easy = 0;
    int medium = 0;
    int hard = 0;
    int unset = 0;
};

struct BankStats
{
    QList<QPair<QString, int>> questionsPerCategory; // sorted by key
    QList<QPair<QString, int>> questionsPerFile;     // in load order
    QList<QPair<int, int>> optionCounts;             // options -> questions
    QList<QPair<int, int>> answerPositions;          // position -> questions
    // Questions whose options are all one number in the same words ("1868",
    // "12 yards (11 m)"): how many, and where their right answers sit.
    int numericQuestions = 0;
    QList<QPair<int, int>> numericAnswerPositions;   // position -> questions
    QList<QPair<QString, DifficultySpread>> difficultyPerFile; // in load order
    DifficultySpread difficulty;                               // the whole bank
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
    // With strict checking a warning fails the bank as an error does.
    bool passes(bool strict) const { return strict ? findings.isEmpty() : isClean(); }
};

// Reads a bank with the game's own decoder and lists what would go wrong in
// play: answers outside the options, too few or repeated options, empty texts,
// repeated ids, a "difficulty" other than "easy", "medium" or "hard" (errors);
// unknown category keys, empty explanations (the game shows nothing, as
// imported banks have it), and what gives an answer away or reads badly
// (warnings): numeric options out of order, a right answer named in another
// question or explanation of its category, true/false wording without
// "True or false:", an option more than twice as long as every other one,
// and texts too long to read at a glance.
// A whole-bank pass then looks at the pairs a round of mixed categories can
// bring together (warnings): a question asked twice, word for word or as the
// same fact (askTheSameFact, in any two files), and a question of one
// category whose text, options or explanation names the right answer of a
// question of another category on the same subject (a name of both texts that
// few questions of the bank use), or that names it while the other names its
// own answer in turn, one of the two answers being of two words or more or a
// year.
//
// The bank's language is its folder's name where that is one of the game's
// other languages (resources/es): its numbers ("1,5", "1.500"), years
// ("44 a. C.") and true/false wording ("Verdadero o falso: ") are read so,
// and so are its common words ("¿Cuántos", "el") and, in Spanish, names of
// places and titles that put the noun first ("Mar Caspio", "Premio Nobel")
// or end in a side or size ("Irlanda del Norte", "Estados Unidos"): these
// are not read as a person's surname.

BankReport checkBank(const QString& resourceDirectory);
BankReport checkBank(const QString& resourceDirectory, const BankLanguage& language);

// Whether two questions ask the same fact, so that one of them gives the
// other away when both come up in a round:
// - their texts read the same, word for word (any case, any punctuation);
// - their right answers agree ("Vesuvius" and "Mount Vesuvius") and so does
//   their subject: the names of one text (capitalised words, numbers) are all
//   in the other, or all its other words are ("Who composed “West Side
//   Story”?" and "Who composed the music for the 1957 musical “West Side
//   Story”?");
// - each names the other's right answer in its text or explanation and at
//   least half of the words of the shorter text are in the other ("the
//   chemical name for common table salt", "the chemical formula of common
//   table salt").
// The words of the answers and common words ("which", "the") do not count
// toward a subject, and true/false statements never agree by their answers.
// The words are read in `language`: its common words ("¿Cuántos", "el")
// and its true/false wording do not count.
bool askTheSameFact(const Question& a, const Question& b, const BankLanguage& language = {});

// A name (a capitalised word or a number) marks a subject shared across
// categories when at most this many questions of the bank use it.
inline constexpr int maximumSubjectQuestions = 5;

// The limits of the length warnings, in characters.
inline constexpr int maximumOptionLength = 300;
inline constexpr int maximumTextLength = 1000;

// Plain-text renderings for the command line.
QString formatCheck(const BankReport& report, bool strict = false);
QString formatStats(const BankReport& report);
