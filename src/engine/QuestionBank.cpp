/*
 * Stores many questions compactly: their texts lie end to end as UTF-8 in blocks, and fixed-size
 * entries refer to a block, a first text and a category index. A question is added by
 * startEntry(), then its texts in a fixed order, then the entry itself; the order matters because
 * texts are found by counting from the first. Question values are built from an entry on demand.
 * QuestionList is a view over a shared bank, holding either a count of leading questions or a list
 * of positions, so a selection copies positions and not texts.
 */
#include "QuestionBank.h"

#include <limits>

// The position must lie within the bank, as the entry is fetched without a range check.
Question QuestionBank::question(qsizetype position) const
{
    const Entry& entry = m_entries[size_t(position)];
    Question question;
    question.id = entry.id;
    question.category = m_categories.at(entry.category);
    // Text 0 is the question, the options follow from 1, and the explanation comes last: with four
    // options it is text 5.
    question.questionText = text(entry, 0);
    question.options.reserve(entry.optionCount);
    for (quint32 k = 0; k < entry.optionCount; ++k)
        question.options.append(text(entry, 1 + k));
    question.correctAnswerIndex = entry.correctAnswerIndex;
    question.explanation = text(entry, 1 + entry.optionCount);
    question.difficulty = entry.difficulty;
    return question;
}

QString QuestionBank::text(const Entry& entry, qsizetype k) const
{
    const Block& block = m_blocks[entry.block];
    const qsizetype index = entry.firstText + k;
    // Only ends are stored, so a text begins where the one before it ends. With ends 2, 3, 7, text
    // 1 covers byte 2 and text 2 covers bytes 3 to 6.
    const qsizetype begin = index == 0 ? 0 : block.ends[size_t(index - 1)];
    const qsizetype end = block.ends[size_t(index)];
    return QString::fromUtf8(block.text.constData() + begin, end - begin);
}

// Returns the number of a category, giving a new name the next free one. Numbers are places in
// m_categories, so the list and the hash must grow together.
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

QuestionBank::Block& QuestionBank::lastBlock()
{
    if (m_blocks.empty())
        m_blocks.emplace_back();
    return m_blocks.back();
}

// Prepares an entry for texts about to be added, but doesn't store it: the caller appends exactly
// optionCount + 2 texts and then pushes the entry.
QuestionBank::Entry QuestionBank::startEntry(qint64 id, const QString& category, qsizetype optionCount,
                                             qint64 correctAnswerIndex, Difficulty difficulty)
{
    Block& block = lastBlock();
    Entry entry;
    entry.id = id;
    entry.correctAnswerIndex = correctAnswerIndex;
    // Taken before any text is added, so it is the index the question's first text will get.
    entry.firstText = static_cast<qsizetype>(block.ends.size());
    entry.optionCount = static_cast<quint32>(optionCount);
    entry.category = categoryIndex(category);
    entry.block = static_cast<quint16>(m_blocks.size() - 1);
    entry.difficulty = difficulty;
    return entry;
}

// Needs a block to exist already, which startEntry() sees to through lastBlock().
void QuestionBank::appendText(std::string_view text)
{
    Block& block = m_blocks.back();
    block.text.append(text.data(), static_cast<qsizetype>(text.size()));
    // The end is the block's size after the append; an empty text simply repeats the previous end.
    block.ends.push_back(block.text.size());
}

void QuestionBank::append(const Question& question)
{
    const Entry entry = startEntry(question.id, question.category, question.options.size(),
                                   question.correctAnswerIndex, question.difficulty);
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
    const Entry entry = startEntry(id, category, optionCount, correctAnswerIndex, difficulty);
    appendText(questionText);
    // Only the first optionCount strings are read, so the vector may be longer but not shorter.
    for (qsizetype k = 0; k < optionCount; ++k)
        appendText(options[size_t(k)]);
    appendText(explanation);
    m_entries.push_back(entry);
}

void QuestionBank::append(const QuestionBank& other)
{
    // Copied into the last block: the texts of each question of `other`
    // after those there, their ends moved along.
    for (qsizetype position = 0; position < other.size(); ++position) {
        const Entry& from = other.m_entries[size_t(position)];
        const Block& source = other.m_blocks[from.block];
        // The options plus the question text and the explanation.
        const qsizetype texts = qsizetype(from.optionCount) + 2;
        const qsizetype begin = from.firstText == 0 ? 0 : source.ends[size_t(from.firstText - 1)];
        Entry entry = startEntry(from.id, other.m_categories.at(from.category), from.optionCount,
                                 from.correctAnswerIndex, from.difficulty);
        Block& block = m_blocks.back();
        // Must be computed before the text is appended. If this block holds 100 bytes and the
        // question begins at byte 40 in the source, the shift is 60, and an end at 55 becomes 115.
        const qsizetype shift = block.text.size() - begin;
        block.text.append(source.text.constData() + begin, source.ends[size_t(from.firstText + texts - 1)] - begin);
        for (qsizetype k = 0; k < texts; ++k)
            block.ends.push_back(shift + source.ends[size_t(from.firstText + k)]);
        m_entries.push_back(entry);
    }
}

