#pragma once
// What the planner window's files share: the window's constants and the
// small Win32 helpers over its lists and boxes.

#include <windows.h>

#include <cstdint>
#include <string>

#include "planwin/PlannerIds.h"
#include "plannerview/PlannerModel.h"
#include "plannerview/WordItemList.h"

const wchar_t* const WINDOW_CLASS = L"TolvanePlanner";
constexpr UINT_PTR WATCH_TIMER = 1;
constexpr UINT WATCH_TICK_MS = 200;
constexpr int MOST_RETRIES = 15;  // a save still unreadable after some 3 s more is reported
const wchar_t* const* ResultHeadings();  // PLAN_COLUMN_COUNT, from the plan's columns (plannerview/PlanColumns)
const int COLUMN_WIDTHS[PLAN_COLUMN_COUNT] = {6, 9, 4, 11, 5, 16};  // in units
const wchar_t* const BASE_COLUMNS[] = {L"Base", L"Kind", L"Tier", L"Item level for the sockets", L"Level", L"Str", L"Dex"};
constexpr int BASE_COLUMN_COUNT = 7;
const int BASE_WIDTHS[BASE_COLUMN_COUNT] = {16, 7, 6, 5, 3, 3, 3};
// In PlanRealm's order.
const wchar_t* const REALM_CHOICES[] = {L"Any", L"Ladder", L"Non-ladder or offline"};
static_assert(static_cast<int>(PlanRealm::NonLadder) == 2, "REALM_CHOICES follows PlanRealm");
// In GameMode's order.
const wchar_t* const GAME_CHOICES[] = {L"Any game mode", L"Lord of Destruction", L"Reign of the Warlock"};
static_assert(static_cast<int>(GameMode::ReignOfTheWarlock) == 2, "GAME_CHOICES follows GameMode");
const wchar_t* const ITEM_COLUMNS[ITEM_COLUMN_COUNT] = {L"Word", L"Base", L"Place", L"Quality"};
const int ITEM_WIDTHS[ITEM_COLUMN_COUNT] = {8, 13, 17, 5};
// The gems' grid: its columns' and rows' headings, and the names the cube
// file gives the gem of each (the normal grade is the kind's own name).
const wchar_t* const GEM_KINDS[GEM_KIND_COUNT] = {L"Amethyst", L"Topaz", L"Sapphire", L"Emerald",
                                                  L"Ruby",     L"Diamond", L"Skull"};
const wchar_t* const GEM_GRADES[GEM_GRADE_COUNT] = {L"Chipped", L"Flawed", L"Normal", L"Flawless", L"Perfect"};
// The answer's least room: so many result rows and detail lines, and the
// bases' rows below the details.
constexpr int FEWEST_RESULT_ROWS = 10;
constexpr int FEWEST_DETAIL_LINES = 12;
// A read's message takes up to this many lines before the answer keeps its
// least room: a message is read once, whole, and the answer gives up rows
// for it while it stands.
constexpr int MOST_MESSAGE_LINES = 6;
constexpr int FEWEST_BASE_ROWS = 4;
// The answer's tab beside the runes, gems and filters, where the screen is
// too small for a pane above it.
const wchar_t* const ANSWER_TAB = L"Results";
// The count boxes show MAX_RUNE_COUNT_ITEM's digits whole; they take a
// longer number typed or pasted, so that it is refused whole and told,
// never cut digit by digit.
constexpr int COUNT_DIGITS = 6;
constexpr int COUNT_TYPED_DIGITS = 18;
static_assert(MAX_RUNE_COUNT_ITEM == 999999, "COUNT_DIGITS holds the largest count");
const wchar_t* const HOARD_FILTER = L"Hoard files (*.txt)\0*.txt\0All files\0*.*\0";

// The number a box holds, or `fallback` when it holds none.
int64_t Number(HWND edit, int64_t fallback);
// Whether `path` names saves (a folder, or a file named like a save) rather
// than a hoard file.
bool IsSavePath(const std::wstring& path);
// A list's columns, `widths` in units of `unit` pixels.
void AddColumns(HWND list, const wchar_t* const* names, const int* widths, int count, int unit);
// A column `units` wide, or wider when its heading needs it to be whole.
int FittedColumnWidth(HWND list, int column, int units, int unit);
void SetColumnWidths(HWND list, const int* widths, int count, int unit);
// The scale of the monitor `window` is on.
int WindowDpi(HWND window);
// Sets a short text only when it differs: no repaint for the same text.
void SetTextIfChanged(HWND control, const std::wstring& text);
// An error code as eight hex digits.
std::wstring Hex(HRESULT value);

