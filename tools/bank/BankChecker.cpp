/*
 * Reads the question files of one directory, checks each question on its own and then against the
 * others, and returns findings and statistics that the two format functions turn into text.
 * Checker::run() goes through the files first, and each decoded question leaves an Entry in one
 * list; the passes that compare questions work on that list afterwards and know a question by its
 * index in it. Those comparisons rest on runs of words and on sets of names and subject words,
 * with word lists chosen by the bank's language. askTheSameFact() applies the same comparison to
 * two questions without a bank.
 */
#include "BankChecker.h"

#include "BankFiles.h"
#include "NumericOptions.h"
#include "QuestionDecoder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// --- Answers named elsewhere -------------------------------------------------
//
// Texts are compared word by word (runs of letters and digits, any case), so
// "Naismith" is found in "Naismith's" but "Iron" is not found in "Ironbridge".
// A right answer is looked for in the texts and explanations of the other
// questions of its category when it is distinctive enough to give itself away:
// - an answer of two words or more ("Donkey Kong", "Peach baskets");
// - a number of four digits or more, a year most often ("1868");
// - a person's surname: the last word of a name of two to four capitalised
//   words ("James Naismith" is found by "Naismith", "Ludwig van Beethoven" by
//   "Beethoven"), when that word has five letters or more and is not a
//   common noun of places and bodies ("Atlantic Ocean", "Persian Empire"),
//   nor the name one of a place or title ("Great Britain", "New South
//   Wales", "The Open Championship", "A Midsummer Night's Dream"),
//   and where it does not stand in another name ("David" of "Larry David"
//   is not found in "David Simon", nor "Fantasy" in "Final Fantasy").
// Answers of one ordinary word ("Oxygen", "Peru", "Yellow") recur across a
// category by nature and are left to the reader, as are "True" and "False".

constexpr int minimumYearDigits = 4;
// Counted on the last word alone: "Verdi" with five letters is searched for on its own, "Bach"
// with four is not.
constexpr int minimumSurnameLetters = 5;

// Anything that is neither letter nor digit ends a word and is dropped: "Naismith's" gives
// "Naismith" and "s", and "1,000" gives "1" and "000". The words keep their case, and none of them
// is empty, so callers may look at the first character without a test.
QStringList wordsOf(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    // A text that ends in a letter or digit has no separator after its last word, so that word is
    // added here.
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Works on its own copy and changes neither the number nor the order of the words, so a position
// in the lowered list is the same position in the original. The search for surnames relies on
// this.
QStringList lowered(QStringList words)
{
    for (QString& word : words)
        word = word.toLower();
    return words;
}

// The entries are lower case and compared exactly. They are the words allowed to stand without a
// capital in a name, as "van" in "Ludwig van Beethoven"; a "Van" passes by its capital instead.
bool isNameParticle(const QString& word)
{
    static const QSet<QString> particles = {
        QStringLiteral("de"),  QStringLiteral("da"),  QStringLiteral("di"),  QStringLiteral("del"),
        QStringLiteral("della"), QStringLiteral("van"), QStringLiteral("von"), QStringLiteral("der"),
        QStringLiteral("den"), QStringLiteral("du"),  QStringLiteral("la"),  QStringLiteral("le"),
        QStringLiteral("y"),   QStringLiteral("bin"), QStringLiteral("ibn"), QStringLiteral("al"),
    };
    return particles.contains(word);
}

// Compared exactly, with the capital, against the last word of an answer. The words that already
// have a capital have passed the name test, so no lower-case forms are needed.
bool isCommonNoun(const QString& word)
{
    static const QSet<QString> nouns = {
        QStringLiteral("Ocean"),    QStringLiteral("River"),    QStringLiteral("Mountains"),
        QStringLiteral("Strait"),   QStringLiteral("Channel"),  QStringLiteral("Islands"),
        QStringLiteral("Island"),   QStringLiteral("Desert"),   QStringLiteral("Canal"),
        QStringLiteral("Empire"),   QStringLiteral("Kingdom"),  QStringLiteral("Republic"),
        QStringLiteral("States"),   QStringLiteral("Union"),    QStringLiteral("Company"),
        QStringLiteral("Revolution"), QStringLiteral("Dynasty"), QStringLiteral("Church"),
        QStringLiteral("Party"),    QStringLiteral("Treaty"),   QStringLiteral("Games"),
        QStringLiteral("Award"),    QStringLiteral("Trophy"),   QStringLiteral("Prize"),
        QStringLiteral("Orchestra"), QStringLiteral("Theatre"), QStringLiteral("Street"),
        QStringLiteral("Square"),   QStringLiteral("Palace"),   QStringLiteral("Tower"),
    };
    return nouns.contains(word);
}

// The surname that finds a person's name on its own, or nothing when the
// answer does not read as a name.
bool opensAPlaceOrTitle(const QString& word)
{
    // Tested on the first word only, and it applies in each language. "Great Britain" is turned
    // away by "Great", before "Britain" could be taken for a surname.
    static const QSet<QString> words = {
        QStringLiteral("The"),   QStringLiteral("A"),     QStringLiteral("An"),
        QStringLiteral("Great"), QStringLiteral("New"),   QStringLiteral("Old"),
        QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East"),
        QStringLiteral("West"),  QStringLiteral("Upper"), QStringLiteral("Lower"),
        QStringLiteral("Middle"), QStringLiteral("Saint"), QStringLiteral("St"),
        QStringLiteral("San"),   QStringLiteral("Santa"), QStringLiteral("Mount"),
        QStringLiteral("Lake"),  QStringLiteral("Cape"),  QStringLiteral("Port"),
    };
    return words.contains(word);
}

// Spanish names its places and titles noun first: "Mar Caspio", "Canal de
// Mozambique", "Río Grande", "Territorio del Norte", "Premio Nobel"; and ends
// a name of a place with its side or size: "Irlanda del Norte", "Estados
// Unidos", "América Central".
bool opensASpanishPlaceOrTitle(const QString& word)
{
    // Used in addition to the list above, and only when the bank's language is Spanish. "Mar
    // Caspio" is turned away by "Mar", or "Caspio" would pass for a surname.
    static const QSet<QString> words = {
        QStringLiteral("El"),       QStringLiteral("La"),        QStringLiteral("Los"),
        QStringLiteral("Las"),      QStringLiteral("Un"),        QStringLiteral("Una"),
        QStringLiteral("Mar"),      QStringLiteral("Río"),       QStringLiteral("Canal"),
        QStringLiteral("Océano"),   QStringLiteral("Estrecho"),  QStringLiteral("Isla"),
        QStringLiteral("Islas"),    QStringLiteral("Desierto"),  QStringLiteral("Imperio"),
        QStringLiteral("Reino"),    QStringLiteral("República"), QStringLiteral("Estados"),
        QStringLiteral("Unión"),    QStringLiteral("Territorio"), QStringLiteral("Monte"),
        QStringLiteral("Montes"),   QStringLiteral("Lago"),      QStringLiteral("Cabo"),
        QStringLiteral("Puerto"),   QStringLiteral("Golfo"),     QStringLiteral("Cordillera"),
        QStringLiteral("Península"), QStringLiteral("Bahía"),    QStringLiteral("Sierra"),
        QStringLiteral("Premio"),   QStringLiteral("Copa"),      QStringLiteral("Trofeo"),
        QStringLiteral("Torre"),    QStringLiteral("Palacio"),   QStringLiteral("Plaza"),
        QStringLiteral("Calle"),    QStringLiteral("Teatro"),    QStringLiteral("Orquesta"),
        QStringLiteral("Partido"),  QStringLiteral("Tratado"),   QStringLiteral("Juegos"),
        QStringLiteral("Iglesia"),  QStringLiteral("Dinastía"),  QStringLiteral("Revolución"),
        QStringLiteral("Compañía"), QStringLiteral("Gran"),      QStringLiteral("Nueva"),
        QStringLiteral("Nuevo"),    QStringLiteral("San"),       QStringLiteral("Santa"),
        QStringLiteral("Santo"),
    };
    return words.contains(word);
}

// Looks at the other end of the answer: "Irlanda del Norte" opens like a name, and "Norte" has the
// five letters a surname needs, so only its last word shows that it is a place.
bool endsASpanishPlace(const QString& word)
{
    static const QSet<QString> words = {
        QStringLiteral("Norte"),    QStringLiteral("Sur"),       QStringLiteral("Este"),
        QStringLiteral("Oeste"),    QStringLiteral("Grande"),    QStringLiteral("Unidos"),
        QStringLiteral("Unido"),    QStringLiteral("Central"),   QStringLiteral("Occidental"),
        QStringLiteral("Oriental"), QStringLiteral("Mayor"),     QStringLiteral("Menor"),
        QStringLiteral("Bajos"),    QStringLiteral("Meridional"), QStringLiteral("Septentrional"),
    };
    return words.contains(word);
}

// Splits at spaces and not with wordsOf(), so a hyphen or an apostrophe stays inside its word:
// "Jean-Paul Sartre" is a name of two words and gives "Sartre". An empty result means that the
// answer has no word to be searched for on its own.
QString surnameOf(const QString& answer, const BankLanguage& language)
{
    const QStringList words = answer.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() > 4 || opensAPlaceOrTitle(words.first()))
        return {};
    if (language.code == u"es" && (opensASpanishPlaceOrTitle(words.first()) || endsASpanishPlace(words.last())))
        return {};
    // Each word needs a capital or has to be a particle. "Peach baskets" fails at "baskets" and is
    // then searched for only as a whole.
    for (const QString& word : words)
        if (!isNameParticle(word) && !word.front().isUpper())
            return {};
    const QString last = words.last();
    // The last word has to consist of letters only, since the texts searched are split at other
    // characters: a surname such as "O'Brien" would never be found as one word.
    if (last.size() < minimumSurnameLetters || isCommonNoun(last)
        || !std::all_of(last.cbegin(), last.cend(), [](QChar c) { return c.isLetter(); }))
        return {};
    return last;
}

