#pragma once
// The application: runs the main dialog once and ends.

#include "framework/Afx.h"

class CTolvaneApp : public CWinApp {
    DECLARE_MESSAGE_MAP()

public:
    CTolvaneApp();
    BOOL InitInstance() override;
};
