#pragma once
// The main window: runes, filters, levels and match mode in; the matching
// rune words, their count and the selected word's details out. It holds the
// catalogue in place.

#include "catalogue/RuneWordCatalogue.h"
#include "framework/Afx.h"
#include "hyperlink/HyperLink.h"
#include "search/SearchQuery.h"

class CTolvaneDlg : public CDialog {
    DECLARE_MESSAGE_MAP()

public:
    explicit CTolvaneDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnSearch();
    void OnAllRunes();
    void OnClearRunes();
    void OnExit();
    virtual void ShowDetails(NMHDR* header, LRESULT* result);

    // The player's choices as the controls show them.
    SearchQuery ReadSearchQuery() const;

    HICON m_appIcon;
    CHyperLink m_homeLink;
    CListCtrl m_resultList;
    CComboBox m_matchModeCombo;
    RuneWordCatalogue m_catalogue;

private:
    void SetAllRuneBoxes(UINT state);
};
