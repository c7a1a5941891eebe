/*
 * Checks TQtCanvas pixel by pixel on images made by PaintImage, which start white unless a start
 * colour is given. Each test paints a small figure and compares exact colours or rows, covering
 * where lines, boxes and borders end, colour byte order, text cells, the XOR pen, hatches and
 * dotted pens, clipping, font choice and scaling, rotated text, and drawing on SVG and PDF
 * devices.
 */
#include "platform/QtCanvas.h"

#include "graph/Background.h"
#include "graph/WorldGraph.h"
#include "platform/CanvasImage.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kvo {
namespace {

using test::PaintImage;

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

class QtCanvas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureGuiApplication(); }

  // Columns from..to inclusive become '.' for pure white and '#' for anything else, so antialiased
  // grey also counts as ink.
  static std::string Row(const QImage& image, int y, int from, int to) {
    std::string row;
    for (int x = from; x <= to; ++x) row += image.pixel(x, y) == White ? '.' : '#';
    return row;
  }
};

TEST_F(QtCanvas, LinesLeaveOutTheirEndPoint) {
  struct Case {
    const char* what;
    TPoint from, to;
    TPoint lastDrawn, end;
  };
  const Case cases[] = {
      {"rightwards", {1, 1}, {10, 1}, {9, 1}, {10, 1}},
      {"leftwards", {10, 3}, {1, 3}, {2, 3}, {1, 3}},
      {"downwards", {5, 5}, {5, 15}, {5, 14}, {5, 15}},
      {"upwards", {5, 15}, {5, 5}, {5, 6}, {5, 5}},
      {"diagonal", {1, 1}, {11, 11}, {10, 10}, {11, 11}},
      {"diagonal up and left", {11, 11}, {1, 1}, {2, 2}, {1, 1}},
      // Sloped lines: the pixel the line crosses at the centre of the column (row).
      {"shallow, leftwards", {18, 2}, {2, 6}, {3, 5}, {2, 6}},
      {"steep, upwards", {3, 18}, {7, 2}, {6, 3}, {7, 2}},
  };
  for (const auto& c : cases) {
    const QImage image = PaintImage(20, 20, [&](TCanvas& canvas) {
      canvas.MoveTo(c.from.X, c.from.Y);
      canvas.LineTo(c.to.X, c.to.Y);
    });
    EXPECT_EQ(image.pixel(c.from.X, c.from.Y), Black) << c.what << ": start";
    EXPECT_EQ(image.pixel(c.lastDrawn.X, c.lastDrawn.Y), Black) << c.what << ": last pixel";
    EXPECT_EQ(image.pixel(c.end.X, c.end.Y), White) << c.what << ": end point";
    int drawn = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) drawn += image.pixel(x, y) == Black ? 1 : 0;
    // The count of black pixels is the larger of |dx| and |dy|. For example, rightwards from (1,
    // 1) to (10, 1) gives 9 pixels, x 1 to 9, with the end point left out.
    EXPECT_EQ(drawn, std::max(std::abs(c.to.X - c.from.X), std::abs(c.to.Y - c.from.Y))) << c.what;
  }
  const QImage dot = PaintImage(5, 5, [](TCanvas& canvas) {
    canvas.MoveTo(2, 2);
    canvas.LineTo(2, 2);
  });
  EXPECT_EQ(dot.pixel(2, 2), White) << "a zero-length line draws nothing";
}

