#pragma once
// The graph as a picture file, drawn exactly as the window draws it: PNG, SVG or PDF.

#include "core/Messages.h"
#include "core/ProgramState.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kvo {

enum class TPictureFormat { Png, Svg, Pdf };

inline constexpr int DefaultPictureWidth = 900;
inline constexpr int DefaultPictureHeight = 643;
inline constexpr int MaxPictureSide = 20000;

// By the file name's extension, in any letter case: ".png", ".svg" or ".pdf".
std::optional<TPictureFormat> PictureFormatOf(std::string_view path);

// "WxH" (or "WXH"): two whole numbers 1..MaxPictureSide; none for anything else.
struct TPictureSize {
  int Width = DefaultPictureWidth;
  int Height = DefaultPictureHeight;
};
std::optional<TPictureSize> ParsePictureSize(std::string_view text);

// Text needs a Qt GUI application object. This one is created when none runs yet and
// lives as long as the keeper; it uses the offscreen platform unless QT_QPA_PLATFORM
// names another, so pictures are drawn the same with or without a display (and a
// display that is named but unreachable cannot stop them).
class THeadlessGui {
 public:
  THeadlessGui();
  ~THeadlessGui();
  THeadlessGui(const THeadlessGui&) = delete;
  THeadlessGui& operator=(const THeadlessGui&) = delete;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};

// The complete graph of width × height pixels (fonts at 96 pixels per inch on every
// format), drawn from `state` as it stands, into the file `path`. The file is written
// beside and renamed into place: on failure nothing is left behind and an existing file
// is unchanged. Messages of the drawing go to `messages`. Needs a GUI application object
// (THeadlessGui). Returns the reason of a failure; none on success.
std::optional<std::string> ExportGraph(TProgramState& state, const std::string& path, TPictureFormat format,
                                       TPictureSize size, TMessages& messages);

}  // namespace kvo
