/*
 * Turns question files from two public trivia sources into one bank folder of JSON files. Each
 * source is parsed into raw questions, and a normaliser then drops the unusable ones, counts why,
 * maps the category and sets the order of the options. All sources add to one shared result, so
 * the bank is written only after the last has been read, and only when none reported an error.
 * Writing goes to a temporary folder beside the target, which is renamed into place as the last
 * step that can fail. Failures travel back as text, where an empty string means success.
 */
#include "BankImporter.h"

#include "BankFiles.h"
#include "NumericOptions.h"
#include "SoundDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each bank file owns a block of this many ids, picked by its place in the list of files. The
// third question of the file at index 2 gets 2 * 10,000,000 + 3 = 20,000,003, so ids cannot
// collide between files.
constexpr qint64 idsPerCategory = 10'000'000;

// --- Categories --------------------------------------------------------------

const QList<QPair<QString, QString>>& openTriviaQATable()
{
    // The left side is matched against a source file's base name, the right side is a bank
    // category. A category used here must also be a name in categoryQuestionFiles(), because
    // writeBank writes only the questions filed under those names.
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("animals"), QStringLiteral("science")},
        {QStringLiteral("brain-teasers"), QStringLiteral("general")},
        {QStringLiteral("celebrities"), QStringLiteral("entertainment")},
        {QStringLiteral("entertainment"), QStringLiteral("entertainment")},
        {QStringLiteral("for-kids"), QStringLiteral("general")},
        {QStringLiteral("general"), QStringLiteral("general")},
        {QStringLiteral("geography"), QStringLiteral("geography")},
        {QStringLiteral("history"), QStringLiteral("history")},
        {QStringLiteral("hobbies"), QStringLiteral("general")},
        {QStringLiteral("humanities"), QStringLiteral("literature")},
        {QStringLiteral("literature"), QStringLiteral("literature")},
        {QStringLiteral("movies"), QStringLiteral("entertainment")},
        {QStringLiteral("music"), QStringLiteral("music")},
        {QStringLiteral("newest"), QStringLiteral("general")},
        {QStringLiteral("people"), QStringLiteral("history")},
        {QStringLiteral("rated"), QStringLiteral("general")},
        {QStringLiteral("religion-faith"), QStringLiteral("history")},
        {QStringLiteral("science-technology"), QStringLiteral("science")},
        {QStringLiteral("sports"), QStringLiteral("sports")},
        {QStringLiteral("television"), QStringLiteral("entertainment")},
        {QStringLiteral("video-games"), QStringLiteral("entertainment")},
        {QStringLiteral("world"), QStringLiteral("geography")},
    };
    return table;
}

