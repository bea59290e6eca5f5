#include "shell/dev_tools.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

namespace vorn::shell {

DevTools::DevTools(QWidget& window, QWebEnginePage& page) : QObject(&window), page_(page) {
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)}) {
    auto* shortcut = new QShortcut(keys, &window);
    connect(shortcut, &QShortcut::activated, this, &DevTools::toggle);
  }
}

DevTools::~DevTools() {
  // The inspector's page goes before the inspected one lets go of it.
  if (view_) page_.setDevToolsPage(nullptr);
}

void DevTools::toggle() {
  if (view_ && view_->isVisible()) {
    view_->hide();
    return;
  }
  if (!view_) {
    view_ = std::make_unique<QWebEngineView>();
    // The inspector's page lives in the inspected page's profile, as the engine expects.
    view_->setPage(new QWebEnginePage(page_.profile(), view_.get()));
    view_->setWindowTitle(page_.title().isEmpty() ? QStringLiteral("DevTools") : page_.title() + QStringLiteral(" — DevTools"));
    view_->resize(1000, 700);
    page_.setDevToolsPage(view_->page());
  }
  view_->show();
  view_->raise();
  view_->activateWindow();
}

}  // namespace vorn::shell
