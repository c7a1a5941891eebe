/*
 * Tests the --render command from end to end. Each test saves a problem file through the fixture,
 * runs the command in-process with RunWith, then loads the written picture with Qt or reads its
 * text to check format, size and pixel colours. Pictures() lists what the command left in the
 * test's directory, so failing cases can be shown to write nothing. At maps a world point to the
 * pixel the drawing used. Exit codes are compared with ExitOk and ExitUsage, and standard output
 * and error are checked whole or for key phrases.
 */
#include "cli/ProblemFileRun.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace kvo {
namespace {

using test::RunWith;
using test::TRun;

class RenderCommand : public test::TProblemFileTest {
 protected:
  // Every file in the test's directory but the problem files.
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    // Only the top level of the directory is listed; every problem file ends in .txt, so any other
    // entry counts as a picture, including a directory such as taken.png.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
      if (entry.path().extension() != ".txt") names.push_back(entry.path().filename().string());
    return names;
  }

  // The pixel of the world point in a picture of the default extent and border.
  static QColor At(const QImage& image, long double x, long double y) {
    // A fresh TWorldGraph keeps its default extent, so this matches the picture only while the
    // render also uses that extent.
    TWorldGraph graph;
    // The viewport is the image inset by a border of 2 on every side, so a 462 × 330 picture gives
    // a 458 × 326 viewport.
    graph.SetViewport(2, 2, image.width() - 4, image.height() - 4);
    return image.pixelColor(graph.WorldToPixelX(x), graph.WorldToPixelY(y));
  }
};

TEST_F(RenderCommand, WritesEachFormatByItsExtension) {
  const std::string file = SaveDefault();

  const std::string png = dir_.File("graph.png");
  // No --size is given here, and the PNG must come out 900 × 643, the size the command uses when
  // none is asked.
  const TRun pngRun = RunWith({"--render", file, "-o", png});
  ASSERT_EQ(pngRun.exitCode, ExitOk) << pngRun.err;
  // A successful render prints nothing on either stream.
  EXPECT_EQ(pngRun.out, "");
  EXPECT_EQ(pngRun.err, "");
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 900);
  EXPECT_EQ(image.height(), 643);

  // The upper-case .SVG extension is still accepted as SVG, so the extension is matched without
  // regard to case.
  const std::string svg = dir_.File("graph.SVG");
  ASSERT_EQ(RunWith({"--render", file, "-o", svg, "--size", "400x300"}).exitCode, ExitOk);
  const std::string svgText = test::TTempDirectory::Read(svg);
  // Either an XML prologue or the svg element itself may open the file; the first 40 characters go
  // into the failure message.
  EXPECT_TRUE(svgText.starts_with("<?xml") || svgText.starts_with("<svg")) << svgText.substr(0, 40);
  EXPECT_NE(svgText.find("<svg"), std::string::npos);
  // The viewBox carries the asked size, so --size reaches vector output too.
  EXPECT_NE(svgText.find("viewBox=\"0 0 400 300\""), std::string::npos);

  const std::string pdf = dir_.File("graph.pdf");
  // The --size=WxH spelling with an upper-case X is accepted, as are options placed before
  // --render.
  ASSERT_EQ(RunWith({"--size=640X480", "--render", file, "-o", pdf}).exitCode, ExitOk);
  EXPECT_TRUE(test::TTempDirectory::Read(pdf).starts_with("%PDF"));
}

