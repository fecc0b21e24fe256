#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "NumericOptions.h"

// Turns community question sets into a bank folder the game plays with
// --resources DIR.
//
// Two formats are read:
// - OpenTriviaQA text files: questions separated by blank lines, each
//   "#Q question" (the text may go on over further lines), "^ right answer"
//   and options "A ...", "B ...", ... The file's name (without extension)
//   is its category.
// - Open Trivia DB answers: the JSON object the API returns, with a
//   "results" array of {type, difficulty, category, question,
//   correct_answer, incorrect_answers}, HTML entities in every text.
//
// Categories are mapped onto the game's eight keys by a fixed table (see
// mapCategory), anything unknown going to "general". Right answers are placed
// evenly over the option positions, numeric options in ascending order, and
// true/false questions get "True or false: " and the options True, False.
// Questions whose right answer is not among their options, or with two
// options alike (ignoring case and spaces at the ends), are skipped and
// counted; so are questions with no text or fewer than two options.

enum class ImportFormat { openTriviaQA, openTdb };

struct ImportedQuestion
{
    QString category; // one of the game's eight keys
    QString questionText;
    QStringList options;
    int correctAnswerIndex = 0;
    QString explanation;
    QString difficulty; // "easy", "medium", "hard" or empty
};

struct ImportCounts
{
    int read = 0;
    int imported = 0;
    int noRightAnswer = 0;
    int duplicateOptions = 0;
    int incomplete = 0; // no text, or fewer than two options
};

struct ImportSource
{
    QString name; // the file as given
    ImportCounts counts;
    QString error; // set when the file could not be read at all
};

struct ImportResult
{
    QList<ImportSource> sources;
    QList<ImportedQuestion> questions; // in the order read
    QMap<QString, int> perCategory;
    QString error; // set when the bank could not be written

    ImportCounts total() const;
    bool ok() const;
};

// The game's category key for a source category name (case and spaces at
// the ends ignored), "general" when the table does not know it.
QString mapCategory(ImportFormat format, const QString& sourceCategory);
// The table itself, source name -> key, for the documentation and the tests.
QList<QPair<QString, QString>> categoryTable(ImportFormat format);

// Decodes HTML character references: the named ones Open Trivia DB uses and
// every numeric one (&#39; &#x27;). Unknown names stay as they are; a number
// that is no character becomes U+FFFD.
QString decodeHtmlEntities(const QString& text);

// Reads one source into `result`, appending its questions. `name` is the
// file name, whose base names the category of an OpenTriviaQA file.
// Numbers are read, and true/false questions worded, in `language`
// ("Verdadero o falso: ", with Verdadero and Falso, for a Spanish source).
void readSource(ImportFormat format, const QString& name, const QByteArray& bytes,
                ImportResult& result, const BankLanguage& language = {});

// Assigns ids and writes the nine bank files into `directory`, which must be
// a new name or an empty folder (not a link); copies the sound files (*.wav,
// *.mp3) of `soundDirectory` beside them. Everything is written into a
// temporary folder beside `directory` and renamed into place at the end: on
// failure nothing is left. Ids go by category, science 10000001 and up, sports 20000001
// and up, and so on (the category's position in the load order times ten
// million), far from the shipped bank's ids so that progress kept for one
// never counts for the other. Returns an empty string, or why it failed.
QString writeBank(ImportResult& result, const QString& directory, const QString& soundDirectory,
                  QStringList* soundsCopied = nullptr);

// Makes the write of the bank's file number `afterFiles` (0: the first) fail
// as on a full disk; -1 writes normally again. For tests.
void failImportWritesForTesting(int afterFiles);

// The whole command: reads every file, writes the bank.
ImportResult importFiles(ImportFormat format, const QStringList& files, const QString& directory,
                         const QString& soundDirectory, QStringList* soundsCopied = nullptr,
                         const BankLanguage& language = {});

// The summary printed after an import.
QString formatImport(const ImportResult& result, const QStringList& soundsCopied);

// Serialises questions the way the bank files are written (keys in the
// order id, category, questionText, options, correctAnswerIndex,
// explanation, difficulty; two-space indentation).
QByteArray bankFileJson(const QList<ImportedQuestion>& questions, const QList<qint64>& ids);
