#pragma once

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

// A set of question ids kept as a sorted list: membership by binary search,
// and a stable order for the stored JSON and the log lines.
class IdSet
{
public:
    IdSet() = default;
    IdSet(std::initializer_list<qint64> ids)
        : m_ids(ids)
    {
        normalize();
    }
    static IdSet fromUnsorted(QList<qint64> ids)
    {
        IdSet set;
        set.m_ids = std::move(ids);
        set.normalize();
        return set;
    }

    bool contains(qint64 id) const { return std::binary_search(m_ids.cbegin(), m_ids.cend(), id); }

    void insert(qint64 id)
    {
        const auto at = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        if (at == m_ids.end() || *at != id)
            m_ids.insert(at, id);
    }

    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    auto begin() const { return m_ids.cbegin(); }
    auto end() const { return m_ids.cend(); }

    friend bool operator==(const IdSet& a, const IdSet& b) { return a.m_ids == b.m_ids; }

private:
    void normalize()
    {
        if (!std::is_sorted(m_ids.cbegin(), m_ids.cend())) // the stored form is sorted already
            std::sort(m_ids.begin(), m_ids.end());
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
    }

    QList<qint64> m_ids;
};
