#pragma once
// Wrappers of the controls the dialogs bind: thin forwards to the control's
// messages. Nothing is cached that the control already knows.

#include <windows.h>
#include <commctrl.h>

#include "framework/Wnd.h"

class CStatic : public CWnd {
    DECLARE_MESSAGE_MAP()
};

class CListCtrl : public CWnd {
public:
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    DWORD SetExtendedStyle(DWORD style)
    {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
    }
    // Returns the new column's index, or -1.
    int InsertColumn(int column, const char* heading, int format, int width);
    // Returns the new item's index, or -1.
    int InsertItem(UINT mask, int item, const char* text, UINT state, UINT stateMask, int image, LPARAM data);
    BOOL SetItemText(int item, int subItem, const char* text);
    CString GetItemText(int item, int subItem) const;
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    // -1 when no item after `start` has the flags.
    int GetNextItem(int start, UINT flags) const
    {
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
    }
};

class CComboBox : public CWnd {
public:
    // Returns the index, or CB_ERR / CB_ERRSPACE.
    int InsertString(int index, const char* text)
    {
        return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    // CB_ERR when nothing is selected.
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
};

// A tool tip window of its own, destroyed with the object. Windows destroys
// it earlier when its owner goes: the object then forgets the handle, which
// Windows may give to another window.
class CToolTipCtrl : public CWnd {
public:
    ~CToolTipCtrl() override;
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* wnd, const char* text, const RECT* rect, UINT_PTR toolId);
    void UpdateTipText(const char* text, CWnd* wnd, UINT_PTR toolId);
    void RelayEvent(MSG* msg);
    // The text of a tool, as the tool tip holds it.
    CString GetText(CWnd* wnd, UINT_PTR toolId) const;

private:
    static LRESULT CALLBACK WatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR refData);
};
