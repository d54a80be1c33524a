#include "ui/fonts.h"

#include <QStringList>

namespace hx {

void RegisterFontSubstitutions() {
  const QString serif = QStringLiteral("Noto Serif CJK SC");
  const QString kai = QStringLiteral("AR PL UKai CN");
  // The CJK fallbacks keep a glyph such as 螣 from ending up as a box.
  QFont::insertSubstitutions(QStringLiteral("宋体"), {serif, QStringLiteral("Noto Sans CJK SC"), kai});
  for (const char* name : {"楷体_GB2312", "仿宋_GB2312", "隶书"})
    QFont::insertSubstitutions(QString::fromUtf8(name), {kai, serif});
}

QFont DesignFont(const QString& family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace hx