TEST_F(QtCanvas, ColoursKeepRedInTheLowByte) {
  struct Case {
    TColor color;
    QRgb rgb;
  };
  // TColor keeps red in its low byte, so 0x0000FF is red, giving QRgb 0xFFFF0000. 0x123456 comes
  // out byte-reversed as 0xFF563412, with alpha forced opaque.
  for (const Case c : {Case{0x0000FF, 0xFFFF0000}, Case{0xFF0000, 0xFF0000FF}, Case{0x00FF00, 0xFF00FF00},
                       Case{0x123456, 0xFF563412}}) {
    const QImage image = PaintImage(20, 20, [&](TCanvas& canvas) {
      canvas.SetPen({c.color, 1, TPenStyle::Solid, TPenMode::Copy});
      canvas.SetBrush({c.color, TBrushStyle::Solid});
      const TPoint triangle[] = {{2, 2}, {18, 2}, {2, 18}};
      canvas.Polygon(triangle);
    });
    EXPECT_EQ(image.pixel(5, 5), c.rgb) << std::hex << c.color;
    // (17, 17) lies past the hypotenuse x + y = 20, so it must stay white.
    EXPECT_EQ(image.pixel(17, 17), White) << std::hex << c.color;
  }
}

TEST_F(QtCanvas, RectanglesAndEllipsesStayInsideTheirBox) {
  const QImage image = PaintImage(30, 20, [](TCanvas& canvas) {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Rectangle({2, 2, 12, 7});
    canvas.Ellipse({15, 2, 29, 16});
  });
  // The rectangle {2, 2, 12, 7} inks columns 2 to 11 and rows 2 to 6. The right and bottom
  // coordinates are exclusive, as column 12 and row 7 show.
  EXPECT_EQ(Row(image, 2, 1, 12), ".##########.");
  EXPECT_EQ(Row(image, 4, 1, 12), ".#........#.");
  EXPECT_EQ(Row(image, 6, 1, 12), ".##########.");
  EXPECT_EQ(Row(image, 7, 1, 12), "............");
  EXPECT_EQ(Row(image, 9, 14, 29).front(), '.');
  // Row 9 is the ellipse's middle row, (2 + 16) / 2. It is inked at columns 15 and 28, while
  // column 29, the exclusive right edge, stays white.
  EXPECT_EQ(Row(image, 9, 15, 15), "#");
  EXPECT_EQ(Row(image, 9, 28, 28), "#");
  EXPECT_EQ(Row(image, 9, 29, 29), ".");
}

TEST_F(QtCanvas, ThickBordersStayInsideTheDrawingRectangle) {
  // The border rectangles of the graph: (1, 1) to (w, h) for an even width, (w - 1, h - 1)
  // for odd. The pen is centred on the outline, so from width 4 on part of it falls outside.
  struct Case {
    int width;
    TRect box;
    const char* row;  // row 10, columns 0..19
  };
  const Case cases[] = {
      {1, {1, 1, 19, 19}, ".#................#."},
      {2, {1, 1, 20, 20}, "##................##"},
      {3, {1, 1, 19, 19}, "###..............###"},
      {4, {1, 1, 20, 20}, "###..............###"},
      {5, {1, 1, 19, 19}, "####............####"},
  };
  for (const auto& c : cases) {
    const QImage image = PaintImage(20, 20, [&](TCanvas& canvas) {
      canvas.SetPen({0x000000, c.width, TPenStyle::Solid, TPenMode::Copy});
      canvas.SetBrushStyle(TBrushStyle::Clear);
      canvas.Rectangle(c.box);
    });
    // For example, width 5 on the box 1 to 19 inks columns 0 to 3 and 16 to 19. Three of those
    // columns lie on or outside the outline at 1 and 19.
    EXPECT_EQ(Row(image, 10, 0, 19), c.row) << "width " << c.width;
  }
}

TEST_F(QtCanvas, TextIsOpaqueOnlyOnASolidBrush) {
  for (TBrushStyle style : {TBrushStyle::Solid, TBrushStyle::Clear}) {
    std::int32_t width = 0, height = 0;
    const QImage image = PaintImage(100, 40, [&](TCanvas& canvas) {
      canvas.SetBrush({0x00FFFF, style});
      width = canvas.TextWidth("X");
      height = canvas.TextHeight("X");
      canvas.TextOut(10, 10, "X");
    });
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    // A solid brush fills the text cell with 0x00FFFF, which is yellow with red in the low byte,
    // so 0xFFFFFF00. A clear brush leaves the white image.
    const QRgb background = style == TBrushStyle::Solid ? 0xFFFFFF00 : White;
    EXPECT_EQ(image.pixel(10, 10), background);
    // The filled cell spans exactly TextWidth columns and TextHeight rows from (10, 10); the next
    // column and row must be untouched.
    EXPECT_EQ(image.pixel(10 + width - 1, 10), background);
    EXPECT_EQ(image.pixel(10 + width, 10), White);
    EXPECT_EQ(image.pixel(10, 10 + height), White);
    bool ink = false;
    for (int y = 10; y < 10 + height; ++y)
      for (int x = 10; x < 10 + width; ++x) ink = ink || qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(ink) << "the letter itself";
  }
}

