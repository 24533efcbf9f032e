#pragma once

/// The kinds of content that a symbol is made of. The numbers are stored in documents and are the pages of the
/// document window.
enum class EditType {
    FreeText = 0,
    Address = 1,
    Bookmark = 2,
    Mail = 3,
    Content = 4,
    Appli = 5,
    VodafoneData = 6,
};

inline constexpr int kEditTypeCount = 7;
