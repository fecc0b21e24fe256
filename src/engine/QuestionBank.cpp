#include "QuestionBank.h"


Question QuestionBank::question(qsizetype position) const
{
    const Entry& entry = m_entries[size_t(position)];
    Question question;
    question.id = entry.id;
    question.category = m_categories.at(entry.category);
    question.questionText = text(entry.firstText);
    question.options.reserve(entry.optionCount);
    for (quint32 k = 0; k < entry.optionCount; ++k)
        question.options.append(text(entry.firstText + 1 + k));
    question.correctAnswerIndex = entry.correctAnswerIndex;
    question.explanation = text(entry.firstText + 1 + entry.optionCount);
    question.difficulty = entry.difficulty;
    return question;
}

QString QuestionBank::text(qsizetype index) const
{
    const qsizetype begin = index == 0 ? 0 : m_textEnds[size_t(index - 1)];
    const qsizetype end = m_textEnds[size_t(index)];
    return QString::fromUtf8(m_text.constData() + begin, end - begin);
}

quint32 QuestionBank::categoryIndex(const QString& category)
{
    // Questions come in runs of one category: the last one is asked first.
    if (!m_categories.isEmpty() && m_categories.constLast() == category)
        return static_cast<quint32>(m_categories.size() - 1);
    const auto known = m_categoryIndex.constFind(category);
    if (known != m_categoryIndex.constEnd())
        return known.value();
    const auto index = static_cast<quint32>(m_categories.size());
    m_categories.append(category);
    m_categoryIndex.insert(category, index);
    return index;
}

void QuestionBank::appendText(std::string_view text)
{
    m_text.append(text.data(), static_cast<qsizetype>(text.size()));
    m_textEnds.push_back(m_text.size());
}

void QuestionBank::append(const Question& question)
{
    Entry entry;
    entry.id = question.id;
    entry.correctAnswerIndex = question.correctAnswerIndex;
    entry.firstText = static_cast<qsizetype>(m_textEnds.size());
    entry.optionCount = static_cast<quint32>(question.options.size());
    entry.category = categoryIndex(question.category);
    entry.difficulty = question.difficulty;
    const auto appendQString = [this](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        appendText(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    };
    appendQString(question.questionText);
    for (const QString& option : question.options)
        appendQString(option);
    appendQString(question.explanation);
    m_entries.push_back(entry);
}

void QuestionBank::append(qint64 id, const QString& category, std::string_view questionText,
                          const std::vector<std::string>& options, qsizetype optionCount,
                          qint64 correctAnswerIndex, std::string_view explanation, Difficulty difficulty)
{
    Entry entry;
    entry.id = id;
    entry.correctAnswerIndex = correctAnswerIndex;
    entry.firstText = static_cast<qsizetype>(m_textEnds.size());
    entry.optionCount = static_cast<quint32>(optionCount);
    entry.category = categoryIndex(category);
    entry.difficulty = difficulty;
    appendText(questionText);
    for (qsizetype k = 0; k < optionCount; ++k)
        appendText(options[size_t(k)]);
    appendText(explanation);
    m_entries.push_back(entry);
}

void QuestionBank::append(const QuestionBank& other)
{
    const qsizetype textBase = m_text.size();
    const auto textIndexBase = static_cast<qsizetype>(m_textEnds.size());
    m_text.append(other.m_text);
    m_textEnds.reserve(m_textEnds.size() + other.m_textEnds.size());
    for (const qsizetype end : other.m_textEnds)
        m_textEnds.push_back(textBase + end);
    m_entries.reserve(m_entries.size() + other.m_entries.size());
    for (Entry entry : other.m_entries) {
        entry.firstText += textIndexBase;
        entry.category = categoryIndex(other.m_categories.at(entry.category));
        m_entries.push_back(entry);
    }
}

void QuestionBank::remove(const std::vector<bool>& drop)
{
    QuestionBank kept;
    kept.m_categories = m_categories;
    kept.m_categoryIndex = m_categoryIndex;
    kept.reserve(size(), m_text.size());
    for (qsizetype position = 0; position < size(); ++position) {
        if (size_t(position) < drop.size() && drop[size_t(position)])
            continue;
        Entry entry = m_entries[size_t(position)];
        const qsizetype texts = qsizetype(entry.optionCount) + 2;
        const qsizetype begin = entry.firstText == 0 ? 0 : m_textEnds[size_t(entry.firstText - 1)];
        const qsizetype end = m_textEnds[size_t(entry.firstText + texts - 1)];
        const qsizetype textBase = kept.m_text.size() - begin;
        kept.m_text.append(m_text.constData() + begin, end - begin);
        const auto firstText = static_cast<qsizetype>(kept.m_textEnds.size());
        for (qsizetype k = 0; k < texts; ++k)
            kept.m_textEnds.push_back(textBase + m_textEnds[size_t(entry.firstText + k)]);
        entry.firstText = firstText;
        kept.m_entries.push_back(entry);
    }
    kept.squeeze();
    *this = std::move(kept);
}

void QuestionBank::reserve(qsizetype questions, qsizetype textBytes)
{
    m_entries.reserve(m_entries.size() + size_t(questions));
    // Four options, a question and an explanation, as most questions have.
    m_textEnds.reserve(m_textEnds.size() + size_t(questions) * 6);
    m_text.reserve(m_text.size() + textBytes);
}

void QuestionBank::squeeze()
{
    m_entries.shrink_to_fit();
    m_textEnds.shrink_to_fit();
    m_text.squeeze();
}

qsizetype QuestionBank::memoryUse() const
{
    return static_cast<qsizetype>(sizeof(*this) + m_entries.capacity() * sizeof(Entry)
                                  + m_textEnds.capacity() * sizeof(qsizetype))
        + m_text.capacity();
}

QuestionList::QuestionList(const QList<Question>& questions)
{
    auto bank = std::make_shared<QuestionBank>();
    for (const Question& question : questions)
        bank->append(question);
    m_bank = std::move(bank);
    m_all = true;
    m_count = questions.size();
}

QuestionList QuestionList::leading(std::shared_ptr<const QuestionBank> bank, qsizetype count)
{
    QuestionList list;
    list.m_bank = std::move(bank);
    list.m_all = true;
    list.m_count = count;
    return list;
}

QuestionList QuestionList::ofPositions(std::shared_ptr<const QuestionBank> bank, QList<qsizetype> positions)
{
    QuestionList list;
    list.m_bank = std::move(bank);
    list.m_positions = std::move(positions);
    return list;
}

QuestionList QuestionList::pick(const QList<qsizetype>& indices) const
{
    QList<qsizetype> positions;
    positions.reserve(indices.size());
    for (const qsizetype i : indices)
        positions.append(position(i));
    return ofPositions(m_bank, std::move(positions));
}

QList<Question> QuestionList::toList() const
{
    QList<Question> questions;
    questions.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        questions.append(at(i));
    return questions;
}