const QList<QPair<QString, QString>>& openTdbTable()
{
    // The left side is matched against the "category" text of a question after its HTML references
    // are decoded, so "&" is written plainly here.
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("General Knowledge"), QStringLiteral("general")},
        {QStringLiteral("Entertainment: Books"), QStringLiteral("literature")},
        {QStringLiteral("Entertainment: Film"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Music"), QStringLiteral("music")},
        {QStringLiteral("Entertainment: Musicals & Theatres"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Television"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Video Games"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Board Games"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Comics"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Japanese Anime & Manga"), QStringLiteral("entertainment")},
        {QStringLiteral("Entertainment: Cartoon & Animations"), QStringLiteral("entertainment")},
        {QStringLiteral("Science & Nature"), QStringLiteral("science")},
        {QStringLiteral("Science: Computers"), QStringLiteral("science")},
        {QStringLiteral("Science: Mathematics"), QStringLiteral("science")},
        {QStringLiteral("Science: Gadgets"), QStringLiteral("science")},
        {QStringLiteral("Animals"), QStringLiteral("science")},
        {QStringLiteral("Mythology"), QStringLiteral("history")},
        {QStringLiteral("History"), QStringLiteral("history")},
        {QStringLiteral("Politics"), QStringLiteral("history")},
        {QStringLiteral("Geography"), QStringLiteral("geography")},
        {QStringLiteral("Sports"), QStringLiteral("sports")},
        {QStringLiteral("Art"), QStringLiteral("general")},
        {QStringLiteral("Celebrities"), QStringLiteral("entertainment")},
        {QStringLiteral("Vehicles"), QStringLiteral("general")},
    };
    return table;
}

// --- HTML character references ------------------------------------------------

const QHash<QString, char32_t>& namedEntities()
{
    // Built once, on the first call, and shared by every later lookup. Names are case-sensitive:
    // "Eacute" and "eacute" are different letters.
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> table;
        // U+00A0 to U+00FF, in order.
        static const char* const latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
            "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
            "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
            "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
            "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
            "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
            "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
            "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
            "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
            "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
        };
        // The position in the list is the code point, so no name may be added, dropped or moved:
        // "eacute" is entry 73, and 0xA0 + 73 = 0xE9.
        for (int i = 0; i < 96; ++i)
            table.insert(QLatin1String(latin1[i]), char32_t(0xA0 + i));
        // The Greek letters, capitals from U+0391 and small ones from U+03B1
        // (U+03A2 is unassigned; its small counterpart is the final sigma).
        static const char* const greek[] = {
            "Alpha", "Beta", "Gamma",   "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota",
            "Kappa", "Lambda", "Mu",    "Nu",    "Xi",      "Omicron", "Pi", "Rho", nullptr,
            "Sigma", "Tau",  "Upsilon", "Phi",   "Chi",     "Psi",  "Omega",
        };
        for (int i = 0; i < 25; ++i) {
            // The null entry holds the place of the unassigned code point, so that "Sigma" at
            // index 18 lands on 0x391 + 18 = 0x3A3. Without it every letter from Sigma on would be
            // one too low.
            if (!greek[i])
                continue;
            const QString capital = QLatin1String(greek[i]);
            table.insert(capital, char32_t(0x391 + i));
            // Only the first letter changes case: "Alpha" also yields "alpha", 0x20 higher.
            table.insert(capital.at(0).toLower() + capital.mid(1), char32_t(0x3B1 + i));
        }
        // The loop skips index 17 for both cases, so the final sigma has to be added by hand.
        table.insert(QStringLiteral("sigmaf"), 0x3C2);
        const QList<QPair<const char*, char32_t>> others = {
            {"quot", 34},      {"amp", 38},       {"apos", 39},      {"lt", 60},
            {"gt", 62},        {"OElig", 338},    {"oelig", 339},    {"Scaron", 352},
            {"scaron", 353},   {"Yuml", 376},     {"fnof", 402},     {"circ", 710},
            {"tilde", 732},    {"ensp", 8194},    {"emsp", 8195},    {"thinsp", 8201},
            {"zwnj", 8204},    {"zwj", 8205},     {"lrm", 8206},     {"rlm", 8207},
            {"ndash", 8211},   {"mdash", 8212},   {"lsquo", 8216},   {"rsquo", 8217},
            {"sbquo", 8218},   {"ldquo", 8220},   {"rdquo", 8221},   {"bdquo", 8222},
            {"dagger", 8224},  {"Dagger", 8225},  {"bull", 8226},    {"hellip", 8230},
            {"permil", 8240},  {"prime", 8242},   {"Prime", 8243},   {"lsaquo", 8249},
            {"rsaquo", 8250},  {"oline", 8254},   {"frasl", 8260},   {"euro", 8364},
            {"trade", 8482},   {"larr", 8592},    {"uarr", 8593},    {"rarr", 8594},
            {"darr", 8595},    {"harr", 8596},    {"minus", 8722},   {"infin", 8734},
            {"ne", 8800},      {"le", 8804},      {"ge", 8805},
        };
        for (const auto& [name, code] : others)
            table.insert(QLatin1String(name), code);
        return table;
    }();
    return names;
}

void appendCodePoint(QString& out, char32_t code)
{
    // Zero, surrogate halves and values past the end of Unicode are not characters; they become
    // the replacement character U+FFFD, so a bad reference cannot put a broken string into the
    // bank.
    const bool valid = code != 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    const char32_t character = valid ? code : char32_t(0xFFFD);
    out += QString::fromUcs4(&character, 1);
}

// --- Reading -----------------------------------------------------------------

// Text files of unknown origin: UTF-8 when they are, else Windows' Latin-1.
QString decodeText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error, where a
    // decoder with state would wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Latin-1 gives every byte a character, so this second attempt cannot fail. A lone byte 0xE9
    // is invalid UTF-8 and is read as "é" here.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A byte order mark left in place would keep the first line from starting with "#Q", and the
    // first question would be lost.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// One question as its source words it, before any check. The right answer is held as text and must
// also be among the options; its index is worked out only in Normaliser::add.
struct RawQuestion
{
    QString sourceCategory;
    QString text;
    QString answer;
    QStringList options;
    QString difficulty;
    bool trueOrFalse = false; // declared so by the source
};

