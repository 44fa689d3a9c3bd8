#pragma once
// Our small application framework over the Win32 API: just what the program's
// dialogs and the link control use. Narrow (ANSI) calls throughout.

#include <windows.h>
#include <commctrl.h>

#include "framework/CmdTarget.h"
#include "framework/Gdi.h"
#include "framework/String.h"
#include "framework/Wnd.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/WinApp.h"
