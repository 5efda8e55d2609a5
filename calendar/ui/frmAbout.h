#pragma once
// The About box: "Нестрель", the version, the maker with the years, the
// maker's e-mail and web address (a click opens them) and "Да".

#include <QDialog>

// The maker's contact lines, in one place.
inline constexpr const char* kNestrelVersion = "1.0.0";
inline constexpr const char* kNestrelMaker = "Quell, 2026";
inline constexpr const char* kNestrelEmail = "nestrel@quell.invalid";
inline constexpr const char* kNestrelWeb = "https://quell.invalid/nestrel";

class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent);
};
