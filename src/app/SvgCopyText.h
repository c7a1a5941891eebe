#pragma once
// The questions of "Copy Graph to the Clipboard (Metafile)...", which copies the graph
// as a vector picture.

#include <string>

namespace kvo {

// Inches rounded to two decimals: round(pixels / pixelsPerInch * 100) / 100.
long double InchesOf(int pixels, double pixelsPerInch);

// "The MetaFile image is 640 by 480 pixels\r\n= 6.67 by 5 inches.\r\n\r\nCopy it to the
// Windows clipboard ?"
std::string PictureSizeQuestion(int width, int height, double pixelsPerInchX, double pixelsPerInchY);

inline constexpr const char* SavePictureQuestion = "Do you wish to save the Metafile in a real file ?";

}  // namespace kvo
