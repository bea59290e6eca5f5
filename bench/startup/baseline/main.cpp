// An empty web view in a window shaped like the application's main window: frameless,
// 1280 x 800, the same background, a named profile with storage on disk like the
// application's, shown at once as the application shows its window. What the application
// costs on top of this is what the startup benchmark reports.
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QMainWindow>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdlib>

int main(int argc, char** argv) {
  // The engine refuses to run as root with its sandbox, as in the application.
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);

  QWebEngineProfile profile(QStringLiteral("default"));
  const QColor background(0x26, 0x26, 0x26);
  {
    QMainWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto* page = new QWebEnginePage(&profile, &window);
    page->setBackgroundColor(background);
    auto* view = new QWebEngineView(&window);
    view->setPage(page);
    view->setHtml(QStringLiteral("<!doctype html><html><head><title>empty</title></head>"
                                 "<body style=\"background: #1a1a1a\"></body></html>"));
    window.setCentralWidget(view);
    window.resize(1280, 800);
    window.show();
    const int code = app.exec();
    delete view;  // the page goes before the profile, as the engine requires
    delete page;
    return code;
  }
}
