#include "app/TolvaneDlg.h"

#include "app/AboutDlg.h"
#include "app/HomePage.h"
#include "app/IconPlacement.h"
#include "catalogue/CatalogueReader.h"
#include "res/resource.h"
#include "search/ResultTexts.h"

namespace {

// The reader's messages as the program's message boxes.
class MessageBoxSink : public MessageSink {
public:
    void ShowMessage(const char* text) override { AfxMessageBox(text, MB_OK); }
};

const char* const MATCH_MODE_TEXTS[] = {"total match", "partial match"};

}  // namespace

BEGIN_MESSAGE_MAP(CTolvaneDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_SEARCH, OnSearch)
    ON_BN_CLICKED(IDC_ALL_RUNES, OnAllRunes)
    ON_BN_CLICKED(IDC_CLEAR_RUNES, OnClearRunes)
    ON_BN_CLICKED(IDC_EXIT, OnExit)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RESULT_LIST, ShowDetails)
END_MESSAGE_MAP()

CTolvaneDlg::CTolvaneDlg(CWnd* parent) : CDialog(IDD_TOLVANE_DIALOG, parent)
{
    m_appIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
}

void CTolvaneDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESULT_LIST, m_resultList);
    DDX_Control(pDX, IDC_HOMEPAGE_LINK, m_homeLink);
    DDX_Control(pDX, IDC_MATCH_MODE, m_matchModeCombo);
}

BOOL CTolvaneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CMenu systemMenu = GetSystemMenu(FALSE);
    if (systemMenu.GetSafeHmenu()) {
        CString aboutText;
        aboutText.LoadString(IDS_ABOUTBOX);
        if (!aboutText.IsEmpty()) {
            systemMenu.AppendMenu(MF_SEPARATOR);
            systemMenu.AppendMenu(MF_STRING, IDM_SHOW_ABOUT, aboutText);
        }
    }

    SetIcon(m_appIcon, TRUE);
    SetIcon(m_appIcon, FALSE);

    SetDlgItemInt(IDC_MIN_LEVEL, LOWEST_LEVEL, TRUE);
    SetDlgItemInt(IDC_MAX_LEVEL, HIGHEST_LEVEL, TRUE);

    m_resultList.SetExtendedStyle(m_resultList.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_resultList.InsertColumn(0, "Clvl", LVCFMT_LEFT, 60);
    m_resultList.InsertColumn(1, "Rune word", LVCFMT_LEFT, 150);
    m_resultList.InsertColumn(2, "Item name", LVCFMT_LEFT, 150);

    m_matchModeCombo.InsertString(MATCH_TOTAL, MATCH_MODE_TEXTS[MATCH_TOTAL]);
    m_matchModeCombo.InsertString(MATCH_PARTIAL, MATCH_MODE_TEXTS[MATCH_PARTIAL]);
    m_matchModeCombo.SetCurSel(MATCH_TOTAL);

    MessageBoxSink messages;
    LoadCatalogue(m_catalogue, messages);

    m_homeLink.SetTarget(HOME_PAGE_URL);
    return TRUE;  // the focus goes to the first tab stop, "El"
}

void CTolvaneDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    if ((id & 0xFFF0) == IDM_SHOW_ABOUT) {
        CAboutDlg about;
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id, lParam);
    }
}

void CTolvaneDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
    const IconOrigin origin = CentredIconOrigin(client.right - client.left, client.bottom - client.top, cxIcon, cyIcon);
    dc.DrawIcon(origin.x, origin.y, m_appIcon);
}

HCURSOR CTolvaneDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_appIcon);
}

SearchQuery CTolvaneDlg::ReadSearchQuery() const
{
    SearchQuery query = MakeDefaultQuery();
    query.minLevel = LevelFromText(GetDlgItemText(IDC_MIN_LEVEL));
    query.maxLevel = LevelFromText(GetDlgItemText(IDC_MAX_LEVEL));
    query.typeMask = 0;
    for (const ItemTypeInfo& type : ITEM_TYPE_TABLE) {
        if (IsDlgButtonChecked(type.controlId))
            query.typeMask |= type.bit;
    }
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        query.selectedRunes[rune] = IsDlgButtonChecked(RUNE_TABLE[rune].controlId) ? 1 : 0;
    query.matchMode = m_matchModeCombo.GetCurSel() == MATCH_TOTAL ? MATCH_TOTAL : MATCH_PARTIAL;
    return query;
}

void CTolvaneDlg::OnSearch()
{
    // The controls are read once, before anything changes on screen; a
    // refused level range ends the press there.
    const SearchQuery query = ReadSearchQuery();
    if (const char* refusal = CheckLevelRange(query.minLevel, query.maxLevel)) {
        AfxMessageBox(refusal, MB_OK);
        return;
    }

    // The list repaints once when it is refilled, not once per row. Emptying
    // it selects nothing, so the details pane is emptied with it: the
    // details of a word no longer listed would stand beside the new rows.
    m_resultList.SetRedraw(FALSE);
    m_resultList.DeleteAllItems();
    SetDlgItemText(IDC_DETAILS, "");
    const std::vector<int> matches = RunSearch(m_catalogue, query);
    const std::vector<ResultRow> rows = BuildResultRows(m_catalogue, matches);
    for (size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k);
        m_resultList.InsertItem(LVIF_TEXT, row, rows[k].level.c_str(), 0, 0, 0, 0);
        m_resultList.SetItemText(row, 1, rows[k].runeText.c_str());
        m_resultList.SetItemText(row, 2, rows[k].name.c_str());
    }
    m_resultList.SetRedraw(TRUE);
    m_resultList.Invalidate(TRUE);
    SetDlgItemText(IDC_ITEM_COUNT, FormatCountText(static_cast<int>(rows.size())).c_str());
}

void CTolvaneDlg::ShowDetails(NMHDR*, LRESULT* result)
{
    const int row = m_resultList.GetNextItem(-1, LVNI_SELECTED);
    const int entry = FindEntryOfRow(m_catalogue, row);
    // A selected row always has its entry; one without shows nothing.
    const std::string details = entry >= 0 ? DetailsText(m_catalogue.Entry(entry)) : std::string();
    // The list reports every row it fills; the pane is only rewritten when
    // its text changes.
    if (details != GetDlgItemText(IDC_DETAILS).GetString())
        SetDlgItemText(IDC_DETAILS, details.c_str());
    *result = 0;
}

void CTolvaneDlg::SetAllRuneBoxes(UINT state)
{
    for (int id = IDC_RUNE_FIRST; id <= IDC_RUNE_LAST; ++id)
        CheckDlgButton(id, state);
}

void CTolvaneDlg::OnAllRunes()
{
    SetAllRuneBoxes(BST_CHECKED);
}

void CTolvaneDlg::OnClearRunes()
{
    SetAllRuneBoxes(BST_UNCHECKED);
}

void CTolvaneDlg::OnExit()
{
    EndDialog(0);
}
