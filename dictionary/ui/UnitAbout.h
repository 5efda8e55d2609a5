#pragma once
// The About box: the program's name, version and release date, the mail and
// web rows (a click starts the mail program or the browser), and Ok.

#include <QDialog>

inline constexpr const char* kVordaReleaseDate = "13.12.2026";
inline constexpr const char* kVordaMail = "vorda@quell.invalid";
inline constexpr const char* kVordaWeb = "quell.invalid/vorda";

class TDialogAbout : public QDialog {
    Q_OBJECT
public:
    explicit TDialogAbout(QWidget* parent);
};

// The address a contact row hands to the desktop: `scheme` and `text`, at
// most 255 characters.
QString ContactAddress(const QString& scheme, const QString& text);
