#include "QuestionDecoder.h"

#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <optional>

namespace {

// Decodes one question object, or says what is wrong with it.
class QuestionReader
{
public:
    QuestionReader(const QJsonObject& object, qsizetype index)
        : m_object(object)
        , m_index(index)
    {
    }

    std::optional<Question> read()
    {
        Question question;
        if (!readInteger("id", question.id) || !readString("category", question.category)
            || !readString("questionText", question.questionText)
            || !readStringList("options", question.options)
            || !readInteger("correctAnswerIndex", question.correctAnswerIndex)
            || !readString("explanation", question.explanation))
            return std::nullopt;
        return question;
    }

    const QString& error() const { return m_error; }

private:
    std::optional<QJsonValue> member(const char* key)
    {
        const auto found = m_object.constFind(QLatin1String(key));
        if (found == m_object.constEnd()) {
            fail(QStringLiteral("key \"%1\" is missing").arg(QLatin1String(key)));
            return std::nullopt;
        }
        return found.value();
    }

    bool readInteger(const char* key, qint64& out)
    {
        const auto value = member(key);
        if (!value)
            return false;
        const auto integer = strictInteger(*value);
        if (!integer)
            return wrongType(key, "a 64-bit integer", *value);
        out = *integer;
        return true;
    }

    bool readString(const char* key, QString& out)
    {
        const auto value = member(key);
        if (!value)
            return false;
        if (!value->isString())
            return wrongType(key, "a string", *value);
        out = value->toString();
        return true;
    }

    bool readStringList(const char* key, QStringList& out)
    {
        const auto value = member(key);
        if (!value)
            return false;
        if (!value->isArray())
            return wrongType(key, "an array of strings", *value);
        const QJsonArray array = value->toArray();
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue element = array.at(i);
            if (!element.isString()) {
                fail(QStringLiteral("\"%1\"[%2] must be a string, found %3")
                         .arg(QLatin1String(key))
                         .arg(i)
                         .arg(QLatin1String(jsonTypeName(element))));
                return false;
            }
            out.append(element.toString());
        }
        return true;
    }

    bool wrongType(const char* key, const char* expected, const QJsonValue& found)
    {
        fail(QStringLiteral("\"%1\" must be %2, found %3")
                 .arg(QLatin1String(key), QLatin1String(expected), describe(found)));
        return false;
    }

    static QString describe(const QJsonValue& value)
    {
        if (value.isDouble())
            return QStringLiteral("the number %1").arg(value.toDouble(), 0, 'g', 17);
        return QLatin1String(jsonTypeName(value));
    }

    void fail(const QString& what)
    {
        m_error = QStringLiteral("question %1: %2").arg(m_index).arg(what);
    }

    const QJsonObject& m_object;
    qsizetype m_index;
    QString m_error;
};

DecodedQuestions failure(QString description, int line = 0, int column = 0)
{
    DecodedQuestions result;
    result.error = {std::move(description), line, column};
    return result;
}

} // namespace

DecodedQuestions decodeQuestions(const QByteArray& bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const TextPosition at = textPositionOf(bytes, parseError.offset);
        return failure(QStringLiteral("the data is not valid JSON: %1 at line %2, column %3")
                           .arg(parseError.errorString())
                           .arg(at.line)
                           .arg(at.column),
                       at.line, at.column);
    }
    if (!document.isArray())
        return failure(QStringLiteral("the top level must be an array of questions, found %1")
                           .arg(document.isObject() ? QStringLiteral("an object")
                                                    : QStringLiteral("a single value")));

    const QJsonArray array = document.array();
    DecodedQuestions result;
    result.questions.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (!element.isObject())
            return failure(QStringLiteral("question %1: must be an object, found %2")
                               .arg(i)
                               .arg(QLatin1String(jsonTypeName(element))));
        const QJsonObject object = element.toObject();
        QuestionReader reader(object, i);
        std::optional<Question> question = reader.read();
        if (!question)
            return failure(reader.error());
        result.questions.append(std::move(*question));
    }
    result.ok = true;
    return result;
}
