#include "catalogue/DecimalText.h"

DecimalScan ScanDecimal(const char* text)
{
    DecimalScan scan = {text, false, false, false, 0};
    const char* c = text;
    if (*c == '+' || *c == '-') {
        scan.hasSign = true;
        scan.negative = *c == '-';
        ++c;
    }
    for (; *c >= '0' && *c <= '9'; ++c) {
        scan.hasDigits = true;
        if (scan.magnitude < DECIMAL_SATURATION)
            scan.magnitude = scan.magnitude * 10 + static_cast<uint64_t>(*c - '0');
    }
    if (scan.magnitude > DECIMAL_SATURATION)
        scan.magnitude = DECIMAL_SATURATION;
    scan.end = c;
    return scan;
}

bool ParseWholeDecimal(const std::string& text, int64_t low, int64_t high, int64_t* value)
{
    const DecimalScan scan = ScanDecimal(text.c_str());
    if (!scan.hasDigits || scan.end != text.c_str() + text.size())
        return false;
    const int64_t signedValue =
        scan.negative ? -static_cast<int64_t>(scan.magnitude) : static_cast<int64_t>(scan.magnitude);
    if (signedValue < low || signedValue > high)
        return false;
    *value = signedValue;
    return true;
}
