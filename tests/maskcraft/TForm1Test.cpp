#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ExceptionReport.h"
#include "Main.h"
#include "ModalCatcher.h"
#include "RowMaskEncoder.h"
#include "TestBmp.h"

namespace {

constexpr COLORREF kBlack = 0x00000000;
const QString kAllSet = "0xFFFFFFFF, //11111111111111111111111111111111";

// A diagonal from the top-left corner: every row has its own single bit.
COLORREF Diagonal(int x, int y) { return x == y ? kBlack : kWhite; }
// The diagonal the other way, so two pictures give different text.
COLORREF AntiDiagonal(int x, int y) { return x + y == 31 ? kBlack : kWhite; }

QString Expected(COLORREF (*pixel)(int, int)) {
  QStringList lines{"{"};
  for (int y = 0; y < 32; ++y) {
    std::uint32_t mask = 0;
    for (int x = 0; x < 32; ++x) {
      if (pixel(x, y) != kWhite) mask |= std::uint32_t{1} << (31 - x);
    }
    lines << QString::fromStdString(RowLine(mask));
  }
  lines << "}";
  return lines.join('\n');
}

}  // namespace

class TForm1Test : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

  QString WritePicture(const QString& name, int width, int height, COLORREF (*pixel)(int, int)) {
    WriteBmp24(QFile::encodeName(PathOf(name)).toStdString(), width, height, pixel);
    return PathOf(name);
  }

  void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(PathOf(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Clicks the button and answers the file dialog with what chooseIn types into it
  // (nothing typed: the dialog is cancelled); a message box that follows is recorded.
  SeenMessage Click(TForm1& form, const std::function<bool(QFileDialog*)>& chooseIn) {
    SeenMessage seen;
    ModalCatcher catcher([&](QWidget* modal) {
      if (RecordAndClose(modal, seen)) return;
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      // QFileDialog hides accept(); through its base it still does the file checks.
      QDialog* asDialog = dialog;
      if (chooseIn(dialog)) {
        asDialog->accept();
      } else {
        asDialog->reject();
      }
    });
    form.Button1->click();
    return seen;
  }

  SeenMessage ClickChoosing(TForm1& form, const QString& typed) {
    return Click(form, [typed](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      return true;
    });
  }

  static QImage Preview(const TForm1& form) { return form.Image1->grab().toImage(); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QCoreApplication::setApplicationName("Maskcraft");
  }

  void startState() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QString("Form1"));
    QCOMPARE(form.Button1->text(), QString("Открыть битмап"));
    QCOMPARE(form.Button1->geometry(), QRect(88, 40, 129, 25));
    QCOMPARE(form.Panel1->geometry(), QRect(8, 8, 64, 64));
    QCOMPARE(form.Image1->geometry(), QRect(1, 1, 62, 62));
    QCOMPARE(form.RichEdit1->geometry(), QRect(8, 80, 313, 441));
    QVERIFY(form.RichEdit1->toPlainText().isEmpty());
    QVERIFY(form.Image1->pixmap().isNull());
    QCOMPARE(form.SelBitmapsDialog->nameFilters(), QStringList{"Bitmaps (*.bmp)"});
    QCOMPARE(form.SelBitmapsDialog->defaultSuffix(), QString("bmp"));
  }

  void convertsTheChosenPictureAndOffersItAgain() {
    TForm1 form;
    const QString first = WritePicture("diagonal.bmp", 80, 70, Diagonal);
    QString startFolder;
    Click(form, [&](QFileDialog* dialog) {
      startFolder = dialog->directory().absolutePath();
      dialog->selectFile(first);
      return true;
    });
    QTRY_COMPARE(form.RichEdit1->toPlainText(), Expected(Diagonal));
    QCOMPARE(startFolder, QDir(QCoreApplication::applicationDirPath()).absolutePath());

    // Larger than the preview: only its top-left 62 x 62 shows.
    const QImage preview = Preview(form);
    QCOMPARE(preview.size(), QSize(62, 62));
    QCOMPARE(preview.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(preview.pixel(61, 61), qRgb(0, 0, 0));
    QCOMPARE(preview.pixel(61, 0), qRgb(255, 255, 255));

    // The next click offers the last file again; choosing another replaces the text.
    const QString second = WritePicture("anti.bmp", 32, 32, AntiDiagonal);
    QString offered;
    Click(form, [&](QFileDialog* dialog) {
      offered = dialog->selectedFiles().value(0);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(second);
      return true;
    });
    QCOMPARE(QFileInfo(offered), QFileInfo(first));
    QTRY_COMPARE(form.RichEdit1->toPlainText(), Expected(AntiDiagonal));
  }

  void loadsOnlyTheFirstOfSeveralFiles() {
    TForm1 form;
    WritePicture("one.bmp", 32, 32, Diagonal);
    WritePicture("two.bmp", 32, 32, AntiDiagonal);
    Click(form, [&](QFileDialog* dialog) {
      dialog->setDirectory(dir_.path());
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("\"one.bmp\" \"two.bmp\"");
      return true;
    });
    QTRY_COMPARE(form.RichEdit1->toPlainText(), Expected(Diagonal));
  }

  void cancelAndFailuresChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");  // {} stands for the full file name
    QTest::newRow("cancelled") << QString() << QByteArray() << QString();
    QTest::newRow("missing") << "missing.bmp" << QByteArray() << "Cannot open file {}.";
    QTest::newRow("truncated") << "short.bmp" << QByteArray("BM\x10\x00\x00", 5)
                               << "Stream read error.";
    QTest::newRow("not a bmp") << "text.bmp" << QByteArray("just some text, no picture here")
                               << "Bitmap image is not valid.";
    QTest::newRow("png named bmp") << "png.bmp" << QByteArray("\x89PNG\r\n\x1a\n0000000000000000")
                                   << "Bitmap image is not valid.";
  }

  void cancelAndFailuresChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    if (!content.isEmpty()) WriteBytes(name, content);

    TForm1 form;
    ClickChoosing(form, WritePicture("before.bmp", 32, 32, Diagonal));
    QTRY_COMPARE(form.RichEdit1->toPlainText(), Expected(Diagonal));
    form.RichEdit1->appendPlainText("typed by the user");
    const QString textBefore = form.RichEdit1->toPlainText();
    const QImage previewBefore = Preview(form);

    const SeenMessage seen =
        name.isEmpty() ? Click(form, [](QFileDialog*) { return false; })
                       : ClickChoosing(form, PathOf(name));
    if (message.isEmpty()) {
      QCOMPARE(seen.count, 0);
    } else {
      QCOMPARE(seen.count, 1);
      QCOMPARE(seen.text, QString(message).replace("{}", QDir::toNativeSeparators(PathOf(name))));
      QCOMPARE(seen.title, QString("Maskcraft"));
      QCOMPARE(seen.icon, QMessageBox::Critical);
    }
    QCOMPARE(form.RichEdit1->toPlainText(), textBefore);
    QCOMPARE(Preview(form), previewBefore);
    QVERIFY(form.Button1->isEnabled());
  }

  void emptyFileIsAPictureWithoutPixels() {
    WriteBytes("empty.bmp", QByteArray());
    TForm1 form;
    ClickChoosing(form, WritePicture("shown.bmp", 32, 32, Diagonal));
    QTRY_VERIFY(!form.Image1->pixmap().isNull());

    const SeenMessage seen = ClickChoosing(form, PathOf("empty.bmp"));
    QCOMPARE(seen.count, 0);
    QStringList lines{"{"};
    for (int row = 0; row < 32; ++row) lines << kAllSet;
    lines << "}";
    QTRY_COMPARE(form.RichEdit1->toPlainText(), lines.join('\n'));
    QVERIFY(form.Image1->pixmap().isNull());
  }

  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/opt/tools/maskcraft" << "maskcraft";
    QTest::newRow("upper case") << "C:/Tools/MASKCRAFT.EXE" << "Maskcraft";
    QTest::newRow("two dots") << "/x/Mask.Craft.exe" << "Mask.craft";
  }

  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  void reportAddsAFullStopOnlyAfterCharactersAboveIt_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");
    QTest::newRow("letter") << "Stream read error" << "Stream read error.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("bracket") << "Failed (disk)" << "Failed (disk)";
    QTest::newRow("slash") << "Cannot open file /data/" << "Cannot open file /data/.";
    QTest::newRow("empty") << "" << "";
  }

  void reportAddsAFullStopOnlyAfterCharactersAboveIt() {
    QFETCH(QString, message);
    QFETCH(QString, report);
    QCOMPARE(ExceptionReportText(message), report);
  }
};

QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