// Checks raw questions and appends the good ones to the result. It keeps references to the result
// and the counts, so both must outlive it; readSource creates one for each source.
class Normaliser
{
public:
    Normaliser(ImportFormat format, ImportResult& result, ImportCounts& counts, BankLanguage language)
        : m_format(format)
        , m_result(result)
        , m_counts(counts)
        , m_language(std::move(language))
    {
    }

    // Every call raises `read` and exactly one other count, so read always equals imported +
    // incomplete + duplicateOptions + noRightAnswer. A new reason to skip a question needs its own
    // count to keep that sum true.
    void add(RawQuestion raw)
    {
        m_counts.read += 1;
        // simplified() also folds line breaks and runs of spaces inside the text into single
        // spaces, while answers and options lose only their outer spaces.
        raw.text = raw.text.simplified();
        raw.answer = raw.answer.trimmed();
        QStringList options;
        for (const QString& option : std::as_const(raw.options))
            options.append(option.trimmed());
        // Blank options go before the size check, so a question with one real option and three
        // blank ones counts as incomplete.
        options.removeAll(QString());
        if (raw.text.isEmpty() || options.size() < 2) {
            m_counts.incomplete += 1;
            return;
        }
        // Options that differ only in case, such as "Paris" and "PARIS", count as repeated, and
        // the whole question is dropped. The steps below rely on this: each option's text then
        // identifies one position.
        QSet<QString> seen;
        for (const QString& option : std::as_const(options)) {
            const QString key = option.toCaseFolded();
            if (seen.contains(key)) {
                m_counts.duplicateOptions += 1;
                return;
            }
            seen.insert(key);
        }
        // An exact match is tried first, then one that ignores case. As no two options are equal
        // without case, the second search can find at most one.
        qsizetype correct = options.indexOf(raw.answer);
        if (correct < 0) {
            const QString key = raw.answer.toCaseFolded();
            correct = std::find_if(options.cbegin(), options.cend(),
                                   [&](const QString& o) { return o.toCaseFolded() == key; })
                      - options.cbegin();
            // find_if returns the end when nothing matches, which makes the distance equal to the
            // size; that is turned into the same -1 that indexOf gives.
            if (correct == options.size())
                correct = -1;
        }
        if (correct < 0 || raw.answer.isEmpty()) {
            m_counts.noRightAnswer += 1;
            return;
        }

        ImportedQuestion question;
        // The category has to be set before place() runs, which uses it to pick the turn counter.
        question.category = mapCategory(m_format, raw.sourceCategory);
        // The comparison is case-sensitive. Any other value becomes empty, and bankFileJson then
        // leaves the "difficulty" key out.
        question.difficulty = raw.difficulty == u"easy" || raw.difficulty == u"medium"
                                      || raw.difficulty == u"hard"
                                  ? raw.difficulty
                                  : QString();
        place(question, raw.text, options, static_cast<int>(correct));
        m_result.questions.append(question);
        m_result.perCategory[question.category] += 1;
        m_counts.imported += 1;
    }

private:
    // Puts the options in the bank's order: True before False, numbers
    // ascending, anything else with the right answer moved to the next
    // position in turn for its category, so answers spread evenly.
    void place(ImportedQuestion& question, const QString& text, QStringList options, int correct)
    {
        // The answer is kept as text because the options are about to be reordered and the index
        // passed in stops being valid.
        const QString answer = options.at(correct);
        const QString trueWord = m_language.trueWord.toCaseFolded();
        const QString falseWord = m_language.falseWord.toCaseFolded();
        // Comparing sets ignores the order of the two options. Only the words of the bank's own
        // language count, so "True" and "False" in a bank of another language are placed like
        // ordinary options.
        const bool trueOrFalse = options.size() == 2
                                 && QSet<QString>{options.at(0).toCaseFolded(),
                                                  options.at(1).toCaseFolded()}
                                        == QSet<QString>{trueWord, falseWord};
        if (trueOrFalse) {
            question.options = {m_language.trueWord, m_language.falseWord};
            question.correctAnswerIndex = answer.toCaseFolded() == trueWord ? 0 : 1;
            // "True or false" however the source spaces or ends it.
            const QString prefix = m_language.trueOrFalsePrefix;
            // Cuts the prefix before its colon: "Verdadero o falso: " becomes "Verdadero o falso".
            // A text that already starts with those words, in any case, is kept as it is, so the
            // prefix is not put there twice.
            const QString words = prefix.left(prefix.indexOf(u':')).trimmed();
            const bool prefixed = text.startsWith(words, Qt::CaseInsensitive);
            question.questionText = prefixed ? text : prefix + text;
            return;
        }
        question.questionText = text;
        // The values run parallel to the options, so positions are sorted instead of the texts.
        // Options "30", "10", "20" give the order 1, 2, 0 and come out as "10", "20", "30".
        if (const auto values = numericValues(options, m_language)) {
            std::vector<int> order(static_cast<size_t>(options.size()));
            std::iota(order.begin(), order.end(), 0);
            // Options of equal value keep the order of the source.
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return values->at(a) < values->at(b); });
            for (int i : order)
                question.options.append(options.at(i));
            // The answer is found again by its text, which works because add() let no repeated
            // options through. In the example above "30" moves from index 0 to index 2.
            question.correctAnswerIndex = static_cast<int>(question.options.indexOf(answer));
            return;
        }
        options.removeAt(correct);
        // The counter starts at 0 for a new category and moves on only for questions that get this
        // far, so true/false and numeric ones do not use up a turn.
        int& turn = m_turns[question.category];
        // The answer has just been removed, hence the + 1 to get the full number of options. With
        // four options the positions run 0, 1, 2, 3, 0. On turn 2, Rome, Paris, Oslo, Bern with
        // the answer Paris becomes Rome, Oslo, Paris, Bern.
        const int position = turn % static_cast<int>(options.size() + 1);
        turn += 1;
        options.insert(position, answer);
        question.options = options;
        question.correctAnswerIndex = position;
    }

    ImportFormat m_format;
    ImportResult& m_result;
    ImportCounts& m_counts;
    BankLanguage m_language;
    // Category to the number of questions placed by turn. It lives as long as the normaliser, so
    // the rotation starts again at 0 with each source.
    QHash<QString, int> m_turns;
};