TEST_F(RenderCommand, ThePictureIsTheProblemWithTheOptionsAsAsked) {
  TProgramState state;
  // The pixel checks below expect this value to come out as (255, 255, 0).
  state.Problem.WorldGraph.FeasibleInteriorColor = 0x00FFFF;  // yellow
  const std::string file = Save("yellow.txt", state);
  const std::string shaded = dir_.File("shaded.png");
  const std::string plain = dir_.File("plain.png");
  ASSERT_EQ(RunWith({"--render", file, "-o", shaded, "--size", "462x330"}).exitCode, ExitOk);
  ASSERT_EQ(RunWith({"--render", file, "--no-shading", "--no-intersections", "--no-line-labels", "-o", plain,
                     "--size", "462x330"})
                .exitCode,
            ExitOk);
  const QImage withShading(QString::fromStdString(shaded));
  const QImage without(QString::fromStdString(plain));
  ASSERT_EQ(withShading.size(), QSize(462, 330));
  // (4.5, 3.5) lies inside the default region: x + y = 8 <= 12, 2x + y = 12.5 <= 20, x + 3y = 15
  // <= 30.
  EXPECT_EQ(At(withShading, 4.5L, 3.5L), QColor(255, 255, 0)) << "inside the feasible region";
  // (18.5, 13.5) gives x + y = 32, far above 12, so it is outside and stays white.
  EXPECT_EQ(At(withShading, 18.5L, 13.5L), QColor(255, 255, 255)) << "outside it";
  EXPECT_EQ(At(without, 4.5L, 3.5L), QColor(255, 255, 255)) << "no shading";
  // The line-number boxes are yellow too: with them off, no yellow is left at all.
  bool anyYellow = false;
  // Every pixel is scanned, so neither the shading nor any line-number box may leave yellow
  // behind.
  for (int y = 0; y < without.height(); ++y)
    for (int x = 0; x < without.width(); ++x) anyYellow = anyYellow || without.pixelColor(x, y) == QColor(255, 255, 0);
  EXPECT_FALSE(anyYellow);

  // The bound switches change the problem before it is drawn: without lower bounds the
  // region is open and reaches below the x axis.
  const std::string open = dir_.File("open.png");
  // With --lower-bounds=off, (4.5, -0.5) meets all three default lines (x + y = 4, 2x + y = 8.5, x
  // + 3y = 3) and is shaded; with the bounds on, y >= 0 excludes it.
  ASSERT_EQ(RunWith({"--render", file, "--lower-bounds=off", "-o", open, "--size", "462x330"}).exitCode, ExitOk);
  EXPECT_EQ(At(QImage(QString::fromStdString(open)), 4.5L, -0.5L), QColor(255, 255, 0));
  EXPECT_EQ(At(withShading, 4.5L, -0.5L), QColor(255, 255, 255));
}

TEST_F(RenderCommand, BadArgumentsAreUsageErrorsAndWriteNothing) {
  const std::string file = SaveDefault();
  const std::string png = dir_.File("graph.png");
  struct Case {
    const char* text;
    std::vector<std::string> args;
    std::string errPart;
  };
  // Each case pairs arguments with part of the expected error text. Each must end with ExitUsage,
  // print nothing on standard output and leave no picture, even when the problem file is missing
  // or the picture's folder does not exist.
  const Case cases[] = {
      {"no picture file", {"--render", file}, "needs the picture file"},
      {"-o without a value", {"--render", file, "-o"}, "'-o' needs a value"},
      {"two picture files", {"--render", file, "-o", png, "-o", dir_.File("b.png")}, "one picture file only"},
      {"unknown extension", {"--render", file, "-o", dir_.File("graph.bmp")}, "must end in .png, .svg or .pdf"},
      {"no extension", {"--render", file, "-o", dir_.File("graph")}, "must end in .png, .svg or .pdf"},
      {"size of one number", {"--render", file, "-o", png, "--size", "900"}, "is not WIDTHxHEIGHT"},
      {"size zero", {"--render", file, "-o", png, "--size", "0x10"}, "is not WIDTHxHEIGHT"},
      {"negative size", {"--render", file, "-o", png, "--size", "-5x10"}, "is not WIDTHxHEIGHT"},
      {"size too large", {"--render", file, "-o", png, "--size", "20001x10"}, "is not WIDTHxHEIGHT"},
      {"size with a fraction", {"--render", file, "-o", png, "--size", "900.5x10"}, "is not WIDTHxHEIGHT"},
      {"size with trailing text", {"--render", file, "-o", png, "--size", "900x10x3"}, "is not WIDTHxHEIGHT"},
      {"size beyond int", {"--render", file, "-o", png, "--size", "99999999999x10"}, "is not WIDTHxHEIGHT"},
      {"--size without a value", {"--render", file, "-o", png, "--size"}, "'--size' needs a value"},
      {"render options with another command", {"--solve", file, "--no-shading"}, "go with --render"},
      {"render options alone", {"-o", png, file}, "need --solve, --report, --table or --render"},
      {"two commands", {"--render", "--solve", file, "-o", png}, "only one of"},
      {"unreadable problem file", {"--render", dir_.File("missing.txt"), "-o", png}, "error: "},
      {"unwritable picture file", {"--render", file, "-o", dir_.File("no/such/dir/graph.png")}, "cannot write"},
  };
  for (const auto& c : cases) {
    const TRun r = RunWith(c.args);
    EXPECT_EQ(r.exitCode, ExitUsage) << c.text;
    EXPECT_EQ(r.out, "") << c.text;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.text << ": " << r.err;
    // The streamed message, with Pictures().front(), is only evaluated when the check fails, that
    // is when the list is not empty.
    EXPECT_TRUE(Pictures().empty()) << c.text << ": " << Pictures().front();
  }
}

