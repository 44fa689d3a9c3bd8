#pragma once
// Per-class message maps. Each class that handles messages declares its map
// with DECLARE_MESSAGE_MAP and fills it between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP; a map names its base class's map, and lookups walk from the
// most derived class to the root, so a derived entry wins over a base entry.

#include <windows.h>

class CCmdTarget;
class CDC;
class CWnd;

struct CPoint : POINT {
    CPoint(int px = 0, int py = 0) { x = px; y = py; }
};

// Keys of reflected notifications: a parent hands a child's colour query and
// command notifications back to the child under these message numbers.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
constexpr UINT WM_CTLCOLOR_ANY = 0x0019;  // every WM_CTLCOLORxxx kind, as one key

// How the handler of an entry is called.
enum AfxSig {
    AfxSig_end = 0,
    AfxSig_v_v,          // void ()                       commands, WM_PAINT
    AfxSig_v_u_l,        // void (UINT, LPARAM)           WM_SYSCOMMAND
    AfxSig_h_v,          // HCURSOR ()                    WM_QUERYDRAGICON
    AfxSig_v_nmhdr_pl,   // void (NMHDR*, LRESULT*)       WM_NOTIFY
    AfxSig_hbr_dc_u,     // HBRUSH (CDC*, UINT)           reflected colour query
    AfxSig_b_wnd_u_u,    // BOOL (CWnd*, UINT, UINT)      WM_SETCURSOR
    AfxSig_v_u_pt,       // void (UINT, CPoint)           WM_MOUSEMOVE
    AfxSig_v_up,         // void (UINT_PTR)               WM_TIMER
    AfxSig_b_dc,         // BOOL (CDC*)                   WM_ERASEBKGND
};

typedef void (CCmdTarget::*AFX_PMSG)();

struct AFX_MSGMAP_ENTRY {
    UINT message;
    UINT code;  // notification code of WM_COMMAND and WM_NOTIFY entries
    UINT id;    // control or command id of WM_COMMAND and WM_NOTIFY entries
    AfxSig sig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                          \
public:                                                \
    static const AFX_MSGMAP* GetThisMessageMap();      \
                                                       \
protected:                                             \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                              \
    {                                                                            \
        typedef theClass ThisClass;                                              \
        typedef baseClass TheBaseClass;                                          \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                        \
    {0, 0, 0, AfxSig_end, nullptr}                                               \
    };                                                                           \
    static_assert(sizeof(ThisClass) > 0, "the map's class is complete");        \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
    return &map;                                                                 \
    }

// Casts a handler of the given signature to the map's generic pointer; the
// dispatcher casts it back by the entry's AfxSig.
#define AFX_HANDLER(type, member) \
    reinterpret_cast<AFX_PMSG>(static_cast<type>(member))

#define ON_COMMAND(id, member) \
    {WM_COMMAND, 0, static_cast<UINT>(id), AfxSig_v_v, AFX_HANDLER(void (CCmdTarget::*)(), &ThisClass::member)},
#define ON_BN_CLICKED(id, member) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), AfxSig_v_v, AFX_HANDLER(void (CCmdTarget::*)(), &ThisClass::member)},
#define ON_NOTIFY(code, id, member)                                      \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), AfxSig_v_nmhdr_pl, \
     AFX_HANDLER(void (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::member)},
#define ON_CONTROL_REFLECT(code, member)                                               \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, AfxSig_v_v,            \
     AFX_HANDLER(void (CCmdTarget::*)(), &ThisClass::member)},
#define ON_WM_CTLCOLOR_REFLECT()                                                        \
    {WM_REFLECT_BASE + WM_CTLCOLOR_ANY, 0, 0, AfxSig_hbr_dc_u,                          \
     AFX_HANDLER(HBRUSH (CCmdTarget::*)(CDC*, UINT), &ThisClass::CtlColor)},
#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, AfxSig_v_u_l, AFX_HANDLER(void (CCmdTarget::*)(UINT, LPARAM), &ThisClass::OnSysCommand)},
#define ON_WM_PAINT() \
    {WM_PAINT, 0, 0, AfxSig_v_v, AFX_HANDLER(void (CCmdTarget::*)(), &ThisClass::OnPaint)},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, AfxSig_h_v, AFX_HANDLER(HCURSOR (CCmdTarget::*)(), &ThisClass::OnQueryDragIcon)},
#define ON_WM_SETCURSOR()                        \
    {WM_SETCURSOR, 0, 0, AfxSig_b_wnd_u_u,       \
     AFX_HANDLER(BOOL (CCmdTarget::*)(CWnd*, UINT, UINT), &ThisClass::OnSetCursor)},
#define ON_WM_MOUSEMOVE() \
    {WM_MOUSEMOVE, 0, 0, AfxSig_v_u_pt, AFX_HANDLER(void (CCmdTarget::*)(UINT, CPoint), &ThisClass::OnMouseMove)},
#define ON_WM_TIMER() \
    {WM_TIMER, 0, 0, AfxSig_v_up, AFX_HANDLER(void (CCmdTarget::*)(UINT_PTR), &ThisClass::OnTimer)},
#define ON_WM_ERASEBKGND() \
    {WM_ERASEBKGND, 0, 0, AfxSig_b_dc, AFX_HANDLER(BOOL (CCmdTarget::*)(CDC*), &ThisClass::OnEraseBkgnd)},

// The root of every class with a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // The entry for a message, searched from this class's map to the root's.
    const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
    // Whether any map of the class chain has an entry.
    bool HasMessageHandlers() const;

    // Routes a command (menu, accelerator, button) through this object's map;
    // true when an entry handled it.
    virtual bool OnCmdMsg(UINT id, UINT code);

    static const AFX_MSGMAP* GetThisMessageMap();

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
