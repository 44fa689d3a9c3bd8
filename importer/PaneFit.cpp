#include "importer/PaneFit.h"

namespace {

// Advance widths of the characters 32 to 126, measured with
// GetTextExtentPoint32 on the details pane's font under Wine.
const unsigned char WIDTHS[95] = {
    4, 4, 5, 9, 7, 10, 9, 3, 4, 4, 6, 9, 4, 4, 4, 4, 7, 7, 7, 7, 7, 7, 7, 7,  //   ! " # $ % & ' ( ) * + , - . / 0-7
    7, 7, 4, 4, 9, 9, 9, 6, 11, 8, 8, 8, 8, 7, 6, 9, 8, 3, 3, 7, 6, 9, 8, 9,  // 8 9 : ; < = > ? @ A-O
    7, 9, 8, 7, 7, 8, 8, 11, 8, 7, 8, 4, 4, 4, 9, 6, 6, 7, 7, 6, 7, 7, 4, 7,  // P-Z [ \ ] ^ _ ` a-g
    7, 3, 3, 6, 3, 11, 7, 7, 7, 7, 5, 6, 4, 7, 7, 9, 7, 7, 6, 7, 4, 7, 9,     // h-z { | } ~
};

// Characters beyond ASCII are taken as wide as the widest letter.
constexpr int OTHER_WIDTH = 11;

}  // namespace

int PaneTextWidth(const std::string& text)
{
    int width = 0;
    for (unsigned char c : text)
        width += c >= 32 && c < 127 ? WIDTHS[c - 32] : OTHER_WIDTH;
    return width;
}

bool FitsPaneLine(const std::string& text)
{
    return PaneTextWidth(text) <= PANE_WIDTH;
}

int WrappedPaneLines(const std::string& text)
{
    int lines = 1;
    std::string line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t blank = text.find(' ', start);
        if (blank == std::string::npos)
            blank = text.size();
        const std::string word = text.substr(start, blank - start);
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && !FitsPaneLine(joined)) {
            ++lines;
            line = word;
        } else {
            line = joined;
        }
        start = blank + 1;
    }
    return lines;
}