// An option is a capital letter, a space and its text, as in "B Paris"; the caller cuts off the
// first two characters.
bool isOptionLine(const QString& line)
{
    return line.size() >= 2 && line.at(0) >= u'A' && line.at(0) <= u'Z' && line.at(1).isSpace();
}

// Reads line by line: "#Q" opens a question, "^" gives the right answer, and lettered lines after
// it are the options. A line that is none of these continues whatever came before it.
void readOpenTriviaQA(const QString& name, const QByteArray& bytes, Normaliser& normaliser)
{
    // The format names no category inside the file, so the file's own name supplies it.
    const QString category = QFileInfo(name).completeBaseName();
    const QString text = decodeText(bytes);
    std::optional<RawQuestion> current;
    bool afterAnswer = false;
    // Hands over the question collected so far, if there is one. It runs at each new "#Q" and once
    // more at the end of the file.
    auto finish = [&] {
        if (current)
            normaliser.add(std::move(*current));
        current.reset();
    };
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also removes the carriage return of files with Windows line ends.
        const QString trimmed = line.trimmed().toString();
        if (trimmed.startsWith(QLatin1String("#Q"))) {
            finish();
            current = RawQuestion{};
            current->sourceCategory = category;
            current->text = trimmed.mid(2);
            afterAnswer = false;
        } else if (!current || trimmed.isEmpty()) {
            // Skips blank lines, and whatever stands before the first "#Q".
            continue;
        } else if (trimmed.startsWith(u'^')) {
            current->answer = trimmed.mid(1);
            // Lettered lines count as options only from here on. Before the "^", a second line of
            // the question such as "A man walks in" stays part of its text.
            afterAnswer = true;
        } else if (afterAnswer && isOptionLine(trimmed)) {
            current->options.append(trimmed.mid(2));
        } else if (afterAnswer && !current->options.isEmpty()) {
            current->options.last() += u' ' + trimmed; // an option over two lines
        } else if (afterAnswer) {
            // No option has been seen yet, so this line continues the answer.
            current->answer += u' ' + trimmed;
        } else {
            current->text += u' ' + trimmed;
        }
    }
    // No further "#Q" follows the last question, so it would be lost without this call.
    finish();
}

