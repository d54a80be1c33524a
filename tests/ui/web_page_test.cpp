// Web-page windows: the four web documents and pages the user opens, in a
// real web view (offscreen or under Xvfb). Nothing may leave the computer: a
// local server stands in for the network and must never be reached.
#include "ui/web_page_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "file_commands_fixture.h"

namespace hx {
namespace {

using test::Utf8;
using test::WaitUntil;

class WebPages : public test::FileCommandsFixture {
 protected:
  static void SetUpTestSuite() {
    // Chromium's sandbox does not run as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  WebPages() { state.messageSink = [this](const std::string& text) { messages.log.push_back(text); }; }

  WebPageWindow* Page(int id) const {
    QMdiSubWindow* sub = window->subWindow(id);
    return sub ? qobject_cast<WebPageWindow*>(sub->widget()) : nullptr;
  }
  // Waits for the window's page to load and its caption to follow.
  bool Loaded(int id) {
    WebPageWindow* page = Page(id);
    if (!page) return false;
    bool done = false;
    const QMetaObject::Connection c =
        QObject::connect(page, &WebPageWindow::pageLoaded, page, [&done] { done = true; });
    const bool ok = WaitUntil([&] { return done; });
    QObject::disconnect(c);
    return ok;
  }
  QString PlainText(int id) {
    QString text;
    bool done = false;
    Page(id)->view()->page()->toPlainText([&](const QString& t) {
      text = t;
      done = true;
    });
    WaitUntil([&] { return done; });
    return text;
  }
  std::string Caption(int id) const { return state.windows().Find(id)->caption; }
};

TEST_F(WebPages, DocumentsOpenOnceAndTakeTheirTitles) {
  // Nothing of the web engine exists before the first page.
  EXPECT_EQ(commands->webProfile(), nullptr);
  for (QWidget* w : QApplication::allWidgets()) EXPECT_EQ(qobject_cast<QWebEngineView*>(w), nullptr);

  struct Case {
    const char* item;
    const char* file;
    const char* title;
  } cases[] = {
      {"使用说明", "使用说明.god", "使用说明"},
      {"升级说明", "readme.god", "升级说明"},
      {"符咒心得", "符咒心得.god", "符咒心得"},
      {"祝由须知", "祝由须知.god", "祝由须知"},  // its own shift
  };
  for (const Case& c : cases)
    StoreDocument(c.file, std::string("<html><head><title>") + c.title + "</title></head><body>正文：" + c.title +
                              "</body></html>");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Trigger(c.item);
    const int id = state.windows().FindByCaption(c.title);
    ASSERT_NE(id, 0);
    // The cleaner may take the temporary page before the view has read it.
    const QString temp = commands->tempPagePath();
    EXPECT_TRUE(QFile::exists(temp));
    EXPECT_EQ(QFileInfo(QFileInfo(temp).path()).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                  QFile::ExeUser);
    QFile::remove(temp);
    ASSERT_TRUE(Loaded(id));
    EXPECT_EQ(Caption(id), c.title);
    EXPECT_EQ(window->subWindow(id)->windowTitle(), Utf8(c.title));
    EXPECT_EQ(PlainText(id), QStringLiteral("正文：") + Utf8(c.title));  // GBK without a charset
    EXPECT_EQ(state.ActiveDocumentKind, "使用说明");

    Trigger(c.item);
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), window->subWindow(id));
  }
  EXPECT_EQ(CountOf(WindowKind::kWebPage), 4);
  EXPECT_NE(commands->webProfile(), nullptr);
  EXPECT_TRUE(messages.log.empty());

  // A window's own copy of its page goes with it.
  const int first = state.windows().FindByCaption("使用说明");
  const QString url = Page(first)->view()->url().toLocalFile();
  EXPECT_TRUE(QFile::exists(url));
  window->subWindow(first)->close();
  WaitUntil([&] { return !QFile::exists(url); }, 5000);
  EXPECT_FALSE(QFile::exists(url));
}

