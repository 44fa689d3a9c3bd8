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
    // Finds the controls every search reads or writes, once, at the first
    // search: each lookup by id is a round trip to the window server, and
    // start-up should not pay for them.
    void FindSearchControls() const;

    mutable HWND m_runeBoxes[RUNE_COUNT] = {};
    mutable HWND m_typeBoxes[ITEM_TYPE_COUNT] = {};
    mutable HWND m_detailsPane = nullptr;
    mutable HWND m_minLevelBox = nullptr;
    mutable HWND m_maxLevelBox = nullptr;
    mutable HWND m_countLabel = nullptr;
};