TEST_F(QtCanvas, XorTwiceRestoresThePicture) {
  const QRgb start = 0xFF123456;
  const auto figure = [](TCanvas& canvas) {
    canvas.SetPen({0xFFFF00, 1, TPenStyle::Solid, TPenMode::Xor});  // aqua
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.MoveTo(0, 5);
    canvas.LineTo(19, 5);
    canvas.Rectangle({3, 3, 15, 15});
  };
  const QImage once = PaintImage(20, 20, figure, start);
  // 0xFFFF00 in TColor order is red 0, green 255, blue 255. Each channel is XORed with the start
  // colour 0x12, 0x34, 0x56, giving 0x12, 0xCB, 0xA9.
  EXPECT_EQ(once.pixel(1, 5), 0xFF12CBA9u) << "aqua (0, 255, 255) XOR (0x12, 0x34, 0x56)";
  EXPECT_EQ(once.pixel(1, 1), start);
  QImage twice = once;
  {
    // A second painter on the copy draws the same figure; the scope ends the painter before the
    // pixels are read back.
    QPainter painter(&twice);
    TQtCanvas canvas(painter);
    figure(canvas);
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(twice.pixel(x, y), start) << x << "," << y;
}

TEST_F(QtCanvas, HatchesAndBrokenLinesLeaveGaps) {
  const QImage image = PaintImage(40, 40, [](TCanvas& canvas) {
    canvas.SetBrush({0x000000, TBrushStyle::Horizontal});
    canvas.FillRect({0, 0, 40, 20});
    canvas.SetPen({0x000000, 1, TPenStyle::Dot, TPenMode::Copy});
    canvas.MoveTo(0, 30);
    canvas.LineTo(12, 30);
  });
  int inked = 0;
  // A horizontal hatch inks some but not all of the 20 rows down column 5.
  for (int y = 0; y < 20; ++y) inked += image.pixel(5, y) == Black ? 1 : 0;
  EXPECT_GT(inked, 0);
  EXPECT_LT(inked, 20);
  // The dot pen gives runs of three inked and three blank pixels. Column 12 is the line's end
  // point, so it stays blank.
  EXPECT_EQ(Row(image, 30, 0, 12), "###...###....");
}

TEST_F(QtCanvas, ClipRectangleHoldsUntilCleared) {
  const QImage image = PaintImage(20, 20, [](TCanvas& canvas) {
    canvas.SetBrush({0x000000, TBrushStyle::Solid});
    // The clip's right and bottom are exclusive: (4, 4) is filled, but (5, 5) and (4, 5) are not.
    // After ClearClipRect the second fill is drawn unclipped.
    canvas.SetClipRect({0, 0, 5, 5});
    canvas.FillRect({0, 0, 10, 10});
    canvas.ClearClipRect();
    canvas.FillRect({15, 15, 20, 20});
  });
  EXPECT_EQ(image.pixel(4, 4), Black);
  EXPECT_EQ(image.pixel(5, 5), White);
  EXPECT_EQ(image.pixel(4, 5), White);
  EXPECT_EQ(image.pixel(16, 16), Black);
}

TEST_F(QtCanvas, FontsResolveToInstalledFacesAtTheDeviceResolution) {
  struct Case {
    const char* name;
    const char* family;
  };
  // Each requested family must resolve to the installed Liberation face named beside it.
  for (const Case c : {Case{"Times New Roman", "Liberation Serif"}, Case{"Courier New", "Liberation Mono"},
                       Case{"Arial", "Liberation Sans"}}) {
    TFont font;
    font.Name = c.name;
    EXPECT_EQ(QFontInfo(QFont(c.name)).family().toStdString(), c.family) << c.name;
    PaintImage(10, 10, [&](TCanvas& canvas) {
      canvas.SetFont(font);
      const bool fixed = std::string(c.name) == "Courier New";
      // Only the monospace face gives equal widths to "iiii" and "MMMM".
      EXPECT_EQ(canvas.TextWidth("iiii") == canvas.TextWidth("MMMM"), fixed) << c.name;
    });
  }
  TFont sans;  // the default face
  PaintImage(10, 10, [&](TCanvas& canvas) {
    canvas.SetFont(sans);
    EXPECT_GT(canvas.TextWidth("X"), 0);
  });

  // The same point size is twice as many pixels at twice the resolution.
  std::int32_t heights[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    QImage image(10, 10, QImage::Format_RGB32);
    // 96 and 192 dots per inch converted to dots per metre, about 3780 and 7559, rounded to the
    // nearest integer.
    image.setDotsPerMeterX(static_cast<int>(96 * (i + 1) / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(96 * (i + 1) / 0.0254 + 0.5));
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    TFont font;
    font.Name = "Times New Roman";
    font.PointSize = 20;
    canvas.SetFont(font);
    heights[i] = canvas.TextHeight("X");
  }
  // Two pixels of slack allow for rounding of the font's pixel size.
  EXPECT_NEAR(heights[1], 2 * heights[0], 2);
}

TEST_F(QtCanvas, RotatedTextTurnsAboutItsTopLeftCorner) {
  std::int32_t height = 0;
  const QImage image = PaintImage(100, 100, [&](TCanvas& canvas) {
    TFont font;
    font.RotationTenths = 900;  // reads upwards
    canvas.SetFont(font);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    height = canvas.TextHeight("MMMM");
    canvas.TextOut(50, 60, "MMMM");
  });
  int above = 0, elsewhere = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      if (qGray(image.pixel(x, y)) > 128) continue;
      // Rotated a quarter turn about its top-left corner (50, 60), the text runs upward from row
      // 60 and extends right by its own height. Any dark pixel outside that band fails.
      if (y < 60 && x >= 50 && x <= 50 + height) ++above;
      else ++elsewhere;
    }
  EXPECT_GT(above, 0);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(QtCanvas, DrawsOnVectorAndPrinterDevices) {
  TWorldGraph graph;
  graph.PrintXYExtentValues = true;

  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(QSize(400, 300));
  {
    QPainter painter(&generator);
    TQtCanvas canvas(painter);
    canvas.SetPen({0xFF0000, 1, TPenStyle::Solid, TPenMode::Xor});  // drawn as copy here
    FillBackground(canvas, 400, 300, graph.BackgroundColor);
    DrawBackground(canvas, graph, 0, 0, 400, 300);
  }
  const QByteArray text = svg.data();
  // Setting PrintXYExtentValues makes the background print its extent values as text, which shows
  // up in the SVG.
  EXPECT_TRUE(text.contains("+21.1")) << "extent value in the SVG";
  EXPECT_TRUE(text.contains("#0000ff")) << "the blue axes";

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("graph.pdf"));
  {
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    TQtCanvas canvas(painter);
    canvas.SetFont(graph.GraphFont);
    EXPECT_GT(canvas.TextHeight("X"), 40) << "9 points at the printer's resolution";
    DrawBackground(canvas, graph, 0, 0, 4000, 3000);
  }
  // The PDF is written only once the painter's scope ends; a file over 1000 bytes shows the
  // drawing reached it.
  EXPECT_GT(QFileInfo(dir.filePath("graph.pdf")).size(), 1000);
}

}  // namespace
}  // namespace kvo
