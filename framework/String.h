#pragma once
// CString: an owned text of narrow characters.

#include <string>

#include <windows.h>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}  // NOLINT: converts like the framework's
    CString(const std::string& text) : m_text(text) {}       // NOLINT

    operator const char*() const { return m_text.c_str(); }  // NOLINT
    const char* GetString() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    CString& operator=(const char* text)
    {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator+=(const char* text)
    {
        m_text += text ? text : "";
        return *this;
    }
    bool operator==(const char* text) const { return m_text == (text ? text : ""); }

    // Loads a string resource of the program; false, leaving the text empty,
    // when it is missing.
    BOOL LoadString(UINT id);

private:
    std::string m_text;
};
