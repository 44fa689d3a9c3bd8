#pragma once
// CHyperLink: a static text control of a dialog drawn and used as a web link.
// Blue at rest, red and underlined under the pointer with a hand pointer and a
// tool tip showing the address, purple once opened. A click opens the address.

#include "framework/Afx.h"

class CHyperLink : public CStatic {
    DECLARE_MESSAGE_MAP()

public:
    CHyperLink();
    ~CHyperLink() override;

    void SetTarget(CString target);

    void PreSubclassWindow() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Reflected and own messages.
    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnLinkClicked();
    BOOL OnEraseBkgnd(CDC* dc);

    // State a test can read.
    BOOL IsHovered() const { return m_bHovered; }
    BOOL IsOpened() const { return m_bOpened; }
    const char* Target() const { return m_strTarget; }
    HCURSOR HandCursor() const { return m_hHandCursor; }
    CToolTipCtrl& ToolTip() { return m_wndTip; }

private:
    void FitToText();
    void LoadHandCursor();

    COLORREF m_clrNormal;
    COLORREF m_clrOpened;
    COLORREF m_clrHover;
    BOOL m_bHovered;
    BOOL m_bOpened;
    int m_nUnderlineMode;
    BOOL m_bFitToText;
    CString m_strTarget;
    CFont m_fontUnderlined;
    CFont m_fontPlain;
    HCURSOR m_hHandCursor;
    CToolTipCtrl m_wndTip;
    UINT_PTR m_nHoverTimerId;
};
