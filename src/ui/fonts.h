// The program names its fonts as the windows were designed ("宋体", "隶书",
// ...). Those families are mapped once at start to fonts installed here.
#pragma once

#include <QFont>
#include <QString>

namespace hx {

// 宋体 → Noto Serif CJK SC; 楷体_GB2312, 仿宋_GB2312 and 隶书 → AR PL UKai CN.
void RegisterFontSubstitutions();

// A font of a designed family at a point size (fractions kept: 21.75).
QFont DesignFont(const QString& family, double points, bool bold = false);

}  // namespace hx