// True for an empty list as well, so callers have to rule out a missing answer themselves. A
// number split by its separator still counts: "1" and "000" are both digits.
bool isNumber(const QStringList& words)
{
    return std::all_of(words.cbegin(), words.cend(), [](const QString& word) {
        return std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
    });
}

// --- Facts asked twice and subjects shared across categories ----------------
//
// A mixed round puts questions of every category side by side, so the
// whole-bank pass compares any two of them. A word counts toward a subject
// when it is not a common word and has three characters or more (a number:
// two digits or more); a name is such a word written with a capital, or a
// number.

// The Spanish words that say nothing of a subject: articles, prepositions,
// pronouns, the question words ("¿Cuántos", "¿Qué"), and "verdadero" and
// "falso".
bool isCommonSpanishWord(const QString& lower)
{
    // Built on the first call and kept. The lambda fills the set once, and later calls only look a
    // word up.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        const char* const list[] = {
            "a", "al", "algo", "algún", "alguna", "algunas", "alguno", "algunos", "ante", "antes",
            "así", "aunque", "bajo", "cada", "casi", "como", "cómo", "con", "contra", "cual", "cuál",
            "cuales", "cuáles", "cuando", "cuándo", "cuanto", "cuánto", "cuánta", "cuántas", "cuántos",
            "de", "del", "desde", "donde", "dónde", "durante", "e", "el", "él", "ella", "ellas", "ellos",
            "en", "entre", "era", "eran", "es", "esa", "esas", "ese", "eso", "esos", "esta", "está",
            "estas", "este", "esto", "estos", "fue", "fueron", "ha", "había", "han", "hasta", "hay",
            "la", "las", "le", "les", "lo", "los", "más", "muy", "ni", "no", "nos", "o", "otra", "otras",
            "otro", "otros", "para", "pero", "por", "porque", "qué", "que", "quien", "quién", "quienes",
            "quiénes", "se", "sea", "ser", "si", "sí", "sido", "sin", "sobre", "son", "su", "sus",
            "también", "tan", "tanto", "tiene", "tienen", "toda", "todas", "todo", "todos", "tras",
            "tu", "tú", "un", "una", "unas", "uno", "unos", "y", "ya", "según", "cuyo", "cuya",
            "llamado", "llamada", "conocido", "conocida", "verdadero", "falso", "c",
        };
        // The list holds accented letters, so it has to be read as UTF-8; read as Latin-1, "qué"
        // would never match.
        for (const char* word : list)
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words.contains(lower);
}

