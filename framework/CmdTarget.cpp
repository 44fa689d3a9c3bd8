#include "framework/CmdTarget.h"

namespace {
const AFX_MSGMAP_ENTRY NO_ENTRIES[] = {{0, 0, 0, AfxSig_end, nullptr}};
const AFX_MSGMAP ROOT_MAP = {nullptr, NO_ENTRIES};
}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    return &ROOT_MAP;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return &ROOT_MAP;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->sig != AfxSig_end; ++entry) {
            if (entry->message == message && entry->code == code && entry->id == id)
                return entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::HasMessageHandlers() const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        if (map->lpEntries->sig != AfxSig_end)
            return true;
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(UINT id, UINT code)
{
    const AFX_MSGMAP_ENTRY* entry = FindEntry(WM_COMMAND, code, id);
    if (!entry)
        return false;
    (this->*entry->pfn)();
    return true;
}
