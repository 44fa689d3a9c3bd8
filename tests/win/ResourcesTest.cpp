// The program's resources as they were compiled into the executable: the two
// dialog templates control by control, the pictures, the string, the
// languages and the manifest.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Afx.h"
#include "app/FilterBoxes.h"
#include "res/resource.h"

namespace {

// One dialog item, either read from a template or written out as the expected one. Expected lists
// brace-initialise it, so their values must follow this field order: id, class, title, style,
// extended style, then x, y, cx, cy.
struct Control {
    int id;
    std::string windowClass;  // "#0080"-style numbers for the predefined classes
    std::string title;        // "#130" for a resource number
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
};

// The header of an extended dialog template plus its items, kept in template order. ExpectControls
// compares items by position, so that order is part of what the tests check.
struct Template {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    std::string caption;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    BYTE charset;
    std::string font;
    std::vector<Control> controls;
};

// A forward-only cursor over raw template bytes. Each read moves the offset on, so the calls must
// follow the layout of the template exactly.
class Reader {
public:
    // The bytes are only borrowed. For resources they stay valid as long as the module is loaded.
    explicit Reader(const BYTE* data) : m_data(data) {}
    template <typename T>
    T Take()
    {
        // The value is copied with memcpy rather than read through a cast. After odd-sized fields
        // such as the two BYTEs in the font block, the offset need not be aligned for T.
        T value;
        std::memcpy(&value, m_data + m_offset, sizeof value);
        m_offset += sizeof value;
        return value;
    }
    // A number (0xFFFF and an ordinal) or a NUL-terminated UTF-16 text.
    std::string NameOrNumber()
    {
        // A first unit of 0xFFFF marks an ordinal. For example, 0xFFFF then 0x0082 gives "#130".
        const WORD first = Take<WORD>();
        if (first == 0xFFFF)
            return "#" + std::to_string(Take<WORD>());
        std::string text;
        // Reads units up to and including the NUL, so the terminator is consumed. For example,
        // "OK" takes six bytes. Each UTF-16 unit is narrowed to one char, which keeps plain ASCII
        // text intact.
        for (WORD c = first; c != 0; c = Take<WORD>())
            text += static_cast<char>(c);
        return text;
    }
    // Rounds the offset up to a multiple of 4, counted from the template start. For example, 37
    // becomes 40 and 40 stays 40.
    void AlignTo4() { m_offset = (m_offset + 3) & ~size_t(3); }

private:
    const BYTE* m_data;
    // Byte offset from m_data. It only grows.
    size_t m_offset = 0;
};

// A null module means the running executable, so these resources must be linked into the test
// program itself. The size is written only when asked for.
const BYTE* ResourceData(LPCSTR type, int id, DWORD* size = nullptr)
{
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    if (!found)
        return nullptr;
    if (size)
        *size = ::SizeofResource(nullptr, found);
    // The pointer is into the loaded resource data. It is not a copy and needs no freeing.
    return static_cast<const BYTE*>(::LockResource(::LoadResource(nullptr, found)));
}

Template ReadTemplate(int id)
{
    Template result;
    // Type 5 is the dialog resource type.
    const BYTE* data = ResourceData(MAKEINTRESOURCEA(5), id);
    EXPECT_NE(data, nullptr);
    // Without data there is nothing to parse. The failure is already recorded by the EXPECT above.
    if (!data)
        return result;
    Reader reader(data);
    EXPECT_EQ(reader.Take<WORD>(), 1);       // DLGTEMPLATEEX version
    EXPECT_EQ(reader.Take<WORD>(), 0xFFFF);  // its signature
    reader.Take<DWORD>();                    // help id
    result.exStyle = reader.Take<DWORD>();
    result.style = reader.Take<DWORD>();
    const WORD count = reader.Take<WORD>();
    result.x = reader.Take<short>();
    result.y = reader.Take<short>();
    result.cx = reader.Take<short>();
    result.cy = reader.Take<short>();
    EXPECT_EQ(reader.NameOrNumber(), "");  // no menu
    EXPECT_EQ(reader.NameOrNumber(), "");  // no class of its own
    result.caption = reader.NameOrNumber();
    // The font block is read unconditionally, so these checks assume a template whose style gives
    // it a font.
    result.pointSize = reader.Take<WORD>();
    result.weight = reader.Take<WORD>();
    result.italic = reader.Take<BYTE>();
    result.charset = reader.Take<BYTE>();
    result.font = reader.NameOrNumber();
    // Items follow the header, and each one starts on a 4-byte boundary.
    for (WORD i = 0; i < count; ++i) {
        reader.AlignTo4();
        Control control;
        reader.Take<DWORD>();  // help id
        control.exStyle = reader.Take<DWORD>();
        control.style = reader.Take<DWORD>();
        control.x = reader.Take<short>();
        control.y = reader.Take<short>();
        control.cx = reader.Take<short>();
        control.cy = reader.Take<short>();
        // The id is stored as a DWORD. The value -1 used for unnamed items comes back as -1 after
        // the cast.
        control.id = static_cast<int>(reader.Take<DWORD>());
        control.windowClass = reader.NameOrNumber();
        control.title = reader.NameOrNumber();
        // Creation-data bytes are not skipped. Any nonzero count here would also misread every
        // later item.
        const WORD extra = reader.Take<WORD>();
        EXPECT_EQ(extra, 0) << "no creation data";
        result.controls.push_back(control);
    }
    return result;
}

// Names used in the expected lists. ClassName compares them against either form the template may
// hold.
const std::string BUTTON = "BUTTON", EDIT = "EDIT", STATIC = "STATIC", COMBO = "COMBOBOX";

// A class named by its predefined number or by its name, as one name.
std::string ClassName(std::string name)
{
    // Ordinals of the predefined classes as NameOrNumber spells them in decimal.
    const char* numbered[][2] = {{"#128", "BUTTON"}, {"#129", "EDIT"}, {"#130", "STATIC"}, {"#133", "COMBOBOX"}};
    for (auto& pair : numbered) {
        if (name == pair[0])
            return pair[1];
    }
    // Names that are not ordinals are compared case-insensitively by uppercasing both sides. For
    // example, "SysListView32" becomes "SYSLISTVIEW32".
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}
// Every expected control is a visible child, so the composite styles below build on this.
const DWORD CHILD = WS_CHILD | WS_VISIBLE;
const DWORD CHECK = CHILD | BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD LABEL = CHILD | SS_LEFT | WS_GROUP;

void ExpectControls(const std::vector<Control>& actual, const std::vector<Control>& expected)
{
    // ASSERT returns from this function on a count mismatch, so the loop never indexes past
    // actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Control& a = actual[i];
        const Control& e = expected[i];
        // Failures name the 1-based position and the expected title, to tell apart controls that
        // share an id.
        SCOPED_TRACE("control #" + std::to_string(i + 1) + " " + e.title);
        EXPECT_EQ(a.id, e.id);
        // The raw class text may be a number in one list and a name in the other.
        EXPECT_EQ(ClassName(a.windowClass), ClassName(e.windowClass));
        EXPECT_EQ(a.title, e.title);
        // Styles are compared as whole words, so any added or dropped bit fails.
        EXPECT_EQ(a.style, e.style);
        EXPECT_EQ(a.exStyle, e.exStyle);
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.cx, e.cx);
        EXPECT_EQ(a.cy, e.cy);
    }
}

}  // namespace

