#include "app/GraphExport.h"

#include "core/PaintGraph.h"
#include "platform/QtCanvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <charconv>
#include <cstdio>

namespace kvo {

namespace {

// Screen resolution for every format, so text has the same size against the lines.
constexpr int PixelsPerInch = 96;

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

std::optional<int> PictureSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-') return {};
  if (value < 1 || value > MaxPictureSide) return {};
  return value;
}

// Draws the graph on a device that a painter has begun on, clipped to the picture.
void Paint(QPainter& painter, TProgramState& state, TPictureSize size, TMessages& messages) {
  TQtCanvas canvas(painter);
  canvas.SetClipRect(TRect{0, 0, size.Width, size.Height});
  PaintGraph(canvas, size.Width, size.Height, state, messages);
  canvas.ClearClipRect();
}

std::optional<std::string> WritePng(QIODevice& file, TProgramState& state, TPictureSize size, TMessages& messages) {
  QImage image(size.Width, size.Height, QImage::Format_RGB32);
  if (image.isNull()) return "there is not enough memory for a picture of that size";
  image.fill(Qt::white);
  QPainter painter(&image);
  Paint(painter, state, size, messages);
  painter.end();
  if (!image.save(&file, "PNG")) return "the PNG picture could not be written";
  return {};
}

std::optional<std::string> WriteSvg(QIODevice& file, TProgramState& state, TPictureSize size, TMessages& messages) {
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(size.Width, size.Height));
  generator.setViewBox(QRect(0, 0, size.Width, size.Height));
  generator.setResolution(PixelsPerInch);
  generator.setTitle(QStringLiteral("KVO graph"));
  QPainter painter;
  if (!painter.begin(&generator)) return "the SVG picture could not be started";
  Paint(painter, state, size, messages);
  painter.end();
  return {};
}

std::optional<std::string> WritePdf(QIODevice& file, TProgramState& state, TPictureSize size, TMessages& messages) {
  QPdfWriter writer(&file);
  writer.setResolution(PixelsPerInch);
  // One page exactly the picture's size: pixels at 96 per inch, in points.
  const QSizeF points(size.Width * 72.0 / PixelsPerInch, size.Height * 72.0 / PixelsPerInch);
  writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QStringLiteral("KVO graph"));
  writer.setCreator(QStringLiteral("KVO"));
  QPainter painter;
  if (!painter.begin(&writer)) return "the PDF picture could not be started";
  Paint(painter, state, size, messages);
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
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace

struct THeadlessGui::TImpl {
  char Name[4] = "kvo";
  char PlatformOption[10] = "-platform";
  char Offscreen[10] = "offscreen";
  char* Arguments[4] = {Name, PlatformOption, Offscreen, nullptr};
  int ArgumentCount = 3;
  QtMessageHandler PreviousHandler = nullptr;
  std::unique_ptr<QGuiApplication> Application;
};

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

THeadlessGui::~THeadlessGui() {
  if (!Impl) return;
  Impl->Application.reset();
  qInstallMessageHandler(Impl->PreviousHandler);
}

std::optional<std::string> ExportGraph(TProgramState& state, const std::string& path, TPictureFormat format,
                                       TPictureSize size, TMessages& messages) {
  if (size.Width < 1 || size.Height < 1 || size.Width > MaxPictureSide || size.Height > MaxPictureSide)
    return "the picture size must lie between 1 and " + std::to_string(MaxPictureSide) + " pixels each way";
  // Without it the first text would end the program.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return "drawing the picture needs Qt's GUI application object";
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly)) return "cannot write '" + path + "': " + file.errorString().toStdString();
  std::optional<std::string> failure;
  switch (format) {
    case TPictureFormat::Png: failure = WritePng(file, state, size, messages); break;
    case TPictureFormat::Svg: failure = WriteSvg(file, state, size, messages); break;
    case TPictureFormat::Pdf: failure = WritePdf(file, state, size, messages); break;
  }
  if (failure) {
    file.cancelWriting();
    return "cannot write '" + path + "': " + *failure;
  }
  if (!file.commit()) return "cannot write '" + path + "': " + file.errorString().toStdString();
  return {};
}

}  // namespace kvo
