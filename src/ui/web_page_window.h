// The web-page window Fwangye: an embedded view of one local page, captioned
// with the page's title once it has loaded. The web engine is slow to start,
// so nothing of it exists before the first page is opened; every page then
// shares one private profile that loads local files only.
#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <QWidget>

#include "ui/model_view.h"

class QWebEngineProfile;
class QWebEngineView;

namespace hx {

class AppState;

// Refuses every request that would leave the computer: only file:, data:,
// blob: and about: addresses are let through. The program has no network use.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
  // Every address refused so far.
  QList<QUrl> blocked() const;
  static bool IsLocal(const QUrl& url);

 private:
  mutable QMutex mutex_;
  QList<QUrl> blocked_;
};

// An off-the-record profile for local pages: the interceptor above, remote
// content refused to local pages, no DNS prefetch, and GBK for pages that do
// not name their encoding.
QWebEngineProfile* CreateLocalPageProfile(QObject* parent);
LocalOnlyInterceptor* InterceptorOf(QWebEngineProfile* profile);

class WebPageWindow : public QWidget, public ModelView {
  Q_OBJECT
 public:
  // `file` is loaded at once (nothing for an empty name). With
  // `removeFileOnClose` the window owns that file and deletes it when it goes.
  WebPageWindow(AppState& state, int id, QWebEngineProfile* profile, const QString& file,
                bool removeFileOnClose = false, QWidget* parent = nullptr);
  ~WebPageWindow() override;

  int id() const { return id_; }
  QWebEngineView* view() const { return view_; }
  void Refresh() override;

 signals:
  // The view has finished loading (after the caption has taken the title).
  void pageLoaded(bool ok);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void OnLoadFinished(bool ok);

  AppState& state_;
  int id_;
  QWebEngineView* view_;
  QString ownedFile_;
  bool closing_ = false;
};

}  // namespace hx
