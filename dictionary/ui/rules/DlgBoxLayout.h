#pragma once
// Where the message box puts its parts around a word-wrapped message: the
// client size, the tops of label, icon and buttons, and the buttons' left
// edges (centred, but never left of the message).

struct TDlgBoxInput {
    int LabelLeft = 64;
    int LabelWidth = 0;
    int LabelHeight = 0;
    int ButtonWidth = 75;
    int ButtonHeight = 25;
    bool NoVisible = false;
    bool CancelVisible = false;
};

struct TDlgBoxLayout {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int LabelTop = 16;
    int IconTop = 0;
    int ButtonsTop = 0;
    int YesLeft = 0;
    int NoLeft = -1;      // -1 when hidden
    int CancelLeft = -1;  // -1 when hidden
};

TDlgBoxLayout LayOutDlgBox(const TDlgBoxInput& in);
