/*
 * A test canvas that draws nothing. Each drawing override appends a TCanvasCall through Record,
 * which copies the pen, brush and font in force at that moment; the setters only change those
 * fields, so their effect appears in the calls recorded after them. Position follows MoveTo and
 * LineTo so that each line is recorded with its start point. Describe renders one call as a line
 * of text, Transcript joins all calls, and CallsOf filters them by kind.
 */
#include "graph/RecordingCanvas.h"

#include <array>
#include <charconv>
#include <limits>

namespace kvo {

namespace {

std::string_view KindName(TCanvasCallKind kind) {
  static constexpr std::array<std::string_view, 9> names{
      "MoveTo", "LineTo", "Polygon", "Ellipse", "Rectangle", "FillRect", "TextOut", "SetClipRect", "ClearClipRect"};
  // The names are indexed by the enum value, so they must stay in the enum's declaration order.
  return names[static_cast<std::size_t>(kind)];
}

// Twenty-four characters hold any long long in base 10; base 16 gives lowercase digits with no
// leading zeros, so RgbColor(0, 0, 255) prints as "0xff0000".
std::string Number(long long value, int base = 10) {
  std::array<char, 24> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, base);
  return std::string(buffer.data(), result.ptr);
}

// Texts are built by appending: prepending to a temporary string trips a false
// overlap warning of the compiler's optimiser.
std::string Hex(TColor color) {
  std::string text = "0x";
  return text.append(Number(color, 16));
}

std::string PointText(const TPoint& p) {
  std::string text = "(";
  return text.append(Number(p.X)).append(",").append(Number(p.Y)).append(")");
}

std::string RectText(const TRect& r) {
  std::string text = "(";
  return text.append(Number(r.Left)).append(",").append(Number(r.Top)).append(",").append(Number(r.Right))
      .append(",").append(Number(r.Bottom)).append(")");
}

std::string PenText(const TPen& pen) {
  static constexpr std::array<std::string_view, 7> styles{"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear", "InsideFrame"};
  // A style read from a file may hold any int; values beyond the names print as "?".
  const auto style = static_cast<std::size_t>(pen.Style);
  std::string text = "pen ";
  return text.append(Hex(pen.Color)).append(" w").append(Number(pen.Width)).append(" ")
      .append(style < styles.size() ? styles[style] : "?").append(pen.Mode == TPenMode::Xor ? " Xor" : " Copy");
}

std::string BrushText(const TBrush& brush) {
  std::string text = "brush ";
  // The brush style prints as its stored number, not a name.
  return text.append(Hex(brush.Color)).append(" style").append(Number(static_cast<int>(brush.Style)));
}

std::string FontText(const TFont& font) {
  std::string text = "font '";
  text.append(font.Name).append("' ").append(Number(font.PointSize)).append("pt ").append(Hex(font.Color));
  // Flags and rotation appear only when set, so the common font stays short in transcripts.
  if (font.Bold) text += " bold";
  if (font.Italic) text += " italic";
  if (font.Underline) text += " underline";
  if (font.RotationTenths != 0) text.append(" rot").append(Number(font.RotationTenths));
  return text;
}

}  // namespace