// Returns why the whole file is unusable, or an empty string. A single bad question is no error:
// it goes to the normaliser, which counts it as skipped.
QString readOpenTdb(const QByteArray& bytes, Normaliser& normaliser)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("not valid JSON: %1 at offset %2")
            .arg(parseError.errorString())
            .arg(parseError.offset);
    const QJsonValue results = document.object().value(QLatin1String("results"));
    // object() on a document that holds an array gives an empty object, so both cases end here
    // with the same message.
    if (!document.isObject() || !results.isArray())
        return QStringLiteral("not an Open Trivia DB answer (no \"results\" array)");
    for (const QJsonValue& value : results.toArray()) {
        // An entry that is not an object becomes an empty one and is counted as incomplete.
        const QJsonObject object = value.toObject();
        RawQuestion raw;
        // References are decoded before the normaliser compares anything, so "&eacute;" and "é"
        // count as the same text.
        raw.sourceCategory = decodeHtmlEntities(object.value(QLatin1String("category")).toString());
        raw.text = decodeHtmlEntities(object.value(QLatin1String("question")).toString());
        raw.answer = decodeHtmlEntities(object.value(QLatin1String("correct_answer")).toString());
        raw.difficulty = object.value(QLatin1String("difficulty")).toString();
        const QString type = object.value(QLatin1String("type")).toString();
        // The source lists the right answer apart from the wrong ones, so it joins them here,
        // first; place() moves it later. A question of another type keeps no options and is
        // counted as incomplete.
        if (type == u"multiple" || type == u"boolean") {
            raw.options.append(raw.answer);
            for (const QJsonValue& wrong : object.value(QLatin1String("incorrect_answers")).toArray())
                raw.options.append(decodeHtmlEntities(wrong.toString()));
        }
        normaliser.add(std::move(raw));
    }
    return {};
}

// --- Writing -----------------------------------------------------------------

void appendJsonString(QByteArray& out, const QString& text)
{
    out += '"';
    qsizetype plain = 0; // start of the run of characters taken as they are
    // Writes the characters from `plain` up to `end` and steps over the one at `end`, which the
    // caller writes in escaped form. For a"b, flush(1) writes a, and the last flush(3) writes b.
    // Runs are cut only at ASCII characters, so a surrogate pair stays whole when it is converted
    // to UTF-8.
    auto flush = [&](qsizetype end) {
        out += QStringView(text).mid(plain, end - plain).toUtf8();
        plain = end + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == u'"' || u == u'\\') {
            flush(i);
            out += '\\';
            out += char(u);
        } else if (u == u'\n') {
            flush(i);
            out += "\\n";
        } else if (u == u'\t') {
            flush(i);
            out += "\\t";
        } else if (u < 0x20) {
            flush(i);
            out += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }
    flush(text.size());
    out += '"';
}

} // namespace

ImportCounts ImportResult::total() const
{
    ImportCounts sum;
    for (const ImportSource& source : sources) {
        sum.read += source.counts.read;
        sum.imported += source.counts.imported;
        sum.noRightAnswer += source.counts.noRightAnswer;
        sum.duplicateOptions += source.counts.duplicateOptions;
        sum.incomplete += source.counts.incomplete;
    }
    return sum;
}

// One source with an error is enough to make the whole import fail, even if the others were read
// in full.
bool ImportResult::ok() const
{
    return error.isEmpty()
           && std::all_of(sources.cbegin(), sources.cend(),
                          [](const ImportSource& s) { return s.error.isEmpty(); });
}

QList<QPair<QString, QString>> categoryTable(ImportFormat format)
{
    return format == ImportFormat::openTdb ? openTdbTable() : openTriviaQATable();
}

// Ignores case and outer spaces. An unknown category falls back to "general", so no question is
// lost for its category.
QString mapCategory(ImportFormat format, const QString& sourceCategory)
{
    static const auto index = [](const QList<QPair<QString, QString>>& table) {
        QHash<QString, QString> byName;
        for (const auto& [name, category] : table)
            byName.insert(name.toCaseFolded(), category);
        return byName;
    };
    // Each index is built once, on the first call; later changes to the tables would not reach it.
    static const QHash<QString, QString> tdb = index(openTdbTable());
    static const QHash<QString, QString> triviaQA = index(openTriviaQATable());
    const QHash<QString, QString>& table = format == ImportFormat::openTdb ? tdb : triviaQA;
    return table.value(sourceCategory.trimmed().toCaseFolded(), QStringLiteral("general"));
}

