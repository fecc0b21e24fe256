#pragma once

#include "Question.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

// Questions stored compactly: all their texts as UTF-8 in one block, each
// question a small record of its numbers and where its texts lie, and each
// category name once. A Question value with QStrings is made only when one
// is asked for (to be shown, say); ids, categories and difficulties are read
// without making one. About a quarter of the memory of a list of Question
// values at a hundred thousand questions.
class QuestionBank
{
public:
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // The question at `position` (0 <= position < size()), made whole.
    Question question(qsizetype position) const;
    qint64 id(qsizetype position) const { return m_entries[size_t(position)].id; }
    const QString& category(qsizetype position) const { return m_categories.at(m_entries[size_t(position)].category); }
    // The same as a number, equal for questions of one category.
    quint32 categoryNumber(qsizetype position) const { return m_entries[size_t(position)].category; }
    Difficulty difficulty(qsizetype position) const { return m_entries[size_t(position)].difficulty; }
    qsizetype optionCount(qsizetype position) const { return m_entries[size_t(position)].optionCount; }
    qint64 correctAnswerIndex(qsizetype position) const { return m_entries[size_t(position)].correctAnswerIndex; }

    void append(const Question& question);
    // The same from UTF-8 texts, as a reader has them.
    void append(qint64 id, const QString& category, std::string_view questionText,
                const std::vector<std::string>& options, qsizetype optionCount, qint64 correctAnswerIndex,
                std::string_view explanation, Difficulty difficulty);
    // Every question of `other`, after these; a bank moved in keeps its
    // blocks of text as they are.
    void append(const QuestionBank& other);
    void append(QuestionBank&& other);
    // Leaves out the questions whose `drop` flag is set (one per question);
    // the rest keep their order.
    void remove(const std::vector<bool>& drop);

    // Room for `questions` more questions with `textBytes` more bytes of
    // text in the block the next ones go to.
    void reserve(qsizetype questions, qsizetype textBytes);
    // Gives back room reserved and not used.
    void squeeze();

    // The bytes of all its texts.
    qsizetype textSize() const;
    // The memory the bank holds, in bytes (its blocks, not the allocator's
    // own bookkeeping).
    qsizetype memoryUse() const;

private:
    struct Entry
    {
        qint64 id = 0;
        qint64 correctAnswerIndex = 0;
        // The question's first text among the text ends: the question text,
        // then each option, then the explanation.
        qsizetype firstText = 0;
        quint32 optionCount = 0;
        quint32 category = 0;
        quint16 block = 0;
        Difficulty difficulty = Difficulty::untagged;
    };

    // Texts one after another, as UTF-8, and where each ends: each begins
    // where the one before ends. A bank read from one file has one block; a
    // bank joined from several keeps theirs, so that joining copies no text.
    struct Block
    {
        QByteArray text;
        std::vector<qsizetype> ends;
    };

    quint32 categoryIndex(const QString& category);
    Block& lastBlock();
    Entry startEntry(qint64 id, const QString& category, qsizetype optionCount, qint64 correctAnswerIndex,
                     Difficulty difficulty);
    void appendText(std::string_view text);
    QString text(const Entry& entry, qsizetype k) const;

    std::vector<Entry> m_entries;
    std::vector<Block> m_blocks;
    QStringList m_categories;
    QHash<QString, quint32> m_categoryIndex;
};

// A read-only list of questions of a bank, in bank order, cheap to copy: it
// shares the bank and holds only positions in it. Its elements are Question
// values, made as they are read; id(), category() and difficulty() read a
// question's fields without making it.
class QuestionList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Question;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = Question;

        const_iterator() = default;
        const_iterator(const QuestionList* list, qsizetype index)
            : m_list(list)
            , m_index(index)
        {
        }
        Question operator*() const { return m_list->at(m_index); }
        Question operator[](qsizetype n) const { return m_list->at(m_index + n); }
        const_iterator& operator++() { ++m_index; return *this; }
        const_iterator operator++(int) { const_iterator before = *this; ++m_index; return before; }
        const_iterator& operator--() { --m_index; return *this; }
        const_iterator operator--(int) { const_iterator before = *this; --m_index; return before; }
        const_iterator& operator+=(qsizetype n) { m_index += n; return *this; }
        const_iterator& operator-=(qsizetype n) { m_index -= n; return *this; }
        friend const_iterator operator+(const_iterator it, qsizetype n) { return it += n; }
        friend const_iterator operator+(qsizetype n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, qsizetype n) { return it -= n; }
        friend qsizetype operator-(const const_iterator& a, const const_iterator& b) { return a.m_index - b.m_index; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_index == b.m_index; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.m_index <=> b.m_index; }

    private:
        const QuestionList* m_list = nullptr;
        qsizetype m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = Question;

    QuestionList() = default;
    // These questions, in this order, in a bank of their own.
    QuestionList(const QList<Question>& questions); // NOLINT: a list of values reads as one
    // The first `count` questions of `bank`.
    static QuestionList leading(std::shared_ptr<const QuestionBank> bank, qsizetype count);
    // The questions of `bank` at `positions`, in that order.
    static QuestionList ofPositions(std::shared_ptr<const QuestionBank> bank, QList<qsizetype> positions);

    qsizetype size() const { return m_all ? m_count : m_positions.size(); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return size() == 0; }

    Question at(qsizetype i) const { return m_bank->question(position(i)); }
    Question first() const { return at(0); }
    qint64 id(qsizetype i) const { return m_bank->id(position(i)); }
    const QString& category(qsizetype i) const { return m_bank->category(position(i)); }
    Difficulty difficulty(qsizetype i) const { return m_bank->difficulty(position(i)); }
    qsizetype optionCount(qsizetype i) const { return m_bank->optionCount(position(i)); }
    qint64 correctAnswerIndex(qsizetype i) const { return m_bank->correctAnswerIndex(position(i)); }

    // The questions at positions `indices` of this list, in that order.
    QuestionList pick(const QList<qsizetype>& indices) const;
    // Every question, made whole.
    QList<Question> toList() const;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // For the bank's owner, as the bank grows while it is loaded.
    void appendPosition(qsizetype bankPosition) { m_positions.append(bankPosition); }

private:
    qsizetype position(qsizetype i) const { return m_all ? i : m_positions.at(i); }

    std::shared_ptr<const QuestionBank> m_bank;
    bool m_all = false;
    qsizetype m_count = 0;
    QList<qsizetype> m_positions;
};
