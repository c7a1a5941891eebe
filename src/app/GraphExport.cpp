/*
 * Writes the graph to a PNG, SVG or PDF file, with the format taken from the file's extension and
 * the size from a "WxH" text. ExportGraph first checks the size and that a QGuiApplication exists.
 * It then hands the open QSaveFile to one of three writers, each drawing through the shared
 * graph-picture routines, and a writer's failure cancels the save. THeadlessGui supplies the
 * application object when none exists, on the offscreen platform unless the environment names one,
 * and mutes Qt's lesser log messages while it lives.
 */
#include "app/GraphExport.h"

#include "app/GraphPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <charconv>
#include <cstdio>

namespace kvo {

namespace {

// Only the text's tail is lowered, letter by letter, and the suffix is compared as given, so it
// must be passed in lower case: "PLOT.PNG" matches ".png", but nothing would match ".PNG".
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// from_chars takes no leading blank or plus sign, and the end check refuses trailing text such as
// "900px". An overflowing number is refused through its error. A leading minus is refused
// separately, so "-5" gives none, as do "0" and anything above MaxPictureSide.
std::optional<int> PictureSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-') return {};
  if (value < 1 || value > MaxPictureSide) return {};
  return value;
}

// The size has been checked already, so a null image can only mean that the allocation failed.
std::optional<std::string> WritePng(QIODevice& file, TProgramState& state, QSize size, TMessages& messages) {
  const QImage image = RenderGraphImage(state, size, 1.0, messages);
  if (image.isNull()) return "there is not enough memory for a picture of that size";
  if (!image.save(&file, "PNG")) return "the PNG picture could not be written";
  return {};
}

std::optional<std::string> WriteSvg(QIODevice& file, TProgramState& state, QSize size, TMessages& messages) {
  if (!WriteGraphSvg(file, state, size, QStringLiteral("KVO graph"), QString(), messages))
    return "the SVG picture could not be started";
  return {};
}

// The writer's resolution matches the screen's, so painter units are picture pixels. The page is
// set in points: 900 by 643 pixels gives 675 by 482.25 points, which is 9.375 by about 6.7 inches,
// or again 900 by 643 units at 96 per inch.
std::optional<std::string> WritePdf(QIODevice& file, TProgramState& state, QSize size, TMessages& messages) {
  QPdfWriter writer(&file);
  writer.setResolution(GraphPixelsPerInch);
  // One page exactly the picture's size, in points.
  const QSizeF points(size.width() * 72.0 / GraphPixelsPerInch, size.height() * 72.0 / GraphPixelsPerInch);
  writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QStringLiteral("KVO graph"));
  writer.setCreator(QStringLiteral("KVO"));
  QPainter painter;
  // begin fails when the writer cannot start on the device.
  if (!painter.begin(&writer)) return "the PDF picture could not be started";
  PaintGraphPicture(painter, state, size, messages);
  if (!painter.end()) return "the PDF picture could not be written";
  return {};
}

}  // namespace

std::optional<TPictureFormat> PictureFormatOf(std::string_view path) {
  if (EndsWithIgnoringCase(path, ".png")) return TPictureFormat::Png;
  if (EndsWithIgnoringCase(path, ".svg")) return TPictureFormat::Svg;
  if (EndsWithIgnoringCase(path, ".pdf")) return TPictureFormat::Pdf;
  return {};
}

// Splits at the first x or X: "900x643" gives 900 by 643. "900x643x2" fails because "643x2" is not
// a whole number, and "x643" fails on its empty width.
std::optional<TPictureSize> ParsePictureSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return {};
  const std::optional<int> width = PictureSide(text.substr(0, x));
  const std::optional<int> height = PictureSide(text.substr(x + 1));
  if (!width || !height) return {};
  return TPictureSize{*width, *height};
}

namespace {

// The platform's start-up chatter (no runtime directory, no session bus) says nothing
// about the picture; only critical messages go through while a picture is drawn.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Debug, info and warning messages are dropped. Critical and fatal ones are formatted as Qt
  // would and written to stderr with a line end.
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace

// QGuiApplication keeps references to the argument count and vector, so both live here beside the
// application and outlive it. The vector is held in writable arrays and ends in a null entry.
struct THeadlessGui::TImpl {
  char Name[4] = "kvo";
  char PlatformOption[10] = "-platform";
  char Offscreen[10] = "offscreen";
  char* Arguments[4] = {Name, PlatformOption, Offscreen, nullptr};
  int ArgumentCount = 3;
  QtMessageHandler PreviousHandler = nullptr;
  std::unique_ptr<QGuiApplication> Application;
};

// When an application object already exists, Impl stays null and the destructor does nothing. The
// quiet handler goes in before the application is built, so the platform's start-up warnings are
// already muted. A non-empty QT_QPA_PLATFORM cuts the arguments to the program name alone, leaving
// the platform to the environment.
THeadlessGui::THeadlessGui() {
  if (QCoreApplication::instance() != nullptr) return;
  Impl = std::make_unique<TImpl>();
  Impl->PreviousHandler = qInstallMessageHandler(QuietMessages);
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    Impl->ArgumentCount = 1;
    Impl->Arguments[1] = nullptr;
  }
  Impl->Application = std::make_unique<QGuiApplication>(Impl->ArgumentCount, Impl->Arguments);
}

// The application is destroyed while the quiet handler still filters its shutdown messages; the
// earlier handler is restored afterwards.
THeadlessGui::~THeadlessGui() {
  if (!Impl) return;
  Impl->Application.reset();
  qInstallMessageHandler(Impl->PreviousHandler);
}

std::optional<std::string> ExportGraph(TProgramState& state, const std::string& path, TPictureFormat format,
                                       TPictureSize size, TMessages& messages) {
  // The bounds are checked again because a TPictureSize can be built directly with any numbers,
  // not only through ParsePictureSize.
  if (size.Width < 1 || size.Height < 1 || size.Width > MaxPictureSide || size.Height > MaxPictureSide)
    return "the picture size must lie between 1 and " + std::to_string(MaxPictureSide) + " pixels each way";
  // Without it the first text would end the program.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return "drawing the picture needs Qt's GUI application object";
  // decodeName turns the byte path into a QString with the local file-name encoding.
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly)) return "cannot write '" + path + "': " + file.errorString().toStdString();
  const QSize pixels(size.Width, size.Height);
  std::optional<std::string> failure;
  switch (format) {
    case TPictureFormat::Png: failure = WritePng(file, state, pixels, messages); break;
    case TPictureFormat::Svg: failure = WriteSvg(file, state, pixels, messages); break;
    case TPictureFormat::Pdf: failure = WritePdf(file, state, pixels, messages); break;
  }
  // cancelWriting discards the unfinished output, and the writer's reason comes back prefixed with
  // the path.
  if (failure) {
    file.cancelWriting();
    return "cannot write '" + path + "': " + *failure;
  }
  // Committing can still fail after a good drawing; Qt's error text is then reported.
  if (!file.commit()) return "cannot write '" + path + "': " + file.errorString().toStdString();
  return {};
}

}  // namespace kvo