// Expects the word in lower case. Any language other than Spanish is judged by the English list
// below.
bool isCommonWord(const QString& lower, const BankLanguage& language)
{
    if (language.code == u"es")
        return isCommonSpanishWord(lower);
    static const QSet<QString> words = [] {
        QSet<QString> set;
        const char* const list[] = {
            "a",      "about",  "after",   "against", "all",    "also",   "an",     "and",
            "another", "any",   "are",     "around",  "as",     "at",     "be",     "became",
            "become", "been",   "before",  "being",   "between", "both",  "but",    "by",
            "called", "can",    "could",   "did",     "do",     "does",   "during", "each",
            "every",  "for",    "from",    "had",     "has",    "have",   "he",     "her",
            "here",   "him",    "his",     "how",     "if",     "in",     "into",   "is",
            "it",     "its",    "known",   "many",    "more",   "most",   "much",   "named",
            "no",     "not",    "of",      "on",      "one",    "only",   "or",     "other",
            "our",    "over",   "per",     "she",     "so",     "some",   "such",   "than",
            "that",   "the",    "their",   "them",    "then",   "there",  "these",  "they",
            "this",   "those",  "through", "to",      "two",    "under",  "until",  "up",
            "us",     "used",   "very",    "was",     "we",     "were",   "what",   "when",
            "where",  "which",  "while",   "who",     "whom",   "whose",  "why",    "will",
            "with",   "would",  "you",     "your",    "true",   "false",  "ad",     "bc",
        };
        for (const char* word : list)
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words.contains(lower);
}

// For one word, where isNumber() takes a whole answer.
bool isAllDigits(const QString& word)
{
    return std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
}

// "42" counts and "7" does not; "Nile" counts and "Io" does not. Numbers are decided before the
// list of common words is looked at.
bool isSubjectWord(const QString& word, const BankLanguage& language)
{
    if (isAllDigits(word))
        return word.size() >= 2;
    return word.size() >= 3 && !isCommonWord(word.toLower(), language);
}

// A set, so a word repeated in the text has no more weight than one used once.
QSet<QString> subjectWordsOf(const QString& text, const BankLanguage& language)
{
    QSet<QString> set;
    for (const QString& word : wordsOf(text))
        if (isSubjectWord(word, language))
            set.insert(word.toLower());
    return set;
}

// A capital at the start of a sentence counts as well: in "Name the river", "Name" is a name by
// this rule. Question words such as "Which" drop out because they are common words.
bool isName(const QString& word, const BankLanguage& language)
{
    return isSubjectWord(word, language) && (word.front().isUpper() || isAllDigits(word));
}

// Needs the text with its own capitals, because the capital is what makes a name. Only the result
// is in lower case, ready for comparison.
QSet<QString> namesOf(const QString& text, const BankLanguage& language)
{
    QSet<QString> set;
    for (const QString& word : wordsOf(text))
        if (isName(word, language))
            set.insert(word.toLower());
    return set;
}

// Looks for the run as neighbouring words in the same order: "vesuvius" is found in "mount
// vesuvius" at position 1. Case has to agree already. An empty run is never found, so a missing
// answer does not count as named.
bool containsRun(const QStringList& words, const QStringList& run)
{
    if (run.isEmpty() || run.size() > words.size())
        return false;
    // The bound leaves room for the whole run, which std::equal needs because it does not check
    // the end of the longer list.
    for (qsizetype at = 0; at + run.size() <= words.size(); ++at)
        if (std::equal(run.cbegin(), run.cend(), words.cbegin() + at))
            return true;
    return false;
}

// What the fact comparisons need of one question, worked out once.
struct FactView
{
    QStringList textWords;   // lower case
    QStringList answerWords; // lower case; empty when the answer index names no option
    bool trueOrFalse = false;
    // The options are left out: a wrong option that names something states nothing about it.
    QStringList statedWords; // text and explanation, lower case
    // Chosen by their capitals but stored in lower case.
    QSet<QString> names;     // of the text
    QSet<QString> subject;   // subject words of the text
};

// Options exactly the language's "True" and "False".
bool isTrueOrFalse(const Question& q, const BankLanguage& language = {})
{
    // Both lists are sorted before they are compared, so the order of the two options does not
    // matter. A third option, or other spelling or case, makes it an ordinary question.
    QStringList options;
    for (const QString& option : q.options)
        options.append(option.trimmed());
    options.sort();
    QStringList trueAndFalse{language.trueWord, language.falseWord};
    trueAndFalse.sort();
    return options == trueAndFalse;
}

FactView factViewOf(const Question& q, const BankLanguage& language)
{
    FactView view;
    view.textWords = lowered(wordsOf(q.questionText));
    // An index outside the options leaves the list empty, and the comparisons below take that for
    // a question without an answer.
    if (q.correctAnswerIndex >= 0 && q.correctAnswerIndex < q.options.size())
        view.answerWords = lowered(wordsOf(q.options.at(q.correctAnswerIndex)));
    view.trueOrFalse = isTrueOrFalse(q, language);
    // The line break keeps the last word of the text from running into the first word of the
    // explanation.
    view.statedWords = lowered(wordsOf(q.questionText + u'\n' + q.explanation));
    view.names = namesOf(q.questionText, language);
    view.subject = subjectWordsOf(q.questionText, language);
    return view;
}

// "Vesuvius" and "Mount Vesuvius" agree; "Gregory I" and "Gregory XIII" do not.
bool answersAgree(const QStringList& a, const QStringList& b, const BankLanguage& language)
{
    // Comes before the test for equality, so two questions that both lack an answer do not agree
    // with each other.
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    // With equal lengths neither answer can hold the other unless they are the same, which was
    // settled above. So "Gregory I" and "Gregory XIII" fall through to false.
    const QStringList& shorter = a.size() < b.size() ? a : b;
    const QStringList& longer = a.size() < b.size() ? b : a;
    // A shorter answer of common or very short words alone proves nothing by standing inside a
    // longer one: "7" does not agree with "7 days".
    const bool ordinary = std::all_of(shorter.cbegin(), shorter.cend(),
                                      [&](const QString& word) { return !isSubjectWord(word, language); });
    return !ordinary && containsRun(longer, shorter);
}

// Takes the words of both answers out of a set. Otherwise an answer that two questions share would
// pass for a subject they share.
QSet<QString> without(QSet<QString> set, const QStringList& a, const QStringList& b)
{
    for (const QString& word : a)
        set.remove(word);
    for (const QString& word : b)
        set.remove(word);
    return set;
}

// The smaller set is not empty and lies within the larger one.
bool oneWithinTheOther(const QSet<QString>& a, const QSet<QString>& b)
{
    // Both lines use the same test, so with equal sizes one name refers to each set and not both
    // to the same. Two sets of equal size then have to hold the same words.
    const QSet<QString>& smaller = a.size() <= b.size() ? a : b;
    const QSet<QString>& larger = a.size() <= b.size() ? b : a;
    return !smaller.isEmpty() && larger.contains(smaller);
}

// Two questions ask the same fact in one of three ways. Their texts have the same words; or their
// answers agree and the names or subject words of one text lie within those of the other; or each
// states the other's answer and they share at least half the subject words of the smaller set. The
// last way finds a question turned round.
bool sameFact(const FactView& a, const FactView& b, const BankLanguage& language)
{
    if (!a.textWords.isEmpty() && a.textWords == b.textWords)
        return true;
    // "True" and "False" say nothing of the fact asked, so two such questions can match only by
    // their texts.
    if (a.answerWords.isEmpty() || b.answerWords.isEmpty() || a.trueOrFalse || b.trueOrFalse)
        return false;
    if (answersAgree(a.answerWords, b.answerWords, language)) {
        // "Who painted the Mona Lisa?" and "Which artist made the Mona Lisa?", both answered by
        // Leonardo da Vinci, have the names "mona" and "lisa" in common and count as the same.
        // When no names are left, the subject words decide.
        return oneWithinTheOther(without(a.names, a.answerWords, b.answerWords),
                                 without(b.names, a.answerWords, b.answerWords))
               || oneWithinTheOther(without(a.subject, a.answerWords, b.answerWords),
                                    without(b.subject, a.answerWords, b.answerWords));
    }
    // The pair turned round: "What is the capital of Peru?" with the answer Lima, and "Lima is the
    // capital of which country?" with the answer Peru. Each names the other's answer, and without
    // the answers "capital" lies in both subjects. Naming in one direction alone is not enough
    // here.
    if (!containsRun(a.statedWords, b.answerWords) || !containsRun(b.statedWords, a.answerWords))
        return false;
    const QSet<QString> subjectA = without(a.subject, a.answerWords, b.answerWords);
    const QSet<QString> subjectB = without(b.subject, a.answerWords, b.answerWords);
    const QSet<QString>& smaller = subjectA.size() <= subjectB.size() ? subjectA : subjectB;
    const QSet<QString>& larger = subjectA.size() <= subjectB.size() ? subjectB : subjectA;
    if (smaller.isEmpty())
        return false;
    const auto shared = std::count_if(smaller.cbegin(), smaller.cend(),
                                      [&](const QString& word) { return larger.contains(word); });
    // Half or more, without the rounding of an integer division: of three words two have to be
    // shared, since 2 * 1 is less than 3.
    return 2 * shared >= smaller.size();
}

// Where an id was used first. Later uses are compared with that place, not with one another.
struct SeenId
{
    QString file;
    QString category;
};

// What the cross-question checks need of one question.
struct Entry
{
    QString file;
    // The beginning of a message, with the id, the position and a closing colon, so that later
    // passes can name the question without its file.
    QString where;
    qint64 id = 0;
    QString category;
    // Trimmed, and kept in its own spelling for the messages.
    QString answer; // empty when the answer index names no option
    QString questionText;
    QString explanation;
    Question question;
};

const QStringList& difficultyLevels()
{
    // The order matters: checkDifficulty() takes the index in this list to choose the counter.
    static const QStringList levels = {QStringLiteral("easy"), QStringLiteral("medium"),
                                       QStringLiteral("hard")};
    return levels;
}

// Made for one run over one directory. Its members collect ids, counts and entries across the
// files, and run() gives the report away at the end, so a second run needs a new object.
class Checker
{
public:
    Checker(QString directory, BankLanguage language)
        : m_directory(std::move(directory))
        , m_language(std::move(language))
    {
    }

    // The files have to come first, because the two comparing passes need the entries of all of
    // them, and the statistics are copied last from the finished counts.
    BankReport run()
    {
        // The main file is read before the category files, so an id used in both is reported at
        // the category file and refers back to the main one.
        const QStringList names = QStringList{mainQuestionFile()} + categoryQuestionFiles();
        for (const QString& name : names)
            checkFile(name + QStringLiteral(".json"));
        reportAnswersNamedElsewhere();
        reportAcrossTheBank();
        reportStrayFiles(names);
        fillStats();
        return std::move(m_report);
    }

private:
    void checkFile(const QString& fileName)
    {
        BankFileSummary summary;
        summary.file = fileName;
        QFile file(m_directory + u'/' + fileName);
        summary.present = file.exists();
        // A missing file gives only a warning, while one that cannot be opened or decoded is an
        // error. In all three cases the summary is still added, but no questions are counted.
        if (!summary.present) {
            warn(fileName, QStringLiteral("file is missing; the game plays without it"));
            m_report.files.append(summary);
            return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            summary.loadError = file.errorString();
            error(fileName, QStringLiteral("cannot be read: ") + summary.loadError);
            m_report.files.append(summary);
            return;
        }
        const QByteArray bytes = file.readAll();
        const DecodedQuestions decoded = decodeQuestions(bytes);
        if (!decoded.ok) {
            summary.loadError = decoded.error.description;
            error(fileName, QStringLiteral("does not load: ") + decoded.error.description);
            m_report.files.append(summary);
            return;
        }
        summary.loads = true;
        summary.questionCount = static_cast<int>(decoded.questions.size());
        // Added before the questions are checked. The list of summaries also tells formatCheck()
        // which names are bank files, so a file has to be in it whatever its questions turn out to
        // be.
        m_report.files.append(summary);
        m_report.questionCount += summary.questionCount;
        // The game reads only the six keys; "difficulty" is the checker's own.
        const QJsonArray objects = QJsonDocument::fromJson(bytes).array();
        DifficultySpread spread;
        for (qsizetype position = 0; position < decoded.questions.size(); ++position) {
            const Question& question = decoded.questions.at(position);
            checkQuestion(fileName, position, question);
            checkDifficulty(fileName, position, question,
                            objects.at(position).toObject().value(QLatin1String("difficulty")),
                            spread);
        }
        // Kept for the file by itself and then added to the total of the bank, so both views come
        // from the same counts.
        m_report.stats.difficultyPerFile.append({fileName, spread});
        DifficultySpread& total = m_report.stats.difficulty;
        total.easy += spread.easy;
        total.medium += spread.medium;
        total.hard += spread.hard;
        total.unset += spread.unset;
    }

    // The position counts from 0, as the index in the JSON array does. It finds the question even
    // when its id is wrong or used twice.
    static QString whereOf(const Question& q, qsizetype position)
    {
        return QStringLiteral("question %1 (position %2): ").arg(q.id).arg(position);
    }

    void checkDifficulty(const QString& fileName, qsizetype position, const Question& q,
                         const QJsonValue& value, DifficultySpread& spread)
    {
        // A question without the key is counted but gets no finding, so a bank that is not yet
        // rated passes.
        if (value.isUndefined()) {
            spread.unset += 1;
            return;
        }
        // Anything that is not a string gets -1, as an unknown word does. The comparison is exact,
        // so "Easy" is refused.
        const qsizetype level = value.isString() ? difficultyLevels().indexOf(value.toString()) : -1;
        if (level < 0) {
            // Says what was found in its place. Undefined has already been dealt with above, so
            // what is left at the end of the chain is an object.
            const QString found = value.isString() ? u'"' + value.toString() + u'"'
                                  : value.isDouble()  ? QString::number(value.toDouble())
                                  : value.isBool()    ? QLatin1String(value.toBool() ? "true" : "false")
                                  : value.isNull()    ? QStringLiteral("null")
                                  : value.isArray()   ? QStringLiteral("an array")
                                                      : QStringLiteral("an object");
            error(fileName, whereOf(q, position)
                                + QStringLiteral("difficulty must be \"easy\", \"medium\" or "
                                                 "\"hard\", found %1")
                                      .arg(found));
            // Counted as unset besides the error, so the four counts add up to the number of
            // questions in the file.
            spread.unset += 1;
            return;
        }
        (level == 0 ? spread.easy : level == 1 ? spread.medium : spread.hard) += 1;
    }

    void checkQuestion(const QString& fileName, qsizetype position, const Question& q)
    {
        const QString where = whereOf(q, position);
        const qsizetype optionCount = q.options.size();

        // Reported, and the checks go on, so one run shows all that is wrong with a question. What
        // needs the right answer is guarded by answerInRange below.
        if (q.correctAnswerIndex < 0 || q.correctAnswerIndex >= optionCount)
            error(fileName, where + QStringLiteral("correctAnswerIndex %1 is outside the %2 options")
                                        .arg(q.correctAnswerIndex)
                                        .arg(optionCount));
        if (optionCount < 2)
            error(fileName, where + QStringLiteral("has %1 option(s); a question needs at least two")
                                        .arg(optionCount));
        checkTexts(fileName, where, q);
        checkId(fileName, where, q);
        // An empty category is left to checkTexts(), which calls it an error; a warning on top
        // would say the same thing twice.
        if (!q.category.isEmpty() && !isKnownCategory(q.category))
            warn(fileName, where + QStringLiteral("category \"%1\" is not one of the eight known "
                                                  "categories")
                                       .arg(q.category));

        const bool answerInRange = q.correctAnswerIndex >= 0 && q.correctAnswerIndex < optionCount;
        checkNumericOrder(fileName, where, q, answerInRange);
        checkTrueOrFalse(fileName, where, q);
        checkLengths(fileName, where, q);
        // A question with findings gets its entry too. Its answer is empty when the index names no
        // option, and the passes that look for answers leave it out.
        m_entries.append({fileName, where, q.id, q.category,
                          answerInRange ? q.options.at(q.correctAnswerIndex).trimmed() : QString(),
                          q.questionText, q.explanation, q});

        m_categoryCounts[q.category] += 1;
        m_optionCounts[static_cast<int>(optionCount)] += 1;
        // Questions with a wrong index are missing from these counts, so the shares in the
        // statistics can add up to less than 100 %.
        if (answerInRange)
            m_answerPositions[static_cast<int>(q.correctAnswerIndex)] += 1;
    }

    void checkNumericOrder(const QString& fileName, const QString& where, const Question& q,
                           bool answerInRange)
    {
        // Gives no values when the options do not read as numbers in this language; the question
        // is then no concern of this check.
        const auto values = numericValues(q.options, m_language);
        if (!values)
            return;
        // Counted before the index is looked at, so this number can be larger than the sum of the
        // positions below it.
        m_report.stats.numericQuestions += 1;
        if (answerInRange)
            m_numericAnswerPositions[static_cast<int>(q.correctAnswerIndex)] += 1;
        // Equal neighbours are accepted: 5, 5, 9 is in order, while 10, 5, 20 gives one warning
        // for the question.
        if (!std::is_sorted(values->cbegin(), values->cend()))
            warn(fileName, where + QStringLiteral("numeric options are not in ascending order"));
    }

    void checkTrueOrFalse(const QString& fileName, const QString& where, const Question& q)
    {
        // Recognised by its options alone, so a question with other options may begin as it likes.
        if (!isTrueOrFalse(q, m_language))
            return;
        if (!q.questionText.trimmed().startsWith(m_language.trueOrFalsePrefix))
            warn(fileName, where + QStringLiteral("a true/false question should begin with \"%1\"")
                                       .arg(m_language.trueOrFalsePrefix));
    }

    void checkLengths(const QString& fileName, const QString& where, const Question& q)
    {
        // The size counts UTF-16 units, so an emoji can count as two. Question and explanation are
        // measured with their outer spaces, the options below without them.
        if (q.questionText.size() > maximumTextLength)
            warn(fileName, where + QStringLiteral("questionText has %1 characters (more than %2)")
                                       .arg(q.questionText.size())
                                       .arg(maximumTextLength));
        if (q.explanation.size() > maximumTextLength)
            warn(fileName, where + QStringLiteral("explanation has %1 characters (more than %2)")
                                       .arg(q.explanation.size())
                                       .arg(maximumTextLength));
        for (qsizetype i = 0; i < q.options.size(); ++i) {
            const qsizetype length = q.options.at(i).trimmed().size();
            if (length > maximumOptionLength)
                warn(fileName, where + QStringLiteral("option %1 has %2 characters (more than %3)")
                                           .arg(i)
                                           .arg(length)
                                           .arg(maximumOptionLength));
            // The longest of the other options is the measure, so an option stands out only when
            // it is long beside all of them.
            qsizetype longestOther = 0;
            for (qsizetype j = 0; j < q.options.size(); ++j)
                if (j != i)
                    longestOther = std::max(longestOther, q.options.at(j).trimmed().size());
            // With 12 characters as the longest other option, 24 pass and 25 give a warning. When
            // the others are all empty there is nothing to compare with, and checkTexts() reports
            // them.
            if (q.options.size() > 1 && longestOther > 0 && length > 2 * longestOther)
                warn(fileName, where + QStringLiteral("option %1 is more than twice as long as "
                                                      "every other option (%2 characters, the "
                                                      "others at most %3)")
                                           .arg(i)
                                           .arg(length)
                                           .arg(longestOther));
        }
    }

    // A pattern that finds one question's answer in another question's text.
    struct AnswerPattern
    {
        QStringList words; // lower case unless caseSensitive
        // Set for surnames alone, where the capital tells a name from an ordinary word.
        bool caseSensitive = false;
        // The index in m_entries of the question whose answer this is.
        qsizetype entry = 0;
    };

    // Works in two passes. The first files the answers worth finding under their category and
    // first word; the second goes through the words of each text and explanation and tries only
    // the patterns that begin with the word at hand. So the whole list of answers is not tried at
    // each word.
    void reportAnswersNamedElsewhere()
    {
        // Per category, patterns indexed by their first word (lower case).
        QHash<QString, QHash<QString, QList<AnswerPattern>>> patterns;
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries.at(i);
            const QStringList words = lowered(wordsOf(entry.answer));
            if (words.isEmpty())
                continue;
            auto& index = patterns[entry.category];
            // The digits are joined before they are counted, so "1,000", split into "1" and "000",
            // has four and is searched for.
            const bool year = isNumber(words) && words.join(QString()).size() >= minimumYearDigits;
            if (words.size() > 1 || year)
                index[words.first()].append({words, false, i});
            // One answer can give two patterns: "James Naismith" is filed as a whole under "james"
            // and by the surname alone under "naismith".
            const QString surname = surnameOf(entry.answer, m_language);
            // Filed in lower case although the pattern keeps its capital, because the look-up goes
            // by lower-case words. matchesAt() compares the capital afterwards.
            if (!surname.isEmpty())
                index[surname.toLower()].append({QStringList{surname}, true, i});
        }
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries.at(i);
            const auto index = patterns.constFind(entry.category);
            if (index == patterns.constEnd())
                continue;
            // One warning for each answer that a question names. The text is searched before the
            // explanation, so an answer that stands in both is reported for the text.
            QSet<qsizetype> reported;
            const std::pair<const QString*, QLatin1String> fields[] = {
                {&entry.questionText, QLatin1String("text")},
                {&entry.explanation, QLatin1String("explanation")},
            };
            for (const auto& [text, fieldName] : fields) {
                const QStringList words = wordsOf(*text);
                const QStringList lower = lowered(words);
                for (qsizetype at = 0; at < words.size(); ++at) {
                    const auto candidates = index->constFind(lower.at(at));
                    if (candidates == index->constEnd())
                        continue;
                    for (const AnswerPattern& pattern : *candidates) {
                        // A question may name its own answer, as its explanation mostly will.
                        if (pattern.entry == i || reported.contains(pattern.entry)
                            || !matchesAt(pattern, words, lower, at))
                            continue;
                        reported.insert(pattern.entry);
                        const Entry& owner = m_entries.at(pattern.entry);
                        const QString named = pattern.caseSensitive
                                                  ? QStringLiteral("\"%1\" (of \"%2\")")
                                                        .arg(pattern.words.first(), owner.answer)
                                                  : u'"' + owner.answer + u'"';
                        warn(entry.file, entry.where
                                             + QStringLiteral("its %1 names %2, the answer of "
                                                              "question %3")
                                                   .arg(fieldName, named)
                                                   .arg(owner.id));
                    }
                }
            }
        }
    }

    // The whole-bank pass: questions asked twice, in any two files, and
    // answers given away across categories on a shared subject.
    void reportAcrossTheBank()
    {
        // One view for each entry, in the same order, so an index means the same question in both
        // lists.
        QList<FactView> views;
        views.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            views.append(factViewOf(entry.question, m_language));

        QSet<QPair<qsizetype, qsizetype>> sameFacts;
        // The candidates are a wider choice made by cheap look-ups; sameFact() has the last word
        // on each pair.
        for (const auto& [earlier, later] : sameFactCandidates(views, m_language)) {
            {
                if (!sameFact(views.at(earlier), views.at(later), m_language))
                    continue;
                // Remembered for the second half: questions that ask the same fact name each
                // other's answers by nature and are not reported again for it.
                sameFacts.insert({earlier, later});
                const Entry& first = m_entries.at(earlier);
                const Entry& second = m_entries.at(later);
                const QString how = views.at(earlier).textWords == views.at(later).textWords
                                        ? QStringLiteral("asks word for word what question %1 of %2 asks")
                                        : QStringLiteral("asks the same fact as question %1 of %2");
                // The finding goes to the later question and refers to the earlier one, so a pair
                // is reported once.
                warn(second.file, second.where + how.arg(first.id).arg(first.file));
            }
        }

        // How many questions use each name, to tell a subject from a name
        // that turns up everywhere ("World", "Japan").
        QHash<QString, int> questionsUsing;
        // Without the options, unlike the count beside it: a wrong option does not make its name a
        // subject of the question.
        QList<QSet<QString>> stated; // names in each question's text and explanation
        stated.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            const Question& q = entry.question;
            // Collected as a set, so a question adds one to a name however often it uses it.
            const QSet<QString> all =
                namesOf(q.questionText + u'\n' + q.options.join(u'\n') + u'\n' + q.explanation, m_language);
            for (const QString& word : all)
                questionsUsing[word] += 1;
            stated.append(namesOf(q.questionText + u'\n' + q.explanation, m_language));
        }

        // Answers worth looking for, indexed by their first word: not true or
        // false, and not a number under four digits ("6" is in every count).
        QHash<QString, QList<qsizetype>> answersByFirstWord;
        // The same questions as in the index above, by number. The rule for naming in turn asks
        // this of the question being searched as well.
        QSet<qsizetype> searchable;
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const FactView& view = views.at(i);
            if (view.answerWords.isEmpty() || view.trueOrFalse)
                continue;
            if (isNumber(view.answerWords)
                && view.answerWords.join(QString()).size() < minimumYearDigits)
                continue;
            answersByFirstWord[view.answerWords.first()].append(i);
            searchable.insert(i);
        }

        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries.at(i);
            // Shared by the three fields, so an answer is reported once for a question, at the
            // first field where a rule applies: text, then options, then explanation.
            QSet<qsizetype> reported;
            const std::pair<QString, QLatin1String> fields[] = {
                {entry.questionText, QLatin1String("its text names")},
                {entry.question.options.join(u'\n'), QLatin1String("its options name")},
                {entry.explanation, QLatin1String("its explanation names")},
            };
            for (const auto& [text, naming] : fields) {
                const QStringList words = lowered(wordsOf(text));
                for (qsizetype at = 0; at < words.size(); ++at) {
                    const auto candidates = answersByFirstWord.constFind(words.at(at));
                    if (candidates == answersByFirstWord.constEnd())
                        continue;
                    for (const qsizetype other : *candidates) {
                        const Entry& owner = m_entries.at(other);
                        // Pairs within one category belong to reportAnswersNamedElsewhere(). This
                        // also keeps a question from being compared with itself.
                        if (owner.category == entry.category || reported.contains(other)
                            || sameFacts.contains({std::min(i, other), std::max(i, other)}))
                            continue;
                        const QStringList& answer = views.at(other).answerWords;
                        // The length is tested first, because std::equal would otherwise read past
                        // the last word. When the two answers agree, naming one is only naming the
                        // question's own answer, so that is left out too.
                        if (at + answer.size() > words.size()
                            || !std::equal(answer.cbegin(), answer.cend(), words.cbegin() + at)
                            || answersAgree(answer, views.at(i).answerWords, m_language))
                            continue;
                        // The first rule: both questions use a name that few others use, and it
                        // belongs to neither answer. Then even an answer of one ordinary word
                        // gives something away.
                        const QString subject =
                            sharedSubject(stated.at(i), owner.questionText, questionsUsing,
                                          answer, views.at(i).answerWords, m_language);
                        if (!subject.isEmpty()) {
                            reported.insert(other);
                            warn(entry.file,
                                 entry.where
                                     + QStringLiteral("%1 \"%2\", the answer of question %3 (%4), "
                                                      "on the same subject (\"%5\")")
                                           .arg(naming, owner.answer)
                                           .arg(owner.id)
                                           .arg(owner.category, subject));
                            // The pair is reported, so the second rule below is not tried on it.
                            continue;
                        }
                        // Two questions that name each other's answers give both
                        // away whatever their subjects when one of the answers is
                        // distinctive (two words or more, a year); said once, by
                        // the later. Two colours or two countries named in turn
                        // are a coincidence.
                        const QString inTurn = namingInTurn(views.at(other), owner.question,
                                                            views.at(i).answerWords);
                        // Either answer will do. An empty answer passes isNumber(), but such a
                        // question is not in searchable and is stopped below.
                        const bool distinctive = answer.size() > 1 || isNumber(answer)
                                                 || views.at(i).answerWords.size() > 1
                                                 || isNumber(views.at(i).answerWords);
                        // Reported only from the later question of the two, and not for a name
                        // found among the options, where naming other answers is ordinary. The
                        // question's own answer has to be one worth looking for as well.
                        if (other > i || naming == QLatin1String("its options name") || inTurn.isEmpty()
                            || !searchable.contains(i) || !distinctive)
                            continue;
                        reported.insert(other);
                        warn(entry.file,
                             entry.where
                                 + QStringLiteral("%1 \"%2\", the answer of question %3 (%4), whose "
                                                  "%5 names this question's answer \"%6\"")
                                       .arg(naming, owner.answer)
                                       .arg(owner.id)
                                       .arg(owner.category, inTurn, entry.answer));
                    }
                }
            }
        }
    }

    // "text" or "explanation" when `q` names `answer` there, else empty.
    static QString namingInTurn(const FactView& view, const Question& q, const QStringList& answer)
    {
        // The stated words cover text and explanation together, so one search settles whether the
        // answer is named; the text is then searched alone to say which of the two it was.
        if (!containsRun(view.statedWords, answer))
            return {};
        return containsRun(lowered(wordsOf(q.questionText)), answer) ? QStringLiteral("text")
                                                                       : QStringLiteral("explanation");
    }

    // The pairs (earlier, later) that can ask the same fact, in report order:
    // those with one text or one answer, answers that share a word, and those
    // where one names the other's answer. Comparing every pair would take
    // minutes for a bank of tens of thousands of questions.
    static QList<QPair<qsizetype, qsizetype>> sameFactCandidates(const QList<FactView>& views,
                                                                 const BankLanguage& language)
    {
        // Three kinds of key share this table, and the letters t, a and w in front keep them
        // apart: a text of one word never meets an answer of the same word.
        QHash<QString, QList<qsizetype>> groups;         // by text, by answer, by answer word
        QHash<QString, QList<qsizetype>> answersByFirstWord;
        for (qsizetype i = 0; i < views.size(); ++i) {
            const FactView& view = views.at(i);
            if (!view.textWords.isEmpty())
                groups[u't' + view.textWords.join(u' ')].append(i);
            // Such questions are paired through their texts alone, as sameFact() matches them in
            // no other way.
            if (view.answerWords.isEmpty() || view.trueOrFalse)
                continue;
            groups[u'a' + view.answerWords.join(u' ')].append(i);
            // Made a set first, so a word that an answer repeats does not put the question in its
            // group twice and pair it with itself. Subject words are enough here, because
            // answersAgree() wants one in the shorter answer, which the longer one then holds too.
            for (const QString& word : QSet<QString>(view.answerWords.cbegin(), view.answerWords.cend()))
                if (isSubjectWord(word, language))
                    groups[u'w' + word].append(i);
            answersByFirstWord[view.answerWords.first()].append(i);
        }
        // A set, because one pair can come from several groups: two equal answers meet as an
        // answer and again at each of their words.
        QSet<QPair<qsizetype, qsizetype>> pairs;
        // The questions were added in rising order, so the first index of a pair is the earlier
        // question without a comparison.
        for (const QList<qsizetype>& group : std::as_const(groups))
            for (qsizetype x = 0; x < group.size(); ++x)
                for (qsizetype y = x + 1; y < group.size(); ++y)
                    pairs.insert({group.at(x), group.at(y)});
        // Finds the pairs where one question states the other's answer. One direction is enough
        // for a candidate; sameFact() then asks for both.
        for (qsizetype i = 0; i < views.size(); ++i) {
            const QStringList& stated = views.at(i).statedWords;
            for (qsizetype at = 0; at < stated.size(); ++at) {
                const auto named = answersByFirstWord.constFind(stated.at(at));
                if (named == answersByFirstWord.constEnd())
                    continue;
                for (const qsizetype other : *named) {
                    const QStringList& answer = views.at(other).answerWords;
                    if (other != i && at + answer.size() <= stated.size()
                        && std::equal(answer.cbegin(), answer.cend(), stated.cbegin() + at))
                        pairs.insert({std::min(i, other), std::max(i, other)});
                }
            }
        }
        QList<QPair<qsizetype, qsizetype>> ordered(pairs.cbegin(), pairs.cend());
        // Sorted by the later question and then by the earlier: (0, 3), (1, 3), (0, 4). The order
        // within a QSet is not fixed, so without this the findings could change places from run to
        // run.
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return std::tie(a.second, a.first) < std::tie(b.second, b.first);
        });
        return ordered;
    }

    // The first name of `otherText` that `stated` shares with it and that few
    // questions use, as `otherText` writes it; empty when there is none.
    static QString sharedSubject(const QSet<QString>& stated, const QString& otherText,
                                 const QHash<QString, int>& questionsUsing,
                                 const QStringList& answer, const QStringList& ownAnswer,
                                 const BankLanguage& language)
    {
        // Goes through the words in the order of the text, so the result is the same each time and
        // reads as the question writes it.
        for (const QString& word : wordsOf(otherText)) {
            const QString lower = word.toLower();
            // The words of both answers do not count as a subject. The count of uses keeps out a
            // name that turns up all over the bank, which would tie unrelated questions together.
            if (isName(word, language) && stated.contains(lower) && !answer.contains(lower)
                && !ownAnswer.contains(lower) && questionsUsing.value(lower) <= maximumSubjectQuestions)
                return word;
        }
        return {};
    }

    bool matchesAt(const AnswerPattern& pattern, const QStringList& words,
                   const QStringList& lower, qsizetype at) const
    {
        // A pattern longer than the rest of the text cannot match, and the loop below would read
        // past the end.
        if (at + pattern.words.size() > words.size())
            return false;
        // Both lists have the same positions, so the place found in the lower-case list can be
        // compared in the original spelling.
        const QStringList& against = pattern.caseSensitive ? words : lower;
        for (qsizetype k = 0; k < pattern.words.size(); ++k)
            if (against.at(at + k) != pattern.words.at(k))
                return false;
        if (!pattern.caseSensitive)
            return true;
        // A surname alone: not when it stands in another name.
        const QStringList nameWords = wordsOf(m_entries.at(pattern.entry).answer);
        auto capitalised = [](const QString& word) { return word.front().isUpper(); };
        // A capital before the surname is accepted only when it belongs to the answer's own name:
        // "James Naismith" passes, but "Final Fantasy" does not match an answer that ends in
        // "Fantasy" without having "Final". A number or a lower-case word before it is no
        // obstacle.
        if (at > 0 && capitalised(words.at(at - 1)) && !nameWords.contains(words.at(at - 1)))
            return false;
        // A capitalised word after it means that the surname is the first part of something else,
        // as "David" is in "David Simon".
        if (at + 1 < words.size() && capitalised(words.at(at + 1)))
            return false;
        return true;
    }

    void checkTexts(const QString& fileName, const QString& where, const Question& q)
    {
        // Each text is trimmed for the test, so one made of spaces counts as empty.
        if (q.category.trimmed().isEmpty())
            error(fileName, where + QStringLiteral("category is empty"));
        if (q.questionText.trimmed().isEmpty())
            error(fileName, where + QStringLiteral("questionText is empty"));
        if (q.explanation.trimmed().isEmpty())
            warn(fileName, where + QStringLiteral("explanation is empty; nothing is shown after "
                                                  "the answer"));
        QSet<QString> seen;
        for (qsizetype i = 0; i < q.options.size(); ++i) {
            const QString text = q.options.at(i).trimmed();
            // Tested before the repeats, so two blank options are reported as empty and not as
            // copies of each other. Repeats are compared trimmed and with their case: "Red" and
            // "red" are two options.
            if (text.isEmpty())
                error(fileName, where + QStringLiteral("option %1 is empty").arg(i));
            else if (seen.contains(text))
                error(fileName, where + QStringLiteral("option %1 repeats \"%2\"").arg(i).arg(text));
            seen.insert(text);
        }
    }

    void checkId(const QString& fileName, const QString& where, const Question& q)
    {
        // The ids are kept across the files, so one used in two files is found as well. The first
        // use stays on record, and a third use refers to it too.
        const auto earlier = m_seenIds.constFind(q.id);
        if (earlier == m_seenIds.constEnd()) {
            m_seenIds.insert(q.id, {fileName, q.category});
            return;
        }
        const QString place = earlier->file == fileName ? QStringLiteral("earlier in this file")
                                                        : QStringLiteral("in ") + earlier->file;
        // The category is part of the message because it decides what the repeat means for the
        // game, not whether it is an error.
        const QString kind = earlier->category == q.category
                                 ? QStringLiteral("the same category, so both count as one question")
                                 : QStringLiteral("category \"%1\"").arg(earlier->category);
        error(fileName, where + QStringLiteral("id %1 is already used %2 (%3)")
                                    .arg(q.id)
                                    .arg(place, kind));
    }

    void reportStrayFiles(const QStringList& names)
    {
        // Sorted by name, so the findings come in the same order on each system.
        const QStringList jsonFiles =
            QDir(m_directory).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QString& file : jsonFiles) {
            // Takes off the five characters of ".json", since the known names come without an
            // extension.
            if (!names.contains(file.chopped(5)))
                warn(file, QStringLiteral("is not one of the nine bank files; the game ignores it"));
        }
    }

    // The maps are ordered by their keys, so categories come out by name and positions by number.
    // Files that did not load are left out of the count per file, which keeps an unread file from
    // looking like an empty one.
    void fillStats()
    {
        BankStats& stats = m_report.stats;
        for (auto it = m_categoryCounts.cbegin(); it != m_categoryCounts.cend(); ++it)
            stats.questionsPerCategory.append({it.key(), it.value()});
        for (const BankFileSummary& file : m_report.files)
            if (file.loads)
                stats.questionsPerFile.append({file.file, file.questionCount});
        for (auto it = m_optionCounts.cbegin(); it != m_optionCounts.cend(); ++it)
            stats.optionCounts.append({it.key(), it.value()});
        for (auto it = m_answerPositions.cbegin(); it != m_answerPositions.cend(); ++it)
            stats.answerPositions.append({it.key(), it.value()});
        for (auto it = m_numericAnswerPositions.cbegin(); it != m_numericAnswerPositions.cend(); ++it)
            stats.numericAnswerPositions.append({it.key(), it.value()});
    }

    void error(const QString& file, const QString& message)
    {
        // Findings are kept in the order they are made, which mixes the files once the comparing
        // passes begin. formatCheck() sorts them out by file name.
        m_report.findings.append({BankFinding::Severity::error, file, message});
    }
    void warn(const QString& file, const QString& message)
    {
        m_report.findings.append({BankFinding::Severity::warning, file, message});
    }

    QString m_directory;
    BankLanguage m_language;
    BankReport m_report;
    // Filled by checkId() across the files, with the first use of each id.
    QHash<qint64, SeenId> m_seenIds;
    QMap<QString, int> m_categoryCounts;
    QMap<int, int> m_optionCounts;
    QMap<int, int> m_answerPositions;
    QMap<int, int> m_numericAnswerPositions;
    // In reading order. The comparing passes keep indexes into this list, so it may not be changed
    // once the files have been read.
    QList<Entry> m_entries;
};

