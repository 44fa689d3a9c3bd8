// Resource ids of the program, grouped per dialog: the one place they are
// written. The templates' generator, the code, the tests and the tools use
// these names.
#pragma once

// Pictures and strings
#define IDR_MAINFRAME 128
#define IDB_LOGO 130
#define IDS_ABOUTBOX 101

// Both dialogs: the link to the maker's home page
#define IDC_HOMEPAGE_LINK 1056

// About box (dialog 100)
#define IDD_ABOUTBOX 100

// Main dialog (dialog 102)
#define IDD_TOLVANE_DIALOG 102
#define IDC_RUNE_FIRST 1000  // rune i (El = 0 .. Zod = 32) has the box IDC_RUNE_FIRST + i
#define IDC_RUNE_LAST 1032
#define IDC_ALL_RUNES 1033
#define IDC_CLEAR_RUNES 1034
#define IDC_HELMS 1035
#define IDC_MIN_LEVEL 1036
#define IDC_BODY_ARMOR 1037
#define IDC_SHIELDS 1038
#define IDC_PALADIN_SHIELDS 1039
#define IDC_AXES 1040
#define IDC_CLAWS 1041
#define IDC_CLUBS 1042
#define IDC_HAMMERS 1043
#define IDC_MACES 1044
#define IDC_MISSILE_WEAPONS 1045
#define IDC_POLEARMS 1046
#define IDC_SCEPTERS 1047
#define IDC_STAVES 1048
#define IDC_SWORDS 1049
#define IDC_MAX_LEVEL 1050
#define IDC_SEARCH 1051
#define IDC_WANDS 1052
#define IDC_EXIT 1053
#define IDC_RESULT_LIST 1054
#define IDC_DETAILS 1055
#define IDC_LOGO 1057
#define IDC_MATCH_MODE 1058
#define IDC_ITEM_COUNT 1059

// The main dialog's system menu
#define IDM_SHOW_ABOUT 0x0010
