/*
 * Builds the question text that offers to copy the graph as a vector picture, giving its size in
 * pixels and in inches.
 */
#include "app/SvgCopyText.h"

#include "graph/NumberFormat.h"

#include <cmath>

namespace kvo {

long double InchesOf(int pixels, double pixelsPerInch) {
  // A NaN, infinite, zero or negative resolution gives 0 inches instead of a division result.
  if (!(pixelsPerInch > 0.0) || !std::isfinite(pixelsPerInch)) return 0.0L;
  // For example, 640 px at 96 px/inch is 6.666…; times 100 that is 666.67, which rounds to 667,
  // and divided by 100 gives 6.67.
  return std::round(static_cast<long double>(pixels) / static_cast<long double>(pixelsPerInch) * 100.0L) / 100.0L;
}

std::string PictureSizeQuestion(int width, int height, double pixelsPerInchX, double pixelsPerInchY) {
  // The lines are separated by "\r\n", and a blank line comes before the question.
  return "The MetaFile image is " + std::to_string(width) + " by " + std::to_string(height) + " pixels" + "\r\n" +
         "= " + FloatToStr(InchesOf(width, pixelsPerInchX)) + " by " + FloatToStr(InchesOf(height, pixelsPerInchY)) +
         " inches." + "\r\n\r\n" + "Copy it to the Windows clipboard ?";
}

}  // namespace kvo
