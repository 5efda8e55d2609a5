/*
 * Works from the label's size to the client area, then centres the row of visible buttons, 8
 * pixels apart.
 */
#include "dictionary/ui/rules/DlgBoxLayout.h"

#include <algorithm>

TDlgBoxLayout LayOutDlgBox(const TDlgBoxInput& in) {
    TDlgBoxLayout out;
    const int h = std::max(in.LabelHeight, 32);
    out.ClientHeight = h + in.ButtonHeight + 48;
    out.ClientWidth = in.LabelWidth + 80;
    out.IconTop = (h - 32) / 2 + 16;
    out.ButtonsTop = h + 32;
    int total = in.ButtonWidth;
    if (in.NoVisible) total += in.ButtonWidth + 8;
    if (in.CancelVisible) total += in.ButtonWidth + 8;
    int x = (out.ClientWidth - total) / 2;
    // A start up to 8 pixels right of the label also snaps to it: with LabelLeft 64, 72 becomes 64
    // and 73 stays.
    if (x < in.LabelLeft || in.LabelLeft + 8 >= x) x = in.LabelLeft;
    out.YesLeft = x;
    x += in.ButtonWidth + 8;
    if (in.NoVisible) {
        out.NoLeft = x;
        x += in.ButtonWidth + 8;
    }
    if (in.CancelVisible) out.CancelLeft = x;
    return out;
}
