#pragma once
// CDialog: a dialog from a resource template, run modally by our own message
// loop so that PreTranslateMessage reaches the dialog's bound controls, while
// IsDialogMessage keeps the dialog manager's Tab, Enter and Escape.

#include <windows.h>

#include <vector>

#include "framework/Wnd.h"

class CDialog;

// What DoDataExchange is given: the dialog whose controls are bound. Our
// dialogs only bind controls and exchange no values, so there is no
// direction to tell.
class CDataExchange {
public:
    explicit CDataExchange(CDialog* dialog) : m_pDlgWnd(dialog) {}
    CDialog* m_pDlgWnd;
};

// Ties the control `id` of the dialog to `control`, once.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialog : public CWnd {
    DECLARE_MESSAGE_MAP()

public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the window, runs it until EndDialog and destroys it. Returns the
    // value given to EndDialog, or -1 when the window could not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT Default() override;

    // Remembers a control bound by DDX_Control: reflected notifications and
    // PreTranslateMessage reach it.
    void AddBoundControl(CWnd* control);

    // The centring the framework applies to a dialog left at its template's
    // position 0, 0 without DS_CENTER: over the owner, or on the work area.
    void CenterWindow();

    void OnOK();
    void OnCancel();
    void OnHelpInfo();

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
    CWnd* FindBoundControl(HWND hwnd) const;
    bool TemplateIsUnplaced() const;
    void RunModalLoop();

    std::vector<CWnd*> m_boundControls;
    bool m_defaultRequested = false;
    bool m_endRequested = false;
    INT_PTR m_nModalResult = -1;
};
