#pragma once
// The drawing surface every picture is drawn on: the screen, a printer page, an image,
// a vector copy, or a recording for tests. Coordinates are device pixels.

#include "graph/DrawingTypes.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kvo {

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive, as the platform draws rectangles: (0, 0, 10, 5)
// covers columns 0..9 and rows 0..4.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // The pen outlines shapes and draws lines; in XOR mode drawing the same figure twice
  // restores the picture (where the surface supports it; elsewhere XOR draws as copy).
  // Broken styles leave their gaps untouched.
  virtual void SetPen(const TPen& pen) = 0;
  virtual const TPen& Pen() const = 0;
  // The brush fills shapes and is the background of text: text is opaque in the brush
  // colour while the brush is solid, and transparent otherwise. Hatches are transparent
  // between their lines.
  virtual void SetBrush(const TBrush& brush) = 0;
  virtual const TBrush& Brush() const = 0;
  // Point size on this surface's own resolution; rotation turns text about its
  // top-left corner.
  virtual void SetFont(const TFont& font) = 0;
  virtual const TFont& Font() const = 0;

  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  // From the pen position to (x, y), the end point itself not drawn; the pen position
  // moves to (x, y). A zero-length line draws nothing.
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
  virtual TPoint PenPosition() const = 0;

  // Closed polygon, filled with the brush (alternate rule) and outlined with the pen.
  virtual void Polygon(std::span<const TPoint> points) = 0;
  // Shapes in a bounding box, filled with the brush and outlined with the pen.
  virtual void Ellipse(const TRect& box) = 0;
  virtual void Rectangle(const TRect& box) = 0;
  // The box filled with the brush alone, no outline, in copy mode.
  virtual void FillRect(const TRect& box) = 0;

  // UTF-8 text with its top-left corner at (x, y), in the font colour, in copy mode.
  virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
  // Extent of the text in the current font, unrotated.
  virtual std::int32_t TextWidth(std::string_view text) = 0;
  virtual std::int32_t TextHeight(std::string_view text) = 0;

  // Drawing outside the rectangle is dropped until the clip is changed or cleared.
  virtual void SetClipRect(const TRect& clip) = 0;
  virtual void ClearClipRect() = 0;

  // Single settings, as drawing code changes them one at a time.
  void SetPenColor(TColor color) {
    TPen pen = Pen();
    pen.Color = color;
    SetPen(pen);
  }
  // Giving a clear brush a colour makes it solid: a colour is set to be painted.
  void SetBrushColor(TColor color) {
    TBrush brush = Brush();
    brush.Color = color;
    if (brush.Style == TBrushStyle::Clear) brush.Style = TBrushStyle::Solid;
    SetBrush(brush);
  }
  void SetBrushStyle(TBrushStyle style) {
    TBrush brush = Brush();
    brush.Style = style;
    SetBrush(brush);
  }
};

// Keeps the canvas pen, brush and font of a drawing step and puts them back at its end.
class TCanvasStateKeeper {
 public:
  explicit TCanvasStateKeeper(TCanvas& canvas)
      : Canvas(canvas), SavedPen(canvas.Pen()), SavedBrush(canvas.Brush()), SavedFont(canvas.Font()) {}
  ~TCanvasStateKeeper() {
    Canvas.SetPen(SavedPen);
    Canvas.SetBrush(SavedBrush);
    Canvas.SetFont(SavedFont);
  }
  TCanvasStateKeeper(const TCanvasStateKeeper&) = delete;
  TCanvasStateKeeper& operator=(const TCanvasStateKeeper&) = delete;

 private:
  TCanvas& Canvas;
  TPen SavedPen;
  TBrush SavedBrush;
  TFont SavedFont;
};

}  // namespace kvo
