#pragma once
// Small things the calendar's window files share.

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>

inline constexpr int kTwipsPerPixel = 15;
inline const char* const kNestrelCaption = "Нестрель";

// A colour 0xRRGGBB.
inline QColor Colour(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

inline QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
