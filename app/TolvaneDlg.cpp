#include "app/TolvaneDlg.h"

#include "app/AboutDlg.h"
#include "app/HomePage.h"
#include "app/FilterBoxes.h"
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
    // The file's Windows-1252 bytes, as the dialog's ANSI controls show them.
    LoadCatalogue(m_catalogue, messages, CatalogueText::FileBytes);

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

void CTolvaneDlg::FindSearchControls() const
{
    if (m_countLabel)
        return;
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        m_runeBoxes[rune] = GetDlgItem(RuneBoxId(rune));
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type)
        m_typeBoxes[type] = GetDlgItem(CategoryBoxId(type));
    m_detailsPane = GetDlgItem(IDC_DETAILS);
    m_minLevelBox = GetDlgItem(IDC_MIN_LEVEL);
    m_maxLevelBox = GetDlgItem(IDC_MAX_LEVEL);
    m_countLabel = GetDlgItem(IDC_ITEM_COUNT);
}

SearchQuery CTolvaneDlg::ReadSearchQuery() const
{
    FindSearchControls();
    SearchQuery query = MakeDefaultQuery();
    auto levelOf = [](HWND box) {
        std::string text(static_cast<size_t>(::GetWindowTextLengthA(box)) + 1, '\0');
        ::GetWindowTextA(box, &text[0], static_cast<int>(text.size()));
        return LevelFromText(text.c_str());
    };
    query.minLevel = levelOf(m_minLevelBox);
    query.maxLevel = levelOf(m_maxLevelBox);
    auto checked = [](HWND box) { return ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; };
    query.typeMask = 0;
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type) {
        if (checked(m_typeBoxes[type]))
            query.typeMask |= ITEM_TYPE_TABLE[type].bit;
    }
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        query.selectedRunes[rune] = checked(m_runeBoxes[rune]) ? 1 : 0;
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
    if (::GetWindowTextLengthA(m_detailsPane) > 0)
        ::SetWindowTextA(m_detailsPane, "");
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
    ::SetWindowTextA(m_countLabel, FormatCountText(static_cast<int>(rows.size())).c_str());
}

void CTolvaneDlg::ShowDetails(NMHDR* header, LRESULT* result)
{
    *result = 0;
    FindSearchControls();
    // The list reports every row it fills; a change that leaves the
    // selection as it was leaves the pane as it was.
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (change && ((change->uChanged & LVIF_STATE) == 0 || ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) == 0))
        return;
    const int row = m_resultList.GetNextItem(-1, LVNI_SELECTED);
    const int entry = FindEntryOfRow(m_catalogue, row);
    // A selected row always has its entry; one without shows nothing.
    const std::string details = entry >= 0 ? DetailsText(m_catalogue.Entry(entry)) : std::string();
    ::SetWindowTextA(m_detailsPane, details.c_str());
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