// Decodes in a single pass and never looks again at what it wrote: "&amp;lt;" becomes "&lt;", not
// "<".
QString decodeHtmlEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        const qsizetype end = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        // Without a semicolon at most 12 characters on, the "&" is plain text. This keeps "R&B"
        // intact when a semicolon stands much later in the sentence.
        if (end < 0 || end - i > 12) {
            out += c;
            continue;
        }
        const QStringView name = QStringView(text).mid(i + 1, end - i - 1);
        bool ok = false;
        char32_t code = 0;
        if (name.startsWith(u'#')) {
            // "&#39;" is read as decimal and "&#x27;" as hexadecimal; both give 39, the
            // apostrophe.
            const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
            const uint value = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            code = value;
            if (ok && value > 0x10FFFF)
                code = 0xFFFD;
        } else {
            const auto found = namedEntities().constFind(name.toString());
            ok = found != namedEntities().constEnd();
            if (ok)
                code = *found;
        }
        // An unknown name or a malformed number stays as written: only the "&" is copied here, and
        // the loop copies the rest one character at a time.
        if (!ok) {
            out += c;
            continue;
        }
        appendCodePoint(out, code);
        // Moves to the semicolon; the loop's own step then passes it.
        i = end;
    }
    return out;
}

void readSource(ImportFormat format, const QString& name, const QByteArray& bytes,
                ImportResult& result, const BankLanguage& language)
{
    ImportSource source;
    source.name = name;
    // The normaliser counts into the local `source`, which is why it is appended to the result
    // only after reading ends.
    Normaliser normaliser(format, result, source.counts, language);
    if (format == ImportFormat::openTdb)
        source.error = readOpenTdb(bytes, normaliser);
    else
        readOpenTriviaQA(name, bytes, normaliser);
    result.sources.append(source);
}

// `ids` runs parallel to `questions` and must be at least as long. The layout is written by hand,
// so the keys keep this fixed order.
QByteArray bankFileJson(const QList<ImportedQuestion>& questions, const QList<qint64>& ids)
{
    if (questions.isEmpty())
        return QByteArrayLiteral("[]\n");
    QByteArray out;
    out.reserve(questions.size() * 400);
    out += "[\n";
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const ImportedQuestion& q = questions.at(i);
        out += "  {\n    \"id\": " + QByteArray::number(ids.at(i));
        out += ",\n    \"category\": ";
        appendJsonString(out, q.category);
        out += ",\n    \"questionText\": ";
        appendJsonString(out, q.questionText);
        out += ",\n    \"options\": [";
        for (qsizetype k = 0; k < q.options.size(); ++k) {
            out += k == 0 ? "\n      " : ",\n      ";
            appendJsonString(out, q.options.at(k));
        }
        out += "\n    ],\n    \"correctAnswerIndex\": " + QByteArray::number(q.correctAnswerIndex);
        out += ",\n    \"explanation\": ";
        appendJsonString(out, q.explanation);
        if (!q.difficulty.isEmpty()) {
            out += ",\n    \"difficulty\": ";
            appendJsonString(out, q.difficulty);
        }
        out += i + 1 < questions.size() ? "\n  },\n" : "\n  }\n";
    }
    out += "]\n";
    return out;
}

namespace {

// -1 never fails. A value of 2 lets two files through while counting down to 0, and from then on
// each write fails until the value is set again.
int failAfterFiles = -1; // see failImportWritesForTesting

// Writes one file of the new bank (in a folder of the import's own) and
// flushes it to the disk.
QString writeNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (failAfterFiles == 0)
        return QStringLiteral("cannot write %1: No space left on device").arg(QDir::toNativeSeparators(path));
    if (failAfterFiles > 0)
        --failAfterFiles;
    // NewOnly refuses a file that already exists. flush() must come before fsync(), since fsync()
    // reaches only what has left Qt's own buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size()
        || !file.flush() || ::fsync(file.handle()) != 0) {
        const QString reason = file.errorString();
        return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    }
    file.close();
    return {};
}

