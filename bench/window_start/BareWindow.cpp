// The yardstick of the start-up benchmark: the least a Qt Widgets program shows, one
// window with one button, built with the same Qt and flags as the tools.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QPushButton(QStringLiteral("Button"), &window));
  window.show();
  return application.exec();
}
