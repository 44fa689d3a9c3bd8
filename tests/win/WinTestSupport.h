#pragma once
// Driving the real dialogs under Wine: modal runs with scripted steps, message
// boxes captured or found on screen, messages pumped, files placed in a
// working folder.

#include <functional>
#include <string>
#include <vector>

#include "framework/Afx.h"
#include "linklogic/OpenLink.h"
#include "hyperlink/Win32LinkServices.h"

// Runs `dialog` modally. `step` runs inside the dialog's modal loop once the
// dialog is shown; further steps may be queued with AfterIdle. A dialog that
// is still open when no step is left is ended with -99.
INT_PTR RunModal(CDialog& dialog, std::function<void()> step);
// Queues a step to run from whichever message loop runs next (the dialog's,
// a nested dialog's or a message box's).
void AfterIdle(std::function<void()> step);

// Processes messages for `ms` milliseconds without leaving the caller.
void PumpMessages(int ms);
// Processes messages until `done` or the time is up; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, int ms = 3000);

struct CapturedBox {
    HWND owner;
    bool ownerVisible;
    std::string text;
    std::string caption;
    UINT type;
};

// Captures every AfxMessageBox while it lives and answers IDOK.
class ScopedMessageBoxCapture {
public:
    ScopedMessageBoxCapture();
    ~ScopedMessageBoxCapture();
    const std::vector<CapturedBox>& Boxes() const;
    std::vector<std::string> Texts() const;

private:
    AfxMessageBoxHandler m_previous;
};

// What a real message box showed before it was answered with OK.
struct RealMessageBox {
    bool seen = false;
    HWND owner = nullptr;
    std::string caption;
    std::string text;
};
// Queues a step that waits for the real message box captioned "Tolvane",
// records it into `box` and presses its OK button.
void ReadAndCloseNextMessageBox(RealMessageBox* box);

// A top-level dialog window of this thread with the caption, or null.
HWND FindThreadDialog(const char* caption);
// The text of a real message box (its static with id 0xFFFF).
std::string MessageBoxText(HWND box);

// Link services whose shell and program start answer as told; the message
// box stays the real one.
class ScriptedLinkServices : public Win32LinkServices {
public:
    uintptr_t shellStatus = 42;
    std::vector<std::string> openedAddresses;
    uintptr_t ShellOpen(const char* address) override
    {
        openedAddresses.push_back(address);
        return shellStatus;
    }
    bool OpenClassesRootKey(const char*, void**) override { return false; }
    int StartProgram(const char*) override { return 0; }
};

class ScopedLinkServices {
public:
    explicit ScopedLinkServices(LinkServices* services) : m_previous(SetActiveLinkServices(services)) {}
    ~ScopedLinkServices() { SetActiveLinkServices(m_previous); }

private:
    LinkServices* m_previous;
};

// The bytes of the catalogue the program ships (data/d2items.dat).
std::string ShippedCatalogueBytes();

// Makes a fresh folder the current directory, optionally with a d2items.dat
// holding `catalogue`, and returns to the previous folder afterwards.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string* catalogue);
    ~ScopedWorkingFolder();
    const std::string& Path() const { return m_path; }

private:
    std::string m_previous;
    std::string m_path;
};

// Moves the real pointer (screen coordinates) and waits until it is there.
void MovePointer(int x, int y);
POINT CentreOnScreen(HWND hwnd);
// A real left click at the pointer's position.
void ClickPointer();

// The text colour a control asks its dialog for, as the static control would.
COLORREF QueryTextColour(HWND dialog, HWND control);
std::string WindowText(HWND hwnd);
RECT WindowRectInParent(HWND control);
