// An empty web view in a window shaped like the application's main window: frameless,
// 1280 x 800, dark background, shown at once. What the application costs on top of this
// is what the startup benchmark reports.
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QMainWindow>
#include <QWebEngineView>
#include <cstdlib>

int main(int argc, char** argv) {
  // The engine refuses to run as root with its sandbox, as in the application.
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);

  QMainWindow window;
  window.setWindowFlag(Qt::FramelessWindowHint);
  auto* view = new QWebEngineView(&window);
  view->page()->setBackgroundColor(QColor(0x26, 0x26, 0x26));
  view->setHtml(QStringLiteral("<!doctype html><html><head><title>empty</title></head><body></body></html>"));
  window.setCentralWidget(view);
  window.resize(1280, 800);
  window.show();
  return app.exec();
}
