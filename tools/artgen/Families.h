#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace artgen {

/// One DJ CLASS family: its file stem, its display name, its style colour and its stages.
struct ClassFamily {
    const char* stem;
    const char* label;
    QRgb color;
    int stages;
    bool upper;
};

/// Every DJ CLASS family, lowest first; the colours match resources/classes.json.
inline constexpr std::array<ClassFamily, 14> kClassFamilies { {
    { "beginner", "BEGINNER", 0xFF9AA4B2, 1, false },
    { "trainee", "TRAINEE", 0xFF7FB3A0, 4, false },
    { "amateur", "AMATEUR", 0xFF5FB878, 4, false },
    { "rookie", "ROOKIE", 0xFF4CB6C9, 4, false },
    { "streetdj", "STREET DJ", 0xFF4A8FE0, 4, false },
    { "middleman", "MIDDLEMAN", 0xFF6C6CF0, 4, true },
    { "prodj", "PRO DJ", 0xFF9B5CF0, 4, true },
    { "highclass", "HIGH CLASS", 0xFFC653D9, 4, true },
    { "professional", "PROFESSIONAL", 0xFFE0508F, 4, true },
    { "trendsetter", "TRENDSETTER", 0xFFF0645A, 4, true },
    { "headliner", "HEADLINER", 0xFFF28C38, 4, true },
    { "showstopper", "SHOWSTOPPER", 0xFFE8B730, 4, true },
    { "beatmaestro", "BEAT MAESTRO", 0xFFD4AF37, 4, true },
    { "lord", "THE LORD OF DJMAX", 0xFFFF8794, 1, true },
} };

/// The key modes with their colours, shared by every piece of key-mode art.
struct KeyMode {
    int buttons;
    QRgb color;
    QRgb glow;
};

inline constexpr std::array<KeyMode, 4> kKeyModes { {
    { 4, 0xFF1FA89A, 0xFF7FF2DF },
    { 5, 0xFF3568D8, 0xFF8FB8FF },
    { 6, 0xFFE07A2C, 0xFFFFC48A },
    { 8, 0xFF8A4FE0, 0xFFD2B4FF },
} };

} // namespace artgen
