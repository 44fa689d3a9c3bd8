// Resource ids of the program, grouped per dialog.
#pragma once

// Pictures and strings
#define IDR_MAINFRAME 128
#define IDB_LOGO 130
#define IDS_ABOUTBOX 101

// About box (dialog 100)
#define IDD_ABOUTBOX 100
#define IDC_HOMEPAGE_LINK 1056

// Main dialog (dialog 102)
#define IDD_TOLVANE_DIALOG 102
#define IDC_RUNE_FIRST 1000
#define IDC_RUNE_LAST 1032
#define IDC_ALL_RUNES 1033
#define IDC_CLEAR_RUNES 1034
#define IDC_MIN_LEVEL 1036
#define IDC_MAX_LEVEL 1050
#define IDC_SEARCH 1051
#define IDC_EXIT 1053
#define IDC_RESULT_LIST 1054
#define IDC_DETAILS 1055
#define IDC_LOGO 1057
#define IDC_MATCH_MODE 1058
#define IDC_ITEM_COUNT 1059
