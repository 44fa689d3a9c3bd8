#include "catalogue/RuneWordCatalogue.h"

#include <cstring>

void RuneWordEntry::Clear()
{
    std::memset(this, 0, sizeof *this);
}

RuneWordCatalogue::RuneWordCatalogue()
{
    Clear();
}

void RuneWordCatalogue::Clear()
{
    for (RuneWordEntry& entry : m_entries)
        entry.Clear();
    m_count = 0;
}

bool RuneWordCatalogue::Add(const RuneWordEntry& entry)
{
    if (IsFull())
        return false;
    m_entries[m_count++] = entry;
    return true;
}

void RuneWordCatalogue::SortByLevel()
{
    if (m_count < 2)
        return;
    RuneWordEntry temporary;
    for (int pass = 1; pass < m_count; ++pass) {
        for (int j = 0; j < m_count - pass; ++j) {
            // Strictly greater only: equal levels keep their file order.
            if (m_entries[j].level > m_entries[j + 1].level) {
                temporary = m_entries[j];
                m_entries[j] = m_entries[j + 1];
                m_entries[j + 1] = temporary;
            }
        }
    }
}
