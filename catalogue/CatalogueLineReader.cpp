#include "catalogue/CatalogueLineReader.h"

namespace {
constexpr int END_OF_FILE_MARK = 0x1A;
}

CatalogueLineReader::~CatalogueLineReader()
{
    if (m_file)
        std::fclose(m_file);
}

bool CatalogueLineReader::Open(const char* path)
{
    m_file = std::fopen(path, "rb");
    if (!m_file)
        return false;
    // A directory opens on some systems and only fails on the first read.
    if (!Fill() && m_readError) {
        std::fclose(m_file);
        m_file = nullptr;
        return false;
    }
    return true;
}

bool CatalogueLineReader::Fill()
{
    if (m_ended)
        return false;
    m_size = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
    m_position = 0;
    if (m_size == 0) {
        m_ended = true;
        m_readError = std::ferror(m_file) != 0;
        return false;
    }
    return true;
}

int CatalogueLineReader::PeekByte()
{
    if (m_position == m_size && !Fill())
        return -1;
    const int byte = m_buffer[m_position];
    if (byte == END_OF_FILE_MARK) {
        m_ended = true;
        m_size = m_position;  // nothing after Ctrl-Z is read
        return -1;
    }
    return byte;
}

int CatalogueLineReader::NextByte()
{
    const int byte = PeekByte();
    if (byte >= 0)
        ++m_position;
    return byte;
}

bool CatalogueLineReader::ReadLine(char* line, size_t lineSize, size_t* length)
{
    size_t kept = 0;
    bool readAny = false;
    for (;;) {
        int byte = NextByte();
        if (byte < 0)
            break;
        readAny = true;
        if (byte == '\n')
            break;
        if (byte == '\r' && PeekByte() == '\n') {
            NextByte();
            break;
        }
        if (kept < MAX_LINE_LENGTH && kept + 1 < lineSize)
            line[kept++] = static_cast<char>(byte);
    }
    line[kept] = '\0';
    *length = kept;
    return readAny;
}
