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

    DecodedQuestionBank read()
    {
        DecodedQuestionBank result;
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
        result.questions.squeeze();
        result.ok = true;
        return result;
    }

private:
    // The fields of the question being read, before it joins the bank.
    struct Staged
    {
        qint64 id = 0;
        QString category;
        std::string questionText;
        std::vector<std::string> options; // the first optionCount hold this question's
        qsizetype optionCount = 0;
        qint64 correctAnswerIndex = 0;
        std::string explanation;
        Difficulty difficulty = Difficulty::untagged;
    };

    void readQuestions(QuestionBank& questions)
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
            m_staged.id = 0;
            m_staged.category.clear();
            m_staged.questionText.clear();
            m_staged.optionCount = 0;
            m_staged.correctAnswerIndex = 0;
            m_staged.explanation.clear();
            m_staged.difficulty = Difficulty::untagged;
            if (!readQuestion(index) || !m_fault.isEmpty())
                continue;
            questions.append(m_staged.id, m_staged.category, m_staged.questionText, m_staged.options,
                             m_staged.optionCount, m_staged.correctAnswerIndex, m_staged.explanation,
                             m_staged.difficulty);
            if (index == 0)
                reserveLike(questions, m_reader.offset() - start);
        }
    }

    // Growing a bank of a hundred thousand questions step by step copies it
    // over and over; the size of a good first question tells roughly how many
    // follow (a broken one, "{}" say, would not, and fails the file anyway).
    // A quarter more covers questions somewhat shorter than the first; the
    // texts take no more bytes than the file, and what is not used is given
    // back at the end.
    void reserveLike(QuestionBank& questions, qsizetype firstSize) const
    {
        const qsizetype remaining = m_bytes.size() - m_reader.offset();
        const qsizetype expected = remaining / std::max<qsizetype>(firstSize, 1);
        questions.reserve(1 + expected + expected / 4, remaining);
    }

    // False where the reader stopped.
    bool readQuestion(qsizetype index)
    {
        std::array<bool, FieldCount> seen{};
        for (QString& fault : m_fieldFaults)
            fault.clear();

        m_reader.enterObject();
        std::string_view key;
        while (m_reader.nextMember(key)) {
            // A key given twice counts once, with its last value.
            if (key == fieldNames[Id]) {
                readInteger(Id, m_staged.id);
                seen[Id] = true;
            } else if (key == fieldNames[Category]) {
                readCategory(m_staged.category);
                seen[Category] = true;
            } else if (key == fieldNames[QuestionText]) {
                readString(QuestionText, m_staged.questionText);
                seen[QuestionText] = true;
            } else if (key == fieldNames[Options]) {
                readOptions();
                seen[Options] = true;
            } else if (key == fieldNames[CorrectAnswerIndex]) {
                readInteger(CorrectAnswerIndex, m_staged.correctAnswerIndex);
                seen[CorrectAnswerIndex] = true;
            } else if (key == fieldNames[Explanation]) {
                readString(Explanation, m_staged.explanation);
                seen[Explanation] = true;
            } else if (key == "difficulty") {
                m_staged.difficulty = readDifficulty();
            } else {
                m_reader.skipValue();
            }
        }
        if (m_reader.failed())
            return false;
        for (int field = 0; field < FieldCount; ++field) {
            if (!seen[field]) {
                m_fault = QStringLiteral("question %1: key \"%2\" is missing")
                              .arg(index)
                              .arg(nameOf(field));
                return true;
            }
            if (!m_fieldFaults[field].isEmpty()) {
                m_fault = QStringLiteral("question %1: %2").arg(index).arg(m_fieldFaults[field]);
                return true;
            }
        }
        return true;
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

    void readString(Field field, std::string& out)
    {
        Kind kind;
        if (!m_reader.peekKind(kind))
            return;
        if (kind == Kind::String) {
            if (m_reader.readString(out))
                m_fieldFaults[field].clear();
            return;
        }
        m_fieldFaults[field] = wrongType(field, "a string", skipAndDescribe(kind));
    }

    void readCategory(QString& out)
    {
        Kind kind;
        if (!m_reader.peekKind(kind))
            return;
        if (kind == Kind::String) {
            // Categories are a handful of names repeated over every question.
            if (m_reader.readRecurringString(out))
                m_fieldFaults[Category].clear();
            return;
        }
        m_fieldFaults[Category] = wrongType(Category, "a string", skipAndDescribe(kind));
    }

    void readOptions()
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
        qsizetype count = 0;
        m_reader.enterArray();
        for (qsizetype i = 0; m_reader.nextElement(); ++i) {
            if (!m_reader.peekKind(kind))
                return;
            if (kind == Kind::String && fault.isEmpty()) {
                // The texts of earlier questions' options keep their room.
                if (size_t(count) == m_staged.options.size())
                    m_staged.options.emplace_back();
                m_reader.readString(m_staged.options[size_t(count++)]);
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
        if (fault.isEmpty())
            m_staged.optionCount = count;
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

    static DecodedQuestionBank failure(QString description, int line = 0, int column = 0)
    {
        DecodedQuestionBank result;
        result.error = {std::move(description), line, column};
        return result;
    }

    DecodedQuestionBank syntaxError() const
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
    Staged m_staged;
};

} // namespace

DecodedQuestionBank decodeQuestionBank(const QByteArray& bytes)
{
    return QuestionFileReader(bytes).read();
}

DecodedQuestions decodeQuestions(const QByteArray& bytes)
{
    DecodedQuestionBank decoded = decodeQuestionBank(bytes);
    DecodedQuestions result;
    result.ok = decoded.ok;
    result.error = std::move(decoded.error);
    result.questions.reserve(decoded.questions.size());
    for (qsizetype position = 0; position < decoded.questions.size(); ++position)
        result.questions.append(decoded.questions.question(position));
    return result;
}
