#pragma once
// Icons drawn from SVG pictures at every size they are asked for, so that they stay
// sharp on high-density screens without the SVG icon plugin.

#include <QIcon>
#include <QString>

namespace kvo {

// A null icon when the picture cannot be read.
QIcon SvgIcon(const QString& path);

}  // namespace kvo
