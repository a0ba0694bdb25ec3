#ifndef ZCROWMAP_H
#define ZCROWMAP_H

#include <QMap>
#include <QVector>

#include <algorithm>

// Records by key that a list view also reads by row, in ascending key order.
// The rows are rebuilt once after a change and then read directly, so a view
// asking for every row costs one pass, not one walk from the start per row.
template <typename Key, typename Value>
class ZcRowMap
{
public:
    const QMap<Key, Value*>& map() const { return m_map; }
    int size() const { return m_map.size(); }
    bool isEmpty() const { return m_map.isEmpty(); }
    Value* value(const Key& key) const { return m_map.value(key); }

    void insert(const Key& key, Value* value)
    {
        const auto it = m_map.constFind(key);
        if (it != m_map.constEnd() && it.value() == value)
            return;
        m_map.insert(key, value);
        m_rowsValid = false;
    }
    Value* take(const Key& key)
    {
        m_rowsValid = false;
        return m_map.take(key);
    }
    void remove(const Key& key)
    {
        if (m_map.remove(key))
            m_rowsValid = false;
    }
    void clear()
    {
        m_map.clear();
        m_rowsValid = false;
    }

    // Null outside 0 .. size() - 1.
    Value* at(int row) const
    {
        if (row < 0 || row >= m_map.size())
            return nullptr;
        buildRows();
        return m_values.at(row);
    }
    // -1 when the key is absent.
    int rowOf(const Key& key) const
    {
        buildRows();
        const auto it = std::lower_bound(m_keys.constBegin(), m_keys.constEnd(), key);
        return it != m_keys.constEnd() && !(key < *it) ? int(it - m_keys.constBegin()) : -1;
    }

private:
    void buildRows() const
    {
        if (m_rowsValid)
            return;
        m_keys.clear();
        m_values.clear();
        m_keys.reserve(m_map.size());
        m_values.reserve(m_map.size());
        for (auto it = m_map.constBegin(); it != m_map.constEnd(); ++it) {
            m_keys.append(it.key());
            m_values.append(it.value());
        }
        m_rowsValid = true;
    }

    QMap<Key, Value*> m_map;
    mutable QVector<Key> m_keys;
    mutable QVector<Value*> m_values;
    mutable bool m_rowsValid = false;
};

#endif
