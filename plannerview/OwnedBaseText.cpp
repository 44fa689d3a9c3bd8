#include "plannerview/OwnedBaseText.h"

std::string BaseItemText(const OwnedBase& base)
{
    return base.code + " " + std::to_string(base.sockets) + (base.superior ? " superior" : "") +
           (base.ethereal ? " ethereal" : "");
}
