#include "ui/web_page_window.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QMutexLocker>
#include <QPointer>
#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineView>

#include "shell/app_state.h"
#include "ui/twips.h"

namespace hx {

bool LocalOnlyInterceptor::IsLocal(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("file") || scheme == QLatin1String("data") || scheme == QLatin1String("blob") ||
         scheme == QLatin1String("about");
}

void LocalOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (IsLocal(info.requestUrl())) return;
  info.block(true);
  QMutexLocker lock(&mutex_);
  blocked_.append(info.requestUrl());
}

QList<QUrl> LocalOnlyInterceptor::blocked() const {
  QMutexLocker lock(&mutex_);
  return blocked_;
}

QWebEngineProfile* CreateLocalPageProfile(QObject* parent) {
  // No storage name: nothing is kept on disk between runs.
  auto* profile = new QWebEngineProfile(parent);
  profile->setUrlRequestInterceptor(new LocalOnlyInterceptor(profile));
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  QWebEngineSettings* s = profile->settings();
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  // The program's pages are GBK; so are most pages written for it.
  s->setDefaultTextEncoding(QStringLiteral("GBK"));
  return profile;
}

LocalOnlyInterceptor* InterceptorOf(QWebEngineProfile* profile) {
  return profile ? profile->findChild<LocalOnlyInterceptor*>() : nullptr;
}

WebPageWindow::WebPageWindow(AppState& state, int id, QWebEngineProfile* profile, const QString& file,
                             bool removeFileOnClose, QWidget* parent)
    : QWidget(parent), state_(state), id_(id), view_(new QWebEngineView(this)) {
  setObjectName(QStringLiteral("Fwangye"));
  setWindowTitle(QStringLiteral("使用说明"));
  view_->setObjectName(QStringLiteral("WebBrowser1"));
  view_->setPage(new QWebEnginePage(profile, view_));
  view_->move(TwipsToPixelsX(this, 45), TwipsToPixelsY(this, 45));
  connect(view_, &QWebEngineView::loadFinished, this, &WebPageWindow::OnLoadFinished);
  if (removeFileOnClose) ownedFile_ = file;
  Refresh();
  if (!file.isEmpty()) view_->load(QUrl::fromLocalFile(file));
}

WebPageWindow::~WebPageWindow() {
  // The page goes before its file.
  closing_ = true;
  delete view_;
  if (!ownedFile_.isEmpty()) QFile::remove(ownedFile_);
}

void WebPageWindow::Refresh() {
  const ChildWindow* w = state_.windows().Find(id_);
  if (!w) return;
  const QString caption = QString::fromStdString(w->caption);
  setWindowTitle(caption);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(caption);
}

void WebPageWindow::OnLoadFinished(bool ok) {
  if (!ok) {
    // No document in the view: the caption stays.
    emit pageLoaded(false);
    return;
  }
  // The document's own title: the view's title() falls back to the address
  // when the page has none, where the caption must become empty.
  // A window closed before the answer comes is left alone.
  QPointer<WebPageWindow> self(this);
  view_->page()->runJavaScript(QStringLiteral("document.title"), QWebEngineScript::ApplicationWorld,
                               [self](const QVariant& v) {
                                 if (!self || self->closing_) return;
                                 if (v.typeId() == QMetaType::QString)
                                   self->state_.WebPageLoaded(self->id_, v.toString().toStdString());
                                 emit self->pageLoaded(true);
                               });
}

void WebPageWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The view keeps a 100-twip margin; a window too small keeps it as it was.
  const int w = width() - TwipsToPixelsX(this, 100), h = height() - TwipsToPixelsY(this, 100);
  if (w > 0 && h > 0) view_->resize(w, h);
}

}  // namespace hx
