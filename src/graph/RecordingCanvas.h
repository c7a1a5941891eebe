#pragma once
// A canvas that draws nothing and lists what was drawn, for tests. Its text metrics are
// fixed, so tests can compute where labels go: every character (UTF-8 code point) is
// CharWidth pixels wide and every text is LineHeight pixels high, whatever the font.

#include "graph/Canvas.h"

#include <string>
#include <vector>

namespace kvo {

enum class TCanvasCallKind { MoveTo, LineTo, Polygon, Ellipse, Rectangle, FillRect, TextOut, SetClipRect, ClearClipRect };

// One drawing call with its arguments and the pen, brush and font in force. Setting
// pen, brush or font and measuring text are not listed; their effect shows in the state.
struct TCanvasCall {
  TCanvasCallKind Kind = TCanvasCallKind::MoveTo;
  // MoveTo: {to}; LineTo: {from, to}; Polygon: the vertices; TextOut: {top-left}.
  std::vector<TPoint> Points;
  TRect Box;         // Ellipse, Rectangle, FillRect, SetClipRect
  std::string Text;  // TextOut
  TPen Pen;
  TBrush Brush;
  TFont Font;
};

// One line, for failure messages: "LineTo (1,2)-(3,4) pen 0xff0000 w2 Solid Copy".
std::string Describe(const TCanvasCall& call);

class TRecordingCanvas : public TCanvas {
 public:
  static constexpr std::int32_t CharWidth = 7;
  static constexpr std::int32_t LineHeight = 13;

  std::vector<TCanvasCall> Calls;

  std::vector<TCanvasCall> CallsOf(TCanvasCallKind kind) const;
  // Every call described, one per line.
  std::string Transcript() const;

  void SetPen(const TPen& pen) override { CurrentPen = pen; }
  const TPen& Pen() const override { return CurrentPen; }
  void SetBrush(const TBrush& brush) override { CurrentBrush = brush; }
  const TBrush& Brush() const override { return CurrentBrush; }
  void SetFont(const TFont& font) override { CurrentFont = font; }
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
  TCanvasCall& Record(TCanvasCallKind kind);

  TPen CurrentPen;
  TBrush CurrentBrush;
  TFont CurrentFont;
  TPoint Position;
};

}  // namespace kvo