QString percent(int part, int whole)
{
    // An empty whole gives "0.0%" instead of a division by zero. The factor 100.0 makes the
    // division a floating one: 1 of 3 gives "33.3%".
    return whole == 0 ? QStringLiteral("0.0%")
                      : QString::number(100.0 * part / whole, 'f', 1) + u'%';
}

} // namespace

int BankReport::errorCount() const
{
    return static_cast<int>(std::count_if(findings.cbegin(), findings.cend(), [](const auto& f) {
        return f.severity == BankFinding::Severity::error;
    }));
}

int BankReport::warningCount() const
{
    // Whatever is not an error counts as a warning, so the two numbers add up to the number of
    // findings.
    return static_cast<int>(findings.size()) - errorCount();
}

BankReport checkBank(const QString& resourceDirectory)
{
    // Takes the language from the directory; a caller who knows it uses the other form.
    return checkBank(resourceDirectory, BankLanguage::ofDirectory(resourceDirectory));
}

BankReport checkBank(const QString& resourceDirectory, const BankLanguage& language)
{
    return Checker(resourceDirectory, language).run();
}

bool askTheSameFact(const Question& a, const Question& b, const BankLanguage& language)
{
    // Builds both views anew at each call, which suits single pairs. The pass over a whole bank
    // builds each view once and reuses it.
    return sameFact(factViewOf(a, language), factViewOf(b, language), language);
}

