#pragma once
// Ids of the test dialog in TestResources.rc: one link control of each
// alignment, for the link and framework tests.

#define IDD_LINK_TEST 900
#define IDC_LINK_LEFT 901
#define IDC_LINK_CENTRE 902
#define IDC_LINK_RIGHT 903
#define IDC_LINK_IMAGE 904
#define IDC_LINK_EMPTY 905
