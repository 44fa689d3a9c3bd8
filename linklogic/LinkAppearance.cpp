#include "linklogic/LinkAppearance.h"

LinkRect FitLinkRect(const LinkRect& window, const LinkRect& client, int textWidth, int textHeight, unsigned style)
{
    LinkRect fitted = window;
    const int neededWidth = textWidth + (window.Width() - client.Width());
    const int neededHeight = textHeight + (window.Height() - client.Height());

    if (style & LINK_STYLE_CENTERIMAGE) {
        const int d = (window.Height() - neededHeight) / 2;
        fitted.top += d;
        fitted.bottom -= d;
    } else {
        fitted.bottom = fitted.top + neededHeight;
    }

    if (style & LINK_STYLE_CENTER) {
        const int d = (window.Width() - neededWidth) / 2;
        fitted.left += d;
        fitted.right -= d;
    } else if (style & LINK_STYLE_RIGHT) {
        fitted.left = fitted.right - neededWidth;
    } else {
        fitted.right = fitted.left + neededWidth;
    }
    return fitted;
}
