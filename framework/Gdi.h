/*
 * Thin owners and views of GDI and menu handles. Only CFont releases its handle, in its destructor
 * and before each new creation. CDC and CMenu keep a public raw handle that they never free.
 * CPaintDC takes its context from BeginPaint on construction and gives it back on destruction.
 */
#pragma once
// Device contexts, fonts and menus. CFont owns its handle and cannot be copied
// (a copied handle would be deleted twice); CDC and CMenu only wrap one.

#include <windows.h>

class CFont {
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    // Moving hands the handle over and empties the source, so only one destructor deletes it. No
    // move assignment is declared, so assigning one CFont to another does not compile.
    CFont(CFont&& other) noexcept : m_hObject(other.m_hObject) { other.m_hObject = nullptr; }

    BOOL CreateFontIndirect(const LOGFONTA* description);
    BOOL DeleteObject();
    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }  // NOLINT

private:
    HFONT m_hObject = nullptr;
};

class CDC {
public:
    CDC() = default;
    explicit CDC(HDC hdc) : m_hDC(hdc) {}

    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    void FillSolidRect(const RECT& rect, COLORREF colour);
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    SIZE GetTextExtent(const char* text, int length) const;
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
    HDC GetSafeHdc() const { return m_hDC; }

    // Public and not owned: nothing here releases the context.
    HDC m_hDC = nullptr;
};

class CWnd;

// BeginPaint on construction, EndPaint on destruction.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    PAINTSTRUCT m_ps;

private:
    // Kept so that EndPaint is given the same window that BeginPaint was.
    HWND m_hWnd;
};

class CMenu {
public:
    explicit CMenu(HMENU menu = nullptr) : m_hMenu(menu) {}
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr)
    {
        return ::AppendMenuA(m_hMenu, flags, id, text);
    }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // Not destroyed by the wrapper; whoever made the menu frees it.
    HMENU m_hMenu;
};
