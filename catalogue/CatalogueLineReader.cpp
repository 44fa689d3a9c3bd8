#include "catalogue/CatalogueLineReader.h"

#include <cstring>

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
    return Attach(std::fopen(path, "rb"));
}

bool CatalogueLineReader::Attach(std::FILE* file)
{
    m_file = file;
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

bool CatalogueLineReader::ReadLine(char* line, size_t lineSize)
{
    const size_t limit = lineSize - 1 < MAX_LINE_LENGTH ? lineSize - 1 : MAX_LINE_LENGTH;
    size_t kept = 0;
    bool readAny = false;
    for (;;) {
        if (m_position == m_size && !Fill())
            break;
        // Copy the run of ordinary bytes up to the next CR, LF or Ctrl-Z at once.
        const unsigned char* start = m_buffer + m_position;
        const unsigned char* end = m_buffer + m_size;
        const unsigned char* stop = start;
        while (stop < end && *stop != '\n' && *stop != '\r' && *stop != END_OF_FILE_MARK)
            ++stop;
        const size_t run = static_cast<size_t>(stop - start);
        if (run > 0) {
            readAny = true;
            const size_t copied = run < limit - kept ? run : limit - kept;
            std::memcpy(line + kept, start, copied);
            kept += copied;
            m_position += run;
        }
        if (stop == end)
            continue;
        if (*stop == END_OF_FILE_MARK) {
            PeekByte();  // ends the file there
            break;
        }
        readAny = true;
        ++m_position;
        if (*stop == '\n')
            break;
        // A CR ends the line only with the LF after it (perhaps in the next buffer).
        if (PeekByte() == '\n') {
            ++m_position;
            break;
        }
        if (kept < limit)
            line[kept++] = '\r';
    }
    line[kept] = '\0';
    return readAny;
}
