// Our framework's promises: maps walked from the derived class to the base,
// reflection to bound controls, PreTranslateMessage in the modal loop,
// centring, the message box's caption and icon, and an exception thrown in
// a handler caught at the window procedure and told.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ProcessWindows.h"

#include "WinTestSupport.h"
#include "app/AboutDlg.h"
#include "app/TolvaneDlg.h"
#include "res/resource.h"
#include "TestResources.h"

namespace {

// A bound static that counts what reaches its own object.
class CountingStatic : public CStatic {
    DECLARE_MESSAGE_MAP()

public:
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_APP + 1)
            ++pretranslated;
        return FALSE;
    }
    void OnClicked() { ++clicks; }
    HBRUSH CtlColor(CDC* dc, UINT kind)
    {
        ctlColorKind = kind;
        dc->SetTextColor(RGB(1, 99, 7));
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    }
    int clicks = 0;
    int pretranslated = 0;
    UINT ctlColorKind = 99;
};

BEGIN_MESSAGE_MAP(CountingStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class BaseDialog : public CDialog {
    DECLARE_MESSAGE_MAP()

public:
    BaseDialog() : CDialog(IDD_LINK_TEST) {}
    void OnFirst() { log += "base-first "; }
    void OnSecond() { log += "base-second "; }
    std::string log;
};

BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
    ON_BN_CLICKED(2001, OnFirst)
    ON_BN_CLICKED(2002, OnSecond)
END_MESSAGE_MAP()

class DerivedDialog : public BaseDialog {
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 901, bound); }
    void OnSecondDerived() { log += "derived-second "; }
    CountingStatic bound;
};

BEGIN_MESSAGE_MAP(DerivedDialog, BaseDialog)
    ON_BN_CLICKED(2002, OnSecondDerived)
END_MESSAGE_MAP()

}  // namespace

TEST(Framework, DerivedMapEntriesWinAndTheBaseMapAnswersTheRest)
{
    DerivedDialog dialog;
    RunModal(dialog, [&]() {
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2001, BN_CLICKED), 0);
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(2002, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.log, "base-first derived-second ");
}

TEST(Framework, ReflectsColourAndClickToTheBoundControl)
{
    DerivedDialog dialog;
    RunModal(dialog, [&]() {
        HWND control = dialog.bound.m_hWnd;
        EXPECT_EQ(QueryTextColour(dialog.m_hWnd, control), RGB(1, 99, 7));
        EXPECT_EQ(dialog.bound.ctlColorKind, static_cast<UINT>(CTLCOLOR_STATIC));
        // An unbound static keeps the dialog's own colour answer.
        EXPECT_NE(QueryTextColour(dialog.m_hWnd, dialog.GetDlgItem(902)), RGB(1, 99, 7));
        ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(901, STN_CLICKED), reinterpret_cast<LPARAM>(control));
        EXPECT_EQ(dialog.bound.clicks, 1);
    });
}

TEST(Framework, ModalLoopHandsMessagesToBoundControlsFirst)
{
    DerivedDialog dialog;
    RunModal(dialog, [&]() {
        ::PostMessageA(dialog.bound.m_hWnd, WM_APP + 1, 0, 0);
        AfterIdle([&]() { EXPECT_EQ(dialog.bound.pretranslated, 1); });
    });
}

TEST(Framework, CentresDialogsOnTheWorkAreaOrOverTheOwner)
{
    ScopedWorkingFolder folder(nullptr);
    ScopedMessageBoxCapture boxes;
    CTolvaneDlg main;
    RunModal(main, [&]() {
        RECT work;
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        RECT rect;
        ::GetWindowRect(main.m_hWnd, &rect);
        EXPECT_NEAR((rect.left + rect.right) / 2, (work.left + work.right) / 2, 1);
        EXPECT_NEAR((rect.top + rect.bottom) / 2, (work.top + work.bottom) / 2, 1);

        // The About box opens centred over the main dialog, which owns it.
        AfterIdle([&]() {
            HWND about = FindThreadDialog("About Tolvane");
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(::GetWindow(about, GW_OWNER), main.m_hWnd);
            EXPECT_FALSE(::IsWindowEnabled(main.m_hWnd));
            RECT box;
            ::GetWindowRect(about, &box);
            EXPECT_NEAR((box.left + box.right) / 2, (rect.left + rect.right) / 2, 1);
            EXPECT_NEAR((box.top + box.bottom) / 2, (rect.top + rect.bottom) / 2, 1);
            ::PostMessageA(about, WM_COMMAND, IDCANCEL, 0);
        });
        ::SendMessageA(main.m_hWnd, WM_SYSCOMMAND, IDM_SHOW_ABOUT, 0);
        EXPECT_TRUE(::IsWindowEnabled(main.m_hWnd));
    });
}

