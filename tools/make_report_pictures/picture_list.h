#pragma once

// The report's pictures: file names in the folder "Raport" and the size of the report object
// each fills, in design pixels (96 per inch). They are drawn at three times that size.

#include <array>

namespace kretos::pictures {

inline constexpr int kPrintScale = 3;
inline constexpr int kJpegQuality = 95;

struct PictureFile {
    const char* name;
    int width, height; // design pixels
};

inline constexpr std::array<PictureFile, 8> kPictureFiles = {{
    {"plaski.jpg", 630, 305},
    {"nasyp.jpg", 630, 305},
    {"ciek.jpg", 630, 305},
    {"metodyka1.jpg", 468, 801},
    {"metodyka2.jpg", 438, 855},
    {"metodyka3.jpg", 518, 962},
    {"metodyka4.jpg", 606, 885},
    {"metodyka5.jpg", 573, 726},
}};

} // namespace kretos::pictures
