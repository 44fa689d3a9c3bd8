// The results' headings: the plan's column list names them in UTF-8; the
// list view takes them wide, converted here once.

#include "planwin/PlannerWindow.h"

#include "planwin/PlannerIds.h"
#include "planwin/PlannerWindowParts.h"

#include "plannerview/PlanColumns.h"

const wchar_t* const* ResultHeadings()
{
    static const std::vector<std::wstring> headings = [] {
        std::vector<std::wstring> wide;
        for (int column = 0; column < PLAN_COLUMN_COUNT; ++column)
            wide.push_back(Wide(WindowColumn(static_cast<PlanColumn>(column)).window.heading));
        return wide;
    }();
    static const std::vector<const wchar_t*> texts = [] {
        std::vector<const wchar_t*> pointers;
        for (const std::wstring& heading : headings)
            pointers.push_back(heading.c_str());
        return pointers;
    }();
    return texts.data();
}