TEST(Resources, MainDialogTemplateIsTheSpecifiedLayout)
{
    const Template main = ReadTemplate(IDD_TOLVANE_DIALOG);
    // Compared as a single value, so any style bit change shows up here.
    EXPECT_EQ(main.style, 0x90C800C8u);
    EXPECT_EQ(main.exStyle, static_cast<DWORD>(WS_EX_APPWINDOW));
    EXPECT_EQ(main.x, 0);
    EXPECT_EQ(main.y, 0);
    EXPECT_EQ(main.cx, 562);
    EXPECT_EQ(main.cy, 287);
    EXPECT_EQ(main.caption, "Diablo 2 - Rune words");
    EXPECT_EQ(main.pointSize, 8);
    EXPECT_EQ(main.weight, 0);
    EXPECT_EQ(main.italic, 0);
    EXPECT_EQ(main.charset, 1);
    EXPECT_EQ(main.font, "MS Shell Dlg");

    const char* runes[] = {"El", "Eld", "Tir", "Nef", "Eth", "Ith", "Tal", "Ral", "Ort", "Thul", "Amn",
                           "Sol", "Shael", "Dol", "Hel", "Io", "Lum", "Ko", "Fal", "Lem", "Pul", "Um",
                           "Mal", "Ist", "Gul", "Vex", "Ohm", "Lo", "Sur", "Ber", "Jah", "Cham", "Zod"};
    const short widths[] = {21, 25, 24, 27, 27, 25, 25, 26, 27, 29, 30, 25, 33, 26, 26, 23, 29,
                            24, 25, 29, 25, 26, 27, 25, 24, 27, 27, 25, 25, 26, 27, 29, 30};
    // The group box comes first, and the rune boxes must follow it directly in template order.
    std::vector<Control> expected = {{-1, BUTTON, "Select your runes", CHILD | BS_GROUPBOX, 0, 6, 6, 120, 198}};
    // The 33 runes form three columns of 11. The column is i / 11 and the row is i % 11. For
    // example, i = 12 (Shael) gives x = 12 + 36 = 48 and y = 30 + 12 = 42.
    for (int i = 0; i < 33; ++i) {
        expected.push_back({IDC_RUNE_FIRST + i, BUTTON, runes[i], CHECK, 0, static_cast<short>(12 + 36 * (i / 11)),
                            static_cast<short>(30 + 12 * (i % 11)), widths[i], 10});
    }
    const std::vector<Control> rest = {
        {IDC_ALL_RUNES, BUTTON, "All", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 18, 174, 42, 14},
        {IDC_CLEAR_RUNES, BUTTON, "Clear", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 72, 174, 42, 14},
        {-1, BUTTON, "Filters", CHILD | BS_GROUPBOX, 0, 138, 6, 414, 90},
        {IDC_HELMS, BUTTON, "Helms", CHECK, 0, 144, 18, 42, 10},
        {IDC_BODY_ARMOR, BUTTON, "Body armor", CHECK, 0, 216, 18, 54, 10},
        {IDC_SHIELDS, BUTTON, "Shields", CHECK, 0, 276, 18, 42, 10},
        {IDC_PALADIN_SHIELDS, BUTTON, "Paladin shields", CHECK, 0, 330, 18, 60, 10},
        {IDC_AXES, BUTTON, "Axes", CHECK, 0, 144, 36, 42, 10},
        {IDC_CLAWS, BUTTON, "Claws", CHECK, 0, 216, 36, 42, 10},
        {IDC_CLUBS, BUTTON, "Clubs", CHECK, 0, 276, 36, 42, 10},
        {IDC_HAMMERS, BUTTON, "Hammers", CHECK, 0, 330, 36, 42, 10},
        {IDC_MACES, BUTTON, "Maces", CHECK, 0, 408, 36, 42, 10},
        {IDC_MISSILE_WEAPONS, BUTTON, "Missile weapons", CHECK, 0, 144, 48, 66, 10},
        {IDC_POLEARMS, BUTTON, "Polearms", CHECK, 0, 216, 48, 42, 10},
        {IDC_SCEPTERS, BUTTON, "Scepters", CHECK, 0, 276, 48, 42, 10},
        {IDC_STAVES, BUTTON, "Staves (not orbs)", CHECK, 0, 330, 48, 72, 10},
        {IDC_SWORDS, BUTTON, "Swords", CHECK, 0, 408, 48, 42, 10},
        {IDC_MIN_LEVEL, EDIT, "", CHILD | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 204, 72, 42, 12},
        {-1, STATIC, "Character level:", LABEL, 0, 144, 72, 54, 8},
        {IDC_MAX_LEVEL, EDIT, "", CHILD | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 262, 72, 42, 12},
        {-1, STATIC, "-", LABEL, 0, 252, 73, 8, 8},
        {IDC_SEARCH, BUTTON, "Search", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 492, 72, 50, 14},
        {IDC_EXIT, BUTTON, "Exit", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 504, 264, 50, 14},
        {IDC_RESULT_LIST, "SysListView32", "", CHILD | LVS_REPORT | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP, 0, 138, 114, 258, 144},
        {IDC_DETAILS, EDIT, "",
         CHILD | ES_MULTILINE | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 408, 102, 144, 156},
        {IDC_WANDS, BUTTON, "Wands", CHECK, 0, 462, 48, 42, 10},
        {IDC_HOMEPAGE_LINK, STATIC, "tolvane.example", CHILD | SS_CENTER | WS_GROUP, 0, 24, 256, 78, 8},
        {IDC_LOGO, STATIC, "#" + std::to_string(IDB_LOGO), CHILD | SS_BITMAP, WS_EX_DLGMODALFRAME, 24, 212, 80, 38},
        {IDC_MATCH_MODE, COMBO, "", CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 378, 72, 78, 60},
        {-1, STATIC, "Selected runes:", LABEL, 0, 320, 74, 54, 8},
        {IDC_ITEM_COUNT, STATIC, "Item number.", LABEL, 0, 138, 101, 258, 12},
    };
    // The remaining items come after the runes in the exact template order, since positions are
    // compared one by one.
    expected.insert(expected.end(), rest.begin(), rest.end());
    ExpectControls(main.controls, expected);
}

