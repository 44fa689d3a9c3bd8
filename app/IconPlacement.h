#pragma once
// Where the minimised main window draws its icon: centred in the client area,
// halves truncated toward zero (a client narrower than the icon gives 0).

struct IconOrigin {
    int x, y;
};

inline IconOrigin CentredIconOrigin(int clientWidth, int clientHeight, int iconWidth, int iconHeight)
{
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}