// Why `directory` cannot take a new bank, or nothing when it is a new name
// or an empty folder. Links are never followed there.
QString refusalOf(const QString& directory, const QStringList& bankNames)
{
    const QFileInfo info(directory);
    const QString shown = QDir::toNativeSeparators(directory);
    // Tested before exists(), which follows links: a link to a missing target would otherwise pass
    // for a new name.
    if (info.isSymLink())
        return QStringLiteral("%1 is a link; give a new or empty folder").arg(shown);
    if (!info.exists())
        return {};
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder").arg(shown);
    const QDir out(directory);
    // Looked for ahead of the general check below so that the message can say a bank is there. The
    // link test catches links whose target is missing, which exists() does not report.
    for (const QString& name : bankNames)
        if (QFileInfo(out.filePath(name + QStringLiteral(".json"))).exists()
            || QFileInfo(out.filePath(name + QStringLiteral(".json"))).isSymLink())
            return QStringLiteral("%1 already holds a bank (%2.json); import into an empty folder")
                .arg(shown, name);
    // Hidden and system entries count as well, so a folder with nothing but a dot file in it is
    // not empty.
    const QStringList held = out.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::Name);
    if (!held.isEmpty())
        return QStringLiteral("%1 is not empty (it holds %2); import into a new or empty folder")
            .arg(shown, held.first());
    return {};
}

} // namespace

void failImportWritesForTesting(int afterFiles)
{
    failAfterFiles = afterFiles;
}

// Returns an empty string on success, else the reason. Each return before the rename lets
// `staging` go out of scope, which deletes the half-written folder.
QString writeBank(ImportResult& result, const QString& directory, const QString& soundDirectory,
                  QStringList* soundsCopied)
{
    // The main file comes first, at index 0. The order of this list decides the ids, so moving a
    // name renumbers its questions.
    const QStringList names = QStringList{mainQuestionFile()} + categoryQuestionFiles();
    if (const QString refusal = refusalOf(directory, names); !refusal.isEmpty())
        return refusal;
    // The cleaned path has no trailing slash, so fileName() is not empty: "/x/bank/" gives "bank"
    // in the parent "/x". Staging in that parent matters because rename() cannot cross file
    // systems.
    const QFileInfo outInfo(QDir::cleanPath(QDir(directory).absolutePath()));
    const QString parent = outInfo.absolutePath();
    if (!QDir().mkpath(parent))
        return QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(parent));

    // The bank is written into a folder of its own beside --out and renamed
    // into place once whole; on any failure that folder goes, and --out is as
    // it was.
    QTemporaryDir staging(parent + QStringLiteral("/.") + outInfo.fileName() + QStringLiteral(".importing-XXXXXX"));
    if (!staging.isValid())
        return QStringLiteral("cannot write into %1: %2")
            .arg(QDir::toNativeSeparators(parent), staging.errorString());
    const QDir out(staging.path());

    // Groups the questions and keeps their order of import within each category.
    QHash<QString, QList<ImportedQuestion>> byCategory;
    for (const ImportedQuestion& question : std::as_const(result.questions))
        byCategory[question.category].append(question);
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString& name = names.at(index);
        // The main file is written as an empty list; imported questions go only into the category
        // files.
        const QList<ImportedQuestion> questions = index == 0 ? QList<ImportedQuestion>{}
                                                             : byCategory.value(name);
        // With at most 9,999,999 questions the last id stays below the first one of the next
        // file's block.
        if (questions.size() >= idsPerCategory)
            return QStringLiteral("too many %1 questions (%2); a category takes fewer than %3")
                .arg(name)
                .arg(questions.size())
                .arg(idsPerCategory);
        QList<qint64> ids;
        ids.reserve(questions.size());
        // Numbers start at 1, so the file at index 1 begins with id 10,000,001.
        for (qsizetype n = 1; n <= questions.size(); ++n)
            ids.append(index * idsPerCategory + n);
        if (const QString failure = writeNewFile(out.filePath(name + QStringLiteral(".json")),
                                                 bankFileJson(questions, ids));
            !failure.isEmpty())
            return failure;
    }

    QStringList copied;
    if (!soundDirectory.isEmpty()) {
        const QDir sounds(soundDirectory);
        const QStringList soundFiles = sounds.entryList({QStringLiteral("*.wav"), QStringLiteral("*.mp3")},
                                                        QDir::Files, QDir::Name);
        for (const QString& sound : soundFiles) {
            QFile source(sounds.filePath(sound));
            if (!source.open(QIODevice::ReadOnly))
                return QStringLiteral("cannot read the sound %1: %2").arg(sound, source.errorString());
            // A sound the game would leave silent is refused here, where its
            // author can still change it.
            if (source.size() > SoundDecoder::maximumFileSize)
                return QStringLiteral("the sound %1 would stay silent in the game: %2")
                    .arg(sound, QLatin1String(SoundDecoder::refusalReason(SoundDecoder::Outcome::fileTooLarge)));
            // Reads at most one byte past the limit, so memory use stays bounded even if the file
            // grows after the size check.
            const QByteArray bytes = source.read(SoundDecoder::maximumFileSize + 1);
            // A null reason means the sound is accepted.
            if (const char* reason = SoundDecoder::refusalReason(SoundDecoder::decode(bytes).outcome))
                return QStringLiteral("the sound %1 would stay silent in the game: %2").arg(sound, QLatin1String(reason));
            // Writes the very bytes that were decoded, so the copy cannot differ from what was
            // checked.
            if (const QString failure = writeNewFile(out.filePath(sound), bytes); !failure.isEmpty())
                return QStringLiteral("cannot copy the sound %1 into %2 (%3)")
                    .arg(sound, QDir::toNativeSeparators(directory), failure);
            copied.append(sound);
        }
    }

    // mkdtemp made the folder for its owner alone; the bank is as any new folder.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(staging.path()).constData(), 0777 & ~mask);
    const QByteArray from = QFile::encodeName(staging.path());
    const QByteArray to = QFile::encodeName(outInfo.absoluteFilePath());
    // rename() replaces only an empty folder and never follows a link put in
    // --out's place since it was checked.
    if (::rename(from.constData(), to.constData()) != 0)
        return QStringLiteral("cannot move the bank into %1: %2")
            .arg(QDir::toNativeSeparators(directory), QString::fromLocal8Bit(std::strerror(errno)));
    // The folder now has its final name. This comes only after the rename has succeeded; set any
    // earlier, a failed rename would leave the staging folder behind.
    staging.setAutoRemove(false);
    // Syncing the parent folder puts the rename itself on the disk. A failure here is not
    // reported, as the bank is already in place.
    const int folder = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    // The caller's list is filled only once the bank is in place, so after a failure it names no
    // sounds.
    if (soundsCopied)
        soundsCopied->append(copied);
    return {};
}