TEST(Resources, AboutBoxTemplateIsTheSpecifiedLayout)
{
    const Template about = ReadTemplate(IDD_ABOUTBOX);
    // Compared as one value, like the main dialog's style.
    EXPECT_EQ(about.style, 0x80C800C8u);
    EXPECT_EQ(about.exStyle, 0u);
    EXPECT_EQ(about.cx, 238);
    EXPECT_EQ(about.cy, 101);
    EXPECT_EQ(about.x, 0);
    EXPECT_EQ(about.y, 0);
    EXPECT_EQ(about.caption, "About Tolvane");
    EXPECT_EQ(about.font, "MS Shell Dlg");
    // Order matters here too. The icon item is the first of the five.
    ExpectControls(about.controls, {
        {-1, STATIC, "#" + std::to_string(IDR_MAINFRAME), CHILD | SS_ICON, 0, 11, 17, 20, 20},
        {-1, STATIC, "Tolvane Version 1.0", CHILD | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, 40, 10, 119, 8},
        {IDOK, BUTTON, "Exit", CHILD | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 0, 178, 7, 50, 16},
        {-1, STATIC, "Homepage:", LABEL, 0, 41, 74, 43, 8},
        {IDC_HOMEPAGE_LINK, STATIC, "http://tolvane.example/", LABEL, 0, 84, 74, 84, 8},
    });
}

