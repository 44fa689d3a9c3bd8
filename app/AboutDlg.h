#pragma once
// The About box: name, version and the link to the maker's home page.

#include "framework/Afx.h"
#include "hyperlink/HyperLink.h"

class CAboutDlg : public CDialog {
    DECLARE_MESSAGE_MAP()

public:
    CAboutDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CHyperLink m_homeLink;
};
