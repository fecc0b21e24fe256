#include "QuestionDecoder.h"

#include "JsonReader.h"
#include "JsonValues.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

using Kind = JsonReader::Kind;

// The members of a question, in the order their faults are reported.
enum Field { Id, Category, QuestionText, Options, CorrectAnswerIndex, Explanation, FieldCount };

constexpr std::array<std::string_view, FieldCount> fieldNames = {
    "id", "category", "questionText", "options", "correctAnswerIndex", "explanation",
};

QLatin1String nameOf(int field)
{
    const std::string_view name = fieldNames[field];
    return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// Reads the questions straight from the bytes, one pass, no document tree.
//
// A structural fault (a missing key, a wrong type) does not stop the reading:
// the rest of the file is still validated, so that a file that is not JSON
// at all is reported as such, wherever its break lies.
class QuestionFileReader
{
public:
    explicit QuestionFileReader(const QByteArray& bytes)
        : m_bytes(bytes)
        , m_reader(bytes)
    {
    }

    DecodedQuestions read()
    {
        DecodedQuestions result;
        Kind kind;
        if (m_reader.peekKind(kind)) {
            if (kind == Kind::Array) {
                readQuestions(result.questions);
            } else if (kind == Kind::Object) {
                m_fault = QStringLiteral(
                    "the top level must be an array of questions, found an object");
                m_reader.skipValue();
            } else {
                // A bare value has always been reported as broken JSON
                // (QJsonDocument takes only an array or an object as a
                // document), and the logs people send keep meaning that.
                m_reader.fail("expected an array or an object");
            }
        }
        m_reader.finish();
        if (m_reader.failed())
            return syntaxError();
        if (!m_fault.isEmpty())
            return failure(m_fault);
        result.ok = true;
        return result;
    }

private:
    void readQuestions(QList<Question>& questions)
    {
        m_reader.enterArray();
        for (qsizetype index = 0; m_reader.nextElement(); ++index) {
            if (!m_fault.isEmpty()) {
                m_reader.skipValue(); // the file is lost; only validate the rest
                continue;
            }
            Kind kind;
            if (!m_reader.peekKind(kind))
                return;
            if (kind != Kind::Object) {
                m_fault = QStringLiteral("question %1: must be an object, found %2")
                              .arg(index)
                              .arg(QLatin1String(JsonReader::kindName(kind)));
                m_reader.skipValue();
                continue;
            }
            const qsizetype start = m_reader.offset();
            readQuestion(index, questions.emplaceBack());
            if (index == 0 && m_fault.isEmpty())
                reserveLike(questions, m_reader.offset() - start);
        }
    }

    // Growing a list of a hundred thousand questions step by step copies it
    // over and over; the size of a good first question tells roughly how many
    // follow (a broken one, "{}" say, would not, and fails the file anyway).
    // A quarter more covers questions somewhat shorter than the first, and
    // room that is never used is never touched either.
    void reserveLike(QList<Question>& questions, qsizetype firstSize) const
    {
        const qsizetype remaining = m_bytes.size() - m_reader.offset();
        const qsizetype expected = remaining / std::max<qsizetype>(firstSize, 1);
        questions.reserve(1 + expected + expected / 4);
    }

    void readQuestion(qsizetype index, Question& question)
    {
        std::array<bool, FieldCount> seen{};
        for (QString& fault : m_fieldFaults)
            fault.clear();

        m_reader.enterObject();
        std::string_view key;
        while (m_reader.nextMember(key)) {
            // A key given twice counts once, with its last value.
            if (key == fieldNames[Id]) {
                readInteger(Id, question.id);
                seen[Id] = true;
            } else if (key == fieldNames[Category]) {
                readString(Category, question.category);
                seen[Category] = true;
            } else if (key == fieldNames[QuestionText]) {
                readString(QuestionText, question.questionText);
                seen[QuestionText] = true;
            } else if (key == fieldNames[Options]) {
                readOptions(question.options);
                seen[Options] = true;
            } else if (key == fieldNames[CorrectAnswerIndex]) {
                readInteger(CorrectAnswerIndex, question.correctAnswerIndex);
                seen[CorrectAnswerIndex] = true;
            } else if (key == fieldNames[Explanation]) {
                readString(Explanation, question.explanation);
                seen[Explanation] = true;
            } else if (key == "difficulty") {
                question.difficulty = readDifficulty();
            } else {
                m_reader.skipValue();
            }
        }
        if (m_reader.failed())
            return;
        for (int field = 0; field < FieldCount; ++field) {
            if (!seen[field]) {
                m_fault = QStringLiteral("question %1: key \"%2\" is missing")
                              .arg(index)
                              .arg(nameOf(field));
                return;
            }
            if (!m_fieldFaults[field].isEmpty()) {
                m_fault = QStringLiteral("question %1: %2").arg(index).arg(m_fieldFaults[field]);
                return;
            }
        }
    }

    // The optional tag: "easy", "medium" or "hard"; anything else leaves the
    // question untagged (the bank checker reports it), as any other key.
    Difficulty readDifficulty()
    {
        Kind kind;
        if (!m_reader.peekKind(kind))
            return Difficulty::untagged;
        if (kind != Kind::String) {
            m_reader.skipValue();
            return Difficulty::untagged;
        }
        QString tag;
        if (!m_reader.readString(tag))
            return Difficulty::untagged;
        if (tag == u"easy")
            return Difficulty::easy;
        if (tag == u"medium")
            return Difficulty::medium;
        if (tag == u"hard")
            return Difficulty::hard;
        return Difficulty::untagged;
    }

    void readInteger(Field field, qint64& out)
    {
        Kind kind;
        if (!m_reader.peekKind(kind))
            return;
        if (kind == Kind::Number) {
            std::string_view text;
            if (!m_reader.readNumber(text))
                return;
            if (const auto integer = JsonReader::exactInteger(text)) {
                out = *integer;
                m_fieldFaults[field].clear();
            } else {
                m_fieldFaults[field] = wrongType(field, "a 64-bit integer", describeNumber(text));
            }
            return;
        }
        m_fieldFaults[field] = wrongType(field, "a 64-bit integer", skipAndDescribe(kind));
    }

    void readString(Field field, QString& out)
    {
        Kind kind;
        if (!m_reader.peekKind(kind))
            return;
        if (kind == Kind::String) {
            // Categories are a handful of names repeated over every question.
            if (field == Category ? m_reader.readRecurringString(out) : m_reader.readString(out))
                m_fieldFaults[field].clear();
            return;
        }
        m_fieldFaults[field] = wrongType(field, "a string", skipAndDescribe(kind));
    }

    void readOptions(QStringList& out)
    {
        Kind kind;
        if (!m_reader.peekKind(kind))
            return;
        if (kind != Kind::Array) {
            m_fieldFaults[Options] =
                wrongType(Options, "an array of strings", skipAndDescribe(kind));
            return;
        }
        QString fault;
        m_options.clear();
        m_reader.enterArray();
        for (qsizetype i = 0; m_reader.nextElement(); ++i) {
            if (!m_reader.peekKind(kind))
                return;
            if (kind == Kind::String && fault.isEmpty()) {
                m_reader.readString(m_options.emplace_back());
                continue;
            }
            if (fault.isEmpty())
                fault = QStringLiteral("\"%1\"[%2] must be a string, found %3")
                            .arg(nameOf(Options))
                            .arg(i)
                            .arg(QLatin1String(JsonReader::kindName(kind)));
            m_reader.skipValue();
        }
        if (m_reader.failed())
            return;
        m_fieldFaults[Options] = fault;
        if (fault.isEmpty()) // gathered first so the list is allocated once, at its size
            out = QStringList(std::make_move_iterator(m_options.begin()),
                              std::make_move_iterator(m_options.end()));
    }

    // Consumes a value of the wrong type, saying what it was.
    QString skipAndDescribe(Kind kind)
    {
        if (kind == Kind::Number) {
            std::string_view text;
            return m_reader.readNumber(text) ? describeNumber(text) : QString();
        }
        m_reader.skipValue();
        return QLatin1String(JsonReader::kindName(kind));
    }

    static QString describeNumber(std::string_view text)
    {
        return QStringLiteral("the number %1").arg(JsonReader::toDouble(text), 0, 'g', 17);
    }

    static QString wrongType(Field field, const char* expected, const QString& found)
    {
        return QStringLiteral("\"%1\" must be %2, found %3")
            .arg(nameOf(field), QLatin1String(expected), found);
    }

    static DecodedQuestions failure(QString description, int line = 0, int column = 0)
    {
        DecodedQuestions result;
        result.error = {std::move(description), line, column};
        return result;
    }

    DecodedQuestions syntaxError() const
    {
        const TextPosition at = textPositionOf(m_bytes, m_reader.errorOffset());
        return failure(QStringLiteral("the data is not valid JSON: %1 at line %2, column %3")
                           .arg(QLatin1String(m_reader.errorWhat()))
                           .arg(at.line)
                           .arg(at.column),
                       at.line, at.column);
    }

    const QByteArray& m_bytes;
    JsonReader m_reader;
    QString m_fault; // the first structural fault, which fails the file
    std::array<QString, FieldCount> m_fieldFaults; // of the question being read
    std::vector<QString> m_options;
};

} // namespace

DecodedQuestions decodeQuestions(const QByteArray& bytes)
{
    return QuestionFileReader(bytes).read();
}