// Takes over whole blocks without touching their texts; just the block and category numbers in the
// entries are rewritten.
void QuestionBank::append(QuestionBank&& other)
{
    // Blocks are numbered in 16 bits: past that (no bank made of files
    // comes near) the texts are copied instead.
    if (m_blocks.size() + other.m_blocks.size() > std::numeric_limits<quint16>::max()) {
        append(std::as_const(other));
        return;
    }
    // The incoming blocks go after the present ones: with 3 here, the other bank's block 1 becomes
    // block 4. The number must be taken before any block is moved in.
    const auto blockBase = static_cast<quint16>(m_blocks.size());
    // Each category of `other` looked up once.
    std::vector<quint32> categories;
    categories.reserve(size_t(other.m_categories.size()));
    for (const QString& category : std::as_const(other.m_categories))
        categories.push_back(categoryIndex(category));
    m_entries.reserve(m_entries.size() + other.m_entries.size());
    for (Entry entry : other.m_entries) {
        entry.block = static_cast<quint16>(entry.block + blockBase);
        entry.category = categories[entry.category];
        m_entries.push_back(entry);
    }
    for (Block& block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    // Leaves the other bank empty, with no entries that refer to moved blocks.
    other = QuestionBank();
}

// Builds a new bank from the questions that stay, in their old order. Later positions move down,
// and categories are numbered afresh, so one that has lost all its questions disappears.
void QuestionBank::remove(const std::vector<bool>& drop)
{
    QuestionBank kept;
    // Sized for the case that nothing is dropped; squeeze() below gives back the excess.
    kept.reserve(size(), textSize());
    for (qsizetype position = 0; position < size(); ++position) {
        // A drop list shorter than the bank keeps the questions beyond its end.
        if (size_t(position) < drop.size() && drop[size_t(position)])
            continue;
        const Entry& from = m_entries[size_t(position)];
        Entry entry = kept.startEntry(from.id, m_categories.at(from.category), from.optionCount,
                                      from.correctAnswerIndex, from.difficulty);
        const Block& source = m_blocks[from.block];
        for (qsizetype k = 0; k < qsizetype(from.optionCount) + 2; ++k) {
            const qsizetype index = from.firstText + k;
            const qsizetype begin = index == 0 ? 0 : source.ends[size_t(index - 1)];
            kept.appendText(std::string_view(source.text.constData() + begin,
                                             size_t(source.ends[size_t(index)] - begin)));
        }
        kept.m_entries.push_back(entry);
    }
    kept.squeeze();
    *this = std::move(kept);
}

void QuestionBank::reserve(qsizetype questions, qsizetype textBytes)
{
    m_entries.reserve(m_entries.size() + size_t(questions));
    // Without a text size only the entries get room, and no block is created.
    if (textBytes <= 0)
        return;
    Block& block = lastBlock();
    // Four options, a question and an explanation, as most questions have.
    block.ends.reserve(block.ends.size() + size_t(questions) * 6);
    block.text.reserve(block.text.size() + textBytes);
}

void QuestionBank::squeeze()
{
    m_entries.shrink_to_fit();
    for (Block& block : m_blocks) {
        block.ends.shrink_to_fit();
        block.text.squeeze();
    }
}

qsizetype QuestionBank::textSize() const
{
    qsizetype bytes = 0;
    for (const Block& block : m_blocks)
        bytes += block.text.size();
    return bytes;
}

// Counts capacities and not sizes, so reserved room shows until squeeze() releases it.
qsizetype QuestionBank::memoryUse() const
{
    auto bytes = static_cast<qsizetype>(sizeof(*this) + m_entries.capacity() * sizeof(Entry)
                                        + m_blocks.capacity() * sizeof(Block));
    for (const Block& block : m_blocks)
        bytes += static_cast<qsizetype>(block.ends.capacity() * sizeof(qsizetype)) + block.text.capacity();
    return bytes;
}

QuestionList::QuestionList(const QList<Question>& questions)
{
    auto bank = std::make_shared<QuestionBank>();
    for (const Question& question : questions)
        bank->append(question);
    // The bank is filled before it is handed over, since the list holds it as const.
    m_bank = std::move(bank);
    m_all = true;
    m_count = questions.size();
}

// Covers positions 0 to count - 1 without storing them; count must not exceed the bank's size.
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

// The indices refer to this list and are translated to bank positions at once: from positions 4,
// 7, 9, picking 2 and 0 gives 9 and 4. The result shares the bank and doesn't depend on this list.
QuestionList QuestionList::pick(const QList<qsizetype>& indices) const
{
    QList<qsizetype> positions;
    positions.reserve(indices.size());
    for (const qsizetype i : indices)
        positions.append(position(i));
    return ofPositions(m_bank, std::move(positions));
}

// Builds every question in full, so the cost grows with the texts, unlike pick().
QList<Question> QuestionList::toList() const
{
    QList<Question> questions;
    questions.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        questions.append(at(i));
    return questions;
}