QString formatCheck(const BankReport& report, bool strict)
{
    QString out;
    for (const BankFileSummary& file : report.files) {
        if (!file.present)
            out += file.file + QStringLiteral(": missing\n");
        else if (file.loads)
            out += file.file + QStringLiteral(": loads, %1 questions\n").arg(file.questionCount);
        else
            out += file.file + QStringLiteral(": does not load\n");
        // The findings are searched again for each file, so they stand beneath their own file in
        // the order they were made, whichever pass made them.
        for (const BankFinding& finding : report.findings) {
            if (finding.file != file.file)
                continue;
            out += finding.severity == BankFinding::Severity::error ? QStringLiteral("  error: ")
                                                                    : QStringLiteral("  warning: ");
            out += finding.message + u'\n';
        }
    }
    // What is left belongs to names that are no bank files. These come from reportStrayFiles(),
    // which only warns, so the word is fixed here.
    for (const BankFinding& finding : report.findings) {
        const bool bankFile = std::any_of(report.files.cbegin(), report.files.cend(),
                                          [&](const auto& f) { return f.file == finding.file; });
        if (!bankFile)
            out += finding.file + QStringLiteral(": warning: ") + finding.message + u'\n';
    }
    // Errors decide the closing words first, whatever strict says. Only without them does strict
    // have a say, through passes().
    out += QStringLiteral("%1 questions, %2 error(s), %3 warning(s): %4\n")
               .arg(report.questionCount)
               .arg(report.errorCount())
               .arg(report.warningCount())
               .arg(!report.isClean()         ? QStringLiteral("the bank has errors")
                    : report.passes(strict) ? QStringLiteral("the bank is clean")
                                            : QStringLiteral("the bank has warnings (strict)"));
    return out;
}