// Two passes: first the geometry, then only the state that kind of call uses. LineTo shows the
// pen, shapes show pen and brush, FillRect shows the brush alone since it has no outline, and
// TextOut shows the font and the brush, which decides whether the text background is opaque.
// MoveTo and the clip calls show no state.
std::string Describe(const TCanvasCall& call) {
  std::string text(KindName(call.Kind));
  switch (call.Kind) {
    case TCanvasCallKind::MoveTo:
    case TCanvasCallKind::LineTo:
    case TCanvasCallKind::Polygon:
      // Points are joined by "-", as in "LineTo (1,2)-(3,4)".
      for (std::size_t i = 0; i < call.Points.size(); ++i) text.append(i == 0 ? " " : "-").append(PointText(call.Points[i]));
      break;
    case TCanvasCallKind::Ellipse:
    case TCanvasCallKind::Rectangle:
    case TCanvasCallKind::FillRect:
    case TCanvasCallKind::SetClipRect:
      text.append(" ").append(RectText(call.Box));
      break;
    case TCanvasCallKind::TextOut:
      // at(0) throws if a TextOut call has no point.
      text.append(" ").append(PointText(call.Points.at(0))).append(" \"").append(call.Text).append("\"");
      break;
    case TCanvasCallKind::ClearClipRect:
      break;
  }
  switch (call.Kind) {
    case TCanvasCallKind::LineTo:
      text.append(" ").append(PenText(call.Pen));
      break;
    case TCanvasCallKind::Polygon:
    case TCanvasCallKind::Ellipse:
    case TCanvasCallKind::Rectangle:
      text.append(" ").append(PenText(call.Pen)).append(" ").append(BrushText(call.Brush));
      break;
    case TCanvasCallKind::FillRect:
      text.append(" ").append(BrushText(call.Brush));
      break;
    case TCanvasCallKind::TextOut:
      text.append(" ").append(FontText(call.Font)).append(" ").append(BrushText(call.Brush));
      break;
    default:
      break;
  }
  return text;
}

std::vector<TCanvasCall> TRecordingCanvas::CallsOf(TCanvasCallKind kind) const {
  std::vector<TCanvasCall> result;
  for (const auto& call : Calls)
    if (call.Kind == kind) result.push_back(call);
  return result;
}

std::string TRecordingCanvas::Transcript() const {
  std::string text;
  for (const auto& call : Calls) text += Describe(call) + "\n";
  return text;
}

// The reference points into Calls and is valid only until the next emplace_back, so each caller
// fills in its arguments immediately.
TCanvasCall& TRecordingCanvas::Record(TCanvasCallKind kind) {
  TCanvasCall& call = Calls.emplace_back();
  call.Kind = kind;
  call.Pen = CurrentPen;
  call.Brush = CurrentBrush;
  call.Font = CurrentFont;
  return call;
}

void TRecordingCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  Position = {x, y};
  Record(TCanvasCallKind::MoveTo).Points = {Position};
}

void TRecordingCanvas::LineTo(std::int32_t x, std::int32_t y) {
  // The from-point is recorded before Position moves, so it is the previous pen position.
  Record(TCanvasCallKind::LineTo).Points = {Position, {x, y}};
  Position = {x, y};
}

void TRecordingCanvas::Polygon(std::span<const TPoint> points) {
  // The points are copied because the span does not own them.
  Record(TCanvasCallKind::Polygon).Points.assign(points.begin(), points.end());
}

void TRecordingCanvas::Ellipse(const TRect& box) { Record(TCanvasCallKind::Ellipse).Box = box; }

void TRecordingCanvas::Rectangle(const TRect& box) { Record(TCanvasCallKind::Rectangle).Box = box; }

void TRecordingCanvas::FillRect(const TRect& box) { Record(TCanvasCallKind::FillRect).Box = box; }

void TRecordingCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  TCanvasCall& call = Record(TCanvasCallKind::TextOut);
  call.Points = {{x, y}};
  // The text is copied because the view may not outlive the call.
  call.Text = std::string(text);
}

// Counts the bytes that are not UTF-8 continuation bytes, one per code point: "é1" is three bytes
// and two characters, so it is 14 pixels wide. Widths beyond the int32 range give its maximum.
std::int32_t TRecordingCanvas::TextWidth(std::string_view text) {
  std::int64_t characters = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++characters;  // not a continuation byte
  const std::int64_t width = characters * CharWidth;
  return width > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(width);
}

// The same height for every text, the empty text included.
std::int32_t TRecordingCanvas::TextHeight(std::string_view) { return LineHeight; }

void TRecordingCanvas::SetClipRect(const TRect& clip) { Record(TCanvasCallKind::SetClipRect).Box = clip; }

// Recorded with no box, so a test can see where clipping ends.
void TRecordingCanvas::ClearClipRect() { Record(TCanvasCallKind::ClearClipRect); }

}  // namespace kvo
