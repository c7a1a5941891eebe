#pragma once
// The canvas over a QPainter: the same drawing on an image, a widget, a printer page or
// an SVG generator.

#include "graph/Canvas.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace kvo {

// 0x00BBGGRR to Qt's colour; the top byte is ignored.
QColor ToQColor(TColor color);

// A graph font and back; colour and rotation, which Qt's font does not carry, are taken
// from `keep`. A size Qt gives in pixels only becomes the default size.
QFont ToQFont(const TFont& font);
TFont FromQFont(const QFont& font, const TFont& keep);

// Lines and shapes are drawn without antialiasing on whole pixels, one canvas pixel to
// one device-independent pixel, and lines leave out their end point; text is smoothed.
// XOR needs a raster surface (images, widgets); elsewhere an XOR pen draws as copy.
// Pen widths are clamped to 1..PixelLimit; a font size below 1 point becomes the
// default size.
class TQtCanvas final : public TCanvas {
 public:
  // The painter must stay active on its device while the canvas is used; the canvas
  // sets its pen, brush, font, composition and render hints.
  explicit TQtCanvas(QPainter& painter);

  void SetPen(const TPen& pen) override;
  const TPen& Pen() const override { return CurrentPen; }
  void SetBrush(const TBrush& brush) override;
  const TBrush& Brush() const override { return CurrentBrush; }
  void SetFont(const TFont& font) override;
  const TFont& Font() const override { return CurrentFont; }

  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  TPoint PenPosition() const override { return Position; }
  void Polygon(std::span<const TPoint> points) override;
  void Ellipse(const TRect& box) override;
  void Rectangle(const TRect& box) override;
  void FillRect(const TRect& box) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  std::int32_t TextWidth(std::string_view text) override;
  std::int32_t TextHeight(std::string_view text) override;
  void SetClipRect(const TRect& clip) override;
  void ClearClipRect() override;

 private:
  enum class TOutlineShape { Rectangle, Ellipse };
  void DrawOutlined(const TRect& box, TOutlineShape shape);

  QPainter& Painter;
  bool XorSupported;
  TPen CurrentPen;
  TBrush CurrentBrush;
  TFont CurrentFont;
  TPoint Position;
};

}  // namespace kvo