QString formatStats(const BankReport& report)
{
    const int total = report.questionCount;
    QString out = QStringLiteral("Questions: %1\n\nPer category:\n").arg(total);
    // A negative width fills up on the right, so names line up at the left and numbers at the
    // right. A longer name is not cut; it pushes its number along.
    for (const auto& [category, count] : report.stats.questionsPerCategory)
        out += QStringLiteral("  %1 %2\n").arg(category, -14).arg(count, 6);
    out += QStringLiteral("\nPer file:\n");
    for (const auto& [file, count] : report.stats.questionsPerFile)
        out += QStringLiteral("  %1 %2\n").arg(file, -19).arg(count, 6);
    out += QStringLiteral("\nOptions per question:\n");
    for (const auto& [options, count] : report.stats.optionCounts)
        out += QStringLiteral("  %1 options %2  %3\n")
                   .arg(options, 2)
                   .arg(count, 6)
                   .arg(percent(count, total), 6);
    out += QStringLiteral("\nPosition of the right answer:\n");
    // The position is shown from 1, as a player counts the options, while the findings give the
    // index from 0.
    for (const auto& [position, count] : report.stats.answerPositions)
        out += QStringLiteral("  option %1 %2  %3\n")
                   .arg(position + 1, 2)
                   .arg(count, 6)
                   .arg(percent(count, total), 6);
    const int numeric = report.stats.numericQuestions;
    out += QStringLiteral("\nPosition of the right answer, numeric options (%1 questions):\n")
               .arg(numeric);
    // The share is taken of the numeric questions and not of the whole bank, so the two tables of
    // positions can be compared.
    for (const auto& [position, count] : report.stats.numericAnswerPositions)
        out += QStringLiteral("  option %1 %2  %3\n")
                   .arg(position + 1, 2)
                   .arg(count, 6)
                   .arg(percent(count, numeric), 6);
    out += QStringLiteral("\nDifficulty:            easy medium   hard  unset\n");
    // The widths are those of the heading above, so a change to one needs the same change in the
    // other. It serves the files and the total alike.
    auto spreadLine = [](const QString& name, const DifficultySpread& spread) {
        return QStringLiteral("  %1 %2 %3 %4 %5\n")
            .arg(name, -19)
            .arg(spread.easy, 6)
            .arg(spread.medium, 6)
            .arg(spread.hard, 6)
            .arg(spread.unset, 6);
    };
    for (const auto& [file, spread] : report.stats.difficultyPerFile)
        out += spreadLine(file, spread);
    const DifficultySpread& all = report.stats.difficulty;
    out += spreadLine(QStringLiteral("all"), all);
    // Questions without a rating are left out of the shares: with 2 easy, 1 medium, 1 hard and 6
    // unset, the line reads 50.0%, 25.0% and 25.0%. When nothing is rated, the line is not
    // printed.
    const int rated = all.easy + all.medium + all.hard;
    if (rated > 0)
        out += QStringLiteral("  %1 %2 %3 %4\n")
                   .arg(QString(), -19)
                   .arg(percent(all.easy, rated), 6)
                   .arg(percent(all.medium, rated), 6)
                   .arg(percent(all.hard, rated), 6);
    return out;
}
