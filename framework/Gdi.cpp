/*
 * Fills in the font, drawing and painting calls declared with the wrappers. Fonts are released
 * before they are replaced. CPaintDC pairs BeginPaint and EndPaint on one window handle for the
 * object's lifetime.
 */
#include "framework/Gdi.h"

#include "framework/Wnd.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* description)
{
    // Releasing any earlier font first lets one CFont be created again without losing a handle.
    DeleteObject();
    m_hObject = ::CreateFontIndirectA(description);
    return m_hObject != nullptr;
}

BOOL CFont::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    // The handle is forgotten even if the release fails, so it is never deleted twice.
    m_hObject = nullptr;
    return deleted;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    // The classic way: an opaque ExtTextOut with no text needs no brush.
    const COLORREF old = ::SetBkColor(m_hDC, colour);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

SIZE CDC::GetTextExtent(const char* text, int length) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, length, &size);
    // A failed measurement returns 0 by 0.
    return size;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->GetSafeHwnd())
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
}