TEST_F(WebPages, TitlesDecideWhatIsFoundAgain) {
  StoreDocument("符咒心得.god", "<title>别的标题</title>心得");
  Trigger("符咒心得");
  const int id = state.windows().Windows().back().id;
  ASSERT_TRUE(Loaded(id));
  EXPECT_EQ(Caption(id), "别的标题");
  Trigger("符咒心得");  // no longer found by its caption
  EXPECT_EQ(CountOf(WindowKind::kWebPage), 2);

  // A missing document says so and opens nothing.
  Trigger("升级说明");
  EXPECT_EQ(messages.log, std::vector<std::string>{"文件未找到"});
  EXPECT_EQ(CountOf(WindowKind::kWebPage), 2);
}

TEST_F(WebPages, UserPagesLoadWithoutAnyNetworkRequest) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  int connections = 0;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    ++connections;
    while (QTcpSocket* s = server.nextPendingConnection()) s->close();
  });
  const QString remote = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
  QString html = QStringLiteral(
      "<html><head><title>远程</title>"
      "<link rel=\"preconnect\" href=\"REMOTE\"><link rel=\"stylesheet\" href=\"REMOTE/s.css\">"
      "<script src=\"REMOTE/a.js\"></script></head><body>本地"
      "<img src=\"REMOTE/x.png\"><iframe src=\"REMOTE/f.htm\"></iframe>"
      "<script>fetch('REMOTE/fetch').catch(function(){});"
      "try { new WebSocket('ws://127.0.0.1:PORT/ws'); } catch (e) {}"
      "setTimeout(function(){ location.href = 'REMOTE/away.htm'; }, 100);</script>"
      "</body></html>");
  html.replace(QStringLiteral("REMOTE"), remote).replace(QStringLiteral("PORT"), QString::number(server.serverPort()));
  const QString path = WriteGbk(QStringLiteral("remote.htm"), html.toStdString());

  openAnswers << path;
  Trigger("打开网页");
  EXPECT_EQ(filters.last(), QStringLiteral("网页文件(*.htm)"));
  const int id = FindWebPageWindow(state, path.toStdString());
  ASSERT_NE(id, 0);
  EXPECT_EQ(state.windows().Find(id)->tag, path.toStdString());
  ASSERT_TRUE(Loaded(id));
  EXPECT_EQ(Caption(id), "远程");
  // The page's own move to the remote address fails; the caption stays.
  ASSERT_TRUE(Loaded(id));
  EXPECT_EQ(Caption(id), "远程");

  // Asked for a remote address outright, the view is stopped by the profile.
  const QUrl direct(remote + QStringLiteral("/direct"));
  Page(id)->view()->load(direct);
  ASSERT_TRUE(Loaded(id));
  LocalOnlyInterceptor* interceptor = InterceptorOf(commands->webProfile());
  ASSERT_NE(interceptor, nullptr);
  EXPECT_TRUE(interceptor->blocked().contains(direct));
  for (const QUrl& u : interceptor->blocked()) EXPECT_FALSE(LocalOnlyInterceptor::IsLocal(u)) << u.toString().toStdString();
  WaitUntil([] { return false; }, 500);
  EXPECT_EQ(connections, 0);

  // The same page again: a message, and its window comes forward. The
  // dialog starts at the page chosen last.
  openAnswers << path;
  Trigger("打开网页");
  EXPECT_EQ(starts.last(), path);
  EXPECT_EQ(informed, QStringList{QStringLiteral("衡玄盘鉴|此网页以被本程序打开！")});
  EXPECT_EQ(CountOf(WindowKind::kWebPage), 1);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), window->subWindow(id));
}

TEST_F(WebPages, UntitledPageGivesAnEmptyCaption) {
  const QString path = WriteGbk(QStringLiteral("bare.htm"), "<p>无题</p>");
  openAnswers << path;
  Trigger("打开网页");
  const int id = FindWebPageWindow(state, path.toStdString());
  ASSERT_TRUE(Loaded(id));
  EXPECT_EQ(Caption(id), "");

  // A page that is gone leaves the caption as it was.
  QFile::remove(path);
  state.SetWindowCaption(id, "旧标题");
  Page(id)->view()->reload();
  ASSERT_TRUE(Loaded(id));
  EXPECT_EQ(Caption(id), "旧标题");
}

}  // namespace
}  // namespace hx