TEST_F(RenderCommand, AFailedRenderLeavesAnExistingPictureAsItWas) {
  // A file already under the output name must survive a render that fails before drawing.
  const std::string png = dir_.Write("graph.png", "an older picture");
  // A directory named taken.png makes that output path one that cannot be written as a file.
  std::filesystem::create_directory(dir_.File("taken.png"));
  EXPECT_EQ(RunWith({"--render", dir_.File("missing.txt"), "-o", png}).exitCode, ExitUsage);
  EXPECT_EQ(test::TTempDirectory::Read(png), "an older picture");
  const TRun r = RunWith({"--render", SaveDefault(), "-o", dir_.File("taken.png")});
  EXPECT_EQ(r.exitCode, ExitUsage);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  // Exactly two entries remain, graph.png and the taken.png directory, so the failed write leaves
  // no extra file beside them.
  EXPECT_EQ(Pictures().size(), 2u) << "no temporary file left beside them";
}

TEST_F(RenderCommand, AProblemOfIdenticalLinesIsReportedOnceAndStillDrawn) {
  TProgramState state;
  state.Problem.Constraints[2] = {2, 2, 24, true, true};  // twice line 1, x + y <= 12
  const std::string png = dir_.File("same.png");
  const TRun r = RunWith({"--render", Save("same.txt", state), "-o", png});
  EXPECT_EQ(r.exitCode, ExitOk);
  // The whole error text is compared, so a second report of the same pair would fail here, while
  // the exit code stays ExitOk.
  EXPECT_EQ(r.err, "error: Line #2  and  Line #1  are the same line!\n");
  EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}

TEST_F(RenderCommand, AGridFarFinerThanAPixelStillRenders) {
  const std::string png = dir_.File("tiny.png");
  // This problem comes from a data file found through KVO_CLI_DATA_DIR rather than from Save.
  const TRun r = RunWith({"--render", std::string(KVO_CLI_DATA_DIR) + "/TinyGridSpacing.txt", "-o", png});
  EXPECT_EQ(r.exitCode, ExitOk) << r.err;
  EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}

TEST_F(RenderCommand, TheUsageNamesIt) {
  const TRun r = RunWith({"--help"});
  // --help writes the usage to standard output, and it must name the render form and its options.
  EXPECT_NE(r.out.find("--render FILE -o OUT [--size WxH]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("--no-shading"), std::string::npos);
}

}  // namespace
}  // namespace kvo
