#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "LC_Generator.h"
#include "Main.h"
#include "ModalCatcher.h"

namespace {

// The part of a window's screenshot that shows widget.
QImage OutputArray(const QImage& shot, const QWidget& window, const QWidget& widget) {
  const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return shot.copy(area).convertToFormat(QImage::Format_RGB32);
}

QImage Picture(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

bool Save(const QImage& shot, const QString& name) {
  const QDir folder(QStringLiteral(SCREENSHOT_FOLDER));
  return folder.mkpath(".") && shot.save(folder.filePath(name));
}

}  // namespace

// The windows as a newcomer sees them after a first conversion of the sample
// pictures, saved for the AppStream metadata, which names them by the project's
// web home. Each shot must show the sample it loaded.
class ScreenshotsTest : public QObject {
  Q_OBJECT

 private slots:
  void maskcraftShowsTheSampleGlyphsMasks();
  void panelcastShowsTheSampleSunflower();
};

void ScreenshotsTest::maskcraftShowsTheSampleGlyphsMasks() {
  QCoreApplication::setApplicationName("Maskcraft");
  const QString glyph = QStringLiteral(SAMPLE_GLYPH);
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  {
    ModalCatcher catcher([&glyph](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(glyph);
      static_cast<QDialog*>(dialog)->accept();
    });
    form.findChild<QPushButton*>("Button1")->click();
  }
  QTRY_COMPARE(form.findChild<QPlainTextEdit*>("RichEdit1")->document()->blockCount(), 34);

  const QImage shot = form.grab().toImage();
  const QImage preview = OutputArray(shot, form, *form.findChild<QWidget*>("Image1"));
  const QImage picture = Picture(glyph);
  QCOMPARE(preview.copy(QRect(QPoint(0, 0), picture.size())), picture);
  QVERIFY(Save(shot, "maskcraft.png"));
}

void ScreenshotsTest::panelcastShowsTheSampleSunflower() {
  QCoreApplication::setApplicationName("panelcast");
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString sunflower = folder.filePath("sun_flower.bmp");
  QVERIFY(QFile::copy(QStringLiteral(SAMPLE_PICTURE), sunflower));
  LC_Generator window(folder.path());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(window.findChild<QPushButton*>("Load_BMP"), Qt::LeftButton);
  // The paths as an installed panelcast shows them, not the test's passing folder.
  const QDir usersFolder(QStringLiteral("/home/user/Documents/panelcast"));
  window.findChild<QLineEdit*>("BMP_File")->setText(usersFolder.filePath("sun_flower.bmp"));
  window.findChild<QLineEdit*>("BIN_File")->setText(usersFolder.filePath("sunflower.c"));

  const QImage shot = window.grab().toImage();
  QCOMPARE(OutputArray(shot, window, *window.findChild<QWidget*>("Picture1")), Picture(sunflower));
  QVERIFY(Save(shot, "panelcast.png"));
}

QTEST_MAIN(ScreenshotsTest)
#include "ScreenshotsTest.moc"