TEST(Resources, PicturesStringLanguagesAndManifest)
{
    // Icon group 128: one 32 by 32 image of 256 colours.
    const BYTE* group = ResourceData(MAKEINTRESOURCEA(14), IDR_MAINFRAME);
    // ASSERT stops the test here, so the offsets below are never read from a null pointer.
    ASSERT_NE(group, nullptr);
    WORD images;
    // An icon group begins with reserved, type and count WORDs, so the image count is at byte 4.
    std::memcpy(&images, group + 4, sizeof images);
    EXPECT_EQ(images, 1);
    // The first directory entry starts at byte 6, with its width byte followed by its height byte.
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(group[7], 32);
    WORD bitCount;
    // In that entry, the bit count follows the colour count, the reserved byte and the planes
    // WORD, which places it at byte 12.
    std::memcpy(&bitCount, group + 12, sizeof bitCount);
    EXPECT_EQ(bitCount, 8);

    // Bitmap 130: 120 by 62, 24 bits, uncompressed.
    const BYTE* bitmap = ResourceData(MAKEINTRESOURCEA(2), IDB_LOGO);
    ASSERT_NE(bitmap, nullptr);
    BITMAPINFOHEADER info;
    // Bitmap resource data starts straight with the info header, with no file header in front of
    // it.
    std::memcpy(&info, bitmap, sizeof info);
    EXPECT_EQ(info.biWidth, 120);
    EXPECT_EQ(info.biHeight, 62);
    EXPECT_EQ(info.biBitCount, 24);
    EXPECT_EQ(info.biCompression, static_cast<DWORD>(BI_RGB));

    char text[64] = "";
    ::LoadStringA(::GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text);
    EXPECT_STREQ(text, "&About Tolvane...");

    const WORD hungarian = MAKELANGID(0x0E, 0x01);  // 0x040E
    // Each of the two dialog numbers must exist in the Hungarian language, not only in some
    // language.
    for (int dialog : {100, 102})
        EXPECT_NE(::FindResourceExA(nullptr, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(dialog), hungarian), nullptr);
    EXPECT_NE(::FindResourceExA(nullptr, MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(IDB_LOGO), hungarian), nullptr);
    // Resource 1 of type 16 must also be present in Hungarian.
    EXPECT_NE(::FindResourceExA(nullptr, MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1), hungarian), nullptr);
    // The manifest is looked up under a different language id from the other resources.
    EXPECT_NE(::FindResourceExA(nullptr, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), MAKELANGID(0x09, 0x01)), nullptr);

    DWORD size = 0;
    // The manifest has no terminating NUL, so its byte size bounds the string below.
    const BYTE* manifest = ResourceData(MAKEINTRESOURCEA(24), 1, &size);
    ASSERT_NE(manifest, nullptr);
    const std::string xml(reinterpret_cast<const char*>(manifest), size);
    EXPECT_NE(xml.find("urn:schemas-microsoft-com:asm.v1"), std::string::npos);
    EXPECT_NE(xml.find("manifestVersion=\"1.0\""), std::string::npos);
    // These two checks require that the manifest names neither of these texts.
    EXPECT_EQ(xml.find("Common-Controls"), std::string::npos);
    EXPECT_EQ(xml.find("requestedExecutionLevel"), std::string::npos);
}

// The boxes the dialog reads for the core's runes and categories, in the
// core's order; the level boxes and Search sit among the category ids.
TEST(Resources, FilterBoxesFollowTheCoreTables)
{
    // Rune boxes must be consecutive from 1000 in the core's rune order.
    for (int rune = 0; rune < RUNE_COUNT; ++rune)
        EXPECT_EQ(RuneBoxId(rune), 1000 + rune);
    // A category id equal to a level box or to Search would make one control stand for two things.
    for (int type = 0; type < ITEM_TYPE_COUNT; ++type) {
        EXPECT_NE(CategoryBoxId(type), IDC_MIN_LEVEL);
        EXPECT_NE(CategoryBoxId(type), IDC_MAX_LEVEL);
        EXPECT_NE(CategoryBoxId(type), IDC_SEARCH);
    }
    // Checks the first, second and fifteenth categories against their boxes.
    EXPECT_EQ(CategoryBoxId(0), IDC_HELMS);
    EXPECT_EQ(CategoryBoxId(1), IDC_BODY_ARMOR);
    EXPECT_EQ(CategoryBoxId(14), IDC_WANDS);
}