ImportResult importFiles(ImportFormat format, const QStringList& files, const QString& directory,
                         const QString& soundDirectory, QStringList* soundsCopied, const BankLanguage& language)
{
    ImportResult result;
    for (const QString& name : files) {
        QFile file(name);
        // An unreadable file is recorded and the loop goes on, so that one run reports all the bad
        // sources.
        if (!file.open(QIODevice::ReadOnly)) {
            ImportSource source;
            source.name = name;
            source.error = QStringLiteral("cannot be read: ") + file.errorString();
            result.sources.append(source);
            continue;
        }
        readSource(format, name, file.readAll(), result, language);
    }
    // Nothing touches the target folder unless every source was read without error.
    if (result.ok())
        result.error = writeBank(result, directory, soundDirectory, soundsCopied);
    return result;
}

QString formatImport(const ImportResult& result, const QStringList& soundsCopied)
{
    QString out;
    auto describe = [](const ImportCounts& c) {
        return QStringLiteral("%1 read, %2 imported; skipped: %3 with no right answer among the "
                              "options, %4 with repeated options, %5 incomplete")
            .arg(c.read)
            .arg(c.imported)
            .arg(c.noRightAnswer)
            .arg(c.duplicateOptions)
            .arg(c.incomplete);
    };
    for (const ImportSource& source : result.sources)
        out += source.name + QStringLiteral(": ")
               + (source.error.isEmpty() ? describe(source.counts) : source.error) + u'\n';
    // "nothing written" holds for both kinds of failure: with a bad source writeBank is not
    // called, and writeBank removes its staging folder when it fails.
    if (!result.ok()) {
        if (!result.error.isEmpty())
            out += QStringLiteral("error: ") + result.error + u'\n';
        out += QStringLiteral("nothing written\n");
        return out;
    }
    out += QStringLiteral("all: ") + describe(result.total()) + u'\n';
    QStringList categories;
    // Goes through the bank's own category list, so a category without questions is shown with 0.
    for (const QString& category : categoryQuestionFiles())
        categories.append(QStringLiteral("%1 %2").arg(category).arg(result.perCategory.value(category)));
    out += QStringLiteral("per category: ") + categories.join(QStringLiteral(", ")) + u'\n';
    out += soundsCopied.isEmpty()
               ? QStringLiteral("no sounds copied: the game plays this bank without sound\n")
               : QStringLiteral("sounds copied: ") + soundsCopied.join(QStringLiteral(", ")) + u'\n';
    return out;
}