TEST(Framework, MessageBoxCaptionIsTheExecutableNameWithTheExclamationIcon)
{
    ScopedMessageBoxCapture boxes;
    EXPECT_STREQ(AfxGetAppName(), "Tolvane");
    AfxMessageBox("plain", MB_OK);
    AfxMessageBox("ask", MB_OKCANCEL);
    AfxMessageBox("informed", MB_OK | MB_ICONINFORMATION);
    AfxMessageBox("yes or no", MB_YESNO);
    ASSERT_EQ(boxes.Boxes().size(), 4u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Tolvane");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Boxes()[1].type, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Boxes()[2].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(boxes.Boxes()[3].type, static_cast<UINT>(MB_YESNO));
}

namespace {

// A check box that counts the clicks reflected back to its own object.
class CountingCheckBox : public CWnd {
    DECLARE_MESSAGE_MAP()

public:
    void OnClicked() { ++clicks; }
    int clicks = 0;
};

BEGIN_MESSAGE_MAP(CountingCheckBox, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

// The main dialog's template with all 33 rune boxes bound.
class ManyBoundControlsDialog : public CDialog {
public:
    ManyBoundControlsDialog() : CDialog(IDD_TOLVANE_DIALOG) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        for (int i = 0; i < RUNE_COUNT; ++i)
            DDX_Control(pDX, IDC_RUNE_FIRST + i, boxes[i]);
    }
    CountingCheckBox boxes[RUNE_COUNT];
};

}  // namespace

TEST(Framework, EveryBoundControlGetsItsReflections)
{
    ManyBoundControlsDialog dialog;
    RunModal(dialog, [&]() {
        for (int i = 0; i < RUNE_COUNT; ++i)
            ::SendMessageA(dialog.boxes[i].m_hWnd, BM_CLICK, 0, 0);
    });
    for (int i = 0; i < RUNE_COUNT; ++i)
        EXPECT_EQ(dialog.boxes[i].clicks, 1) << "box " << i;
}

namespace {

constexpr UINT ID_THROW = 2003;

// A dialog whose handler throws, as a fault deep in a handler would.
class ThrowingDialog : public CDialog {
    DECLARE_MESSAGE_MAP()

public:
    ThrowingDialog() : CDialog(IDD_LINK_TEST) {}
    void OnThrow() { throw std::runtime_error("a fault in the handler"); }
};

BEGIN_MESSAGE_MAP(ThrowingDialog, CDialog)
    ON_BN_CLICKED(ID_THROW, OnThrow)
END_MESSAGE_MAP()

constexpr int WENT_ON_AFTER_THE_THROW = 7;

// The visible message box (a dialog with the box's text static) of process
// `id`, or null.
struct BoxSearch {
    DWORD process;
    HWND box;
};

BOOL CALLBACK FindProcessBox(HWND hwnd, LPARAM data)
{
    auto* search = reinterpret_cast<BoxSearch*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hwnd, &owner);
    char className[32] = "";
    ::GetClassNameA(hwnd, className, sizeof className);
    if (owner == search->process && ::IsWindowVisible(hwnd) && std::string(className) == "#32770" &&
        ::GetDlgItem(hwnd, 0xFFFF)) {
        search->box = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// The child process of the test below: the handler throws inside the
// dialog's modal loop. Returns only if the program went on after it.
int RunThrowingHandler()
{
    ThrowingDialog dialog;
    RunModal(dialog, [&]() { ::SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(ID_THROW, BN_CLICKED), 0); });
    return WENT_ON_AFTER_THE_THROW;
}

// An exception thrown in a handler never crosses into Windows' frames: the
// framework's window procedure catches it, tells it in a real message box
// and ends the program there, with a failure status, rather than going on
// with a window whose handler stopped halfway. In a process of its own.
TEST(Framework, AnExceptionInAHandlerIsCaughtToldAndEndsTheProgram)
{
    wchar_t self[MAX_PATH] = L"";
    ASSERT_NE(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::wstring command = L"\"" + std::wstring(self) + L"\" --throw-in-a-handler";
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION child = {};
    ASSERT_TRUE(::CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &child));
    BoxSearch search = {child.dwProcessId, nullptr};
    for (int waited = 0; waited < 20000 && !search.box; waited += 100) {
        if (::WaitForSingleObject(child.hProcess, 100) == WAIT_OBJECT_0)
            break;
        ::EnumWindows(FindProcessBox, reinterpret_cast<LPARAM>(&search));
    }
    std::string text;
    if (search.box) {
        text = MessageBoxText(search.box);
        ::PostMessageA(search.box, WM_COMMAND, IDOK, 0);
    }
    const bool ended = ::WaitForSingleObject(child.hProcess, 20000) == WAIT_OBJECT_0;
    if (!ended)
        ::TerminateProcess(child.hProcess, 99);
    DWORD status = 0;
    ::GetExitCodeProcess(child.hProcess, &status);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    ASSERT_NE(search.box, nullptr) << "no message box told the fault; the program ended with " << status;
    EXPECT_EQ(text, "Tolvane stopped after an unexpected internal error.");
    EXPECT_TRUE(ended) << "the program did not end once the box was answered";
    EXPECT_NE(status, 0u);
    EXPECT_NE(status, static_cast<DWORD>(WENT_ON_AFTER_THE_THROW)) << "the program went on after the fault";
}
