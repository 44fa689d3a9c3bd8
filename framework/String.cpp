#include "framework/String.h"

#include "framework/WinApp.h"

BOOL CString::LoadString(UINT id)
{
    char buffer[1024];
    const int length = ::LoadStringA(AfxGetResourceHandle(), id, buffer, sizeof buffer);
    // A missing string gives a length of 0, and the text is then left empty.
    m_text.assign(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    return length > 0;
}
