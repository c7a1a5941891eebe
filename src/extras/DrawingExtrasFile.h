#pragma once
// A file holding the drawing extras alone: a comment line with its path, then the items.

#include "core/Messages.h"
#include "extras/DrawingExtras.h"

#include <string>

namespace kvo {

// Writes "Comment : File  = " + the full path, then every item. A failed save is
// reported, leaves any earlier file as it was and returns false.
bool SaveDrawingExtrasFile(const std::string& path, const TDrawingExtras& extras, TMessages& messages);

// Applies the file's non-empty lines in order, numbered by their place in the file,
// and stops after the first bad line (which is reported). Lines read before it stay
// applied. False only when the file cannot be read.
bool ReadDrawingExtrasFile(const std::string& path, TDrawingExtras& extras, TMessages& messages);

}  // namespace kvo
