#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cstdio>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "BmpBuilder.h"
#include "ExceptionReport.h"
#include "FakePicture.h"
#include "FullStopCases.h"
#include "Main.h"
#include "MaskText.h"
#include "ModalCatcher.h"
#include "NamedColors.h"
#include "NoSettings.h"
#include "QtSettingsKey.h"
#include "decode/DecodedPicture.h"
#include "qtbridge/FilePath.h"

namespace {

// Where Qt keeps its user settings during this test: a folder of its own, set up
// before the application starts (see main below).
QString gSettingsFolder;

const QString kAllSet = "0xFFFFFFFF, //11111111111111111111111111111111";

// A diagonal from the top-left corner: every row has its own single bit.
COLORREF Diagonal(int x, int y) { return x == y ? kBlack : kWhite; }
// The diagonal the other way, so two pictures give different text.
COLORREF AntiDiagonal(int x, int y) { return x + y == 31 ? kBlack : kWhite; }

// The text box's expected text: the picture's row masks, the last line without its end.
QString Expected(COLORREF (*pixel)(int, int)) {
  const std::string masks = MaskText(FakePicture(32, 32, pixel));
  return QString::fromStdString(masks.substr(0, masks.size() - 1));
}

struct Controls {
  QFileDialog* dialog = nullptr;
  QPushButton* button = nullptr;
  QLabel* image = nullptr;
  QPlainTextEdit* text = nullptr;
};

Controls FindControls(const QWidget& form) {
  return {form.findChild<QFileDialog*>("SelBitmapsDialog"), form.findChild<QPushButton*>("Button1"),
          form.findChild<QLabel*>("Image1"), form.findChild<QPlainTextEdit*>("RichEdit1")};
}

// A window whose preview cannot be made, as when there is no memory left for it.
class FormWithoutPreviewMemory : public TForm1 {
 public:
  bool previewFails = false;

 protected:
  QImage MakePreview(const DecodedPicture& working) const override {
    return previewFails ? QImage() : TForm1::MakePreview(working);
  }
};

}  // namespace

class TForm1Test : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  bool qtSettingsKeyAtStart_ = false;  // Qt's registry key was there before any dialog ran
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

  QString WritePicture(const QString& name, int width, int height, COLORREF (*pixel)(int, int)) {
    WriteBmp24(ToFilePath(PathOf(name)), width, height, pixel);
    return PathOf(name);
  }

  static void WriteSettingsFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(PathOf(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Types into the dialog's file name box as a user does, after clicking into it. The
  // focus matters: without it, the dialog adds what the text names to the files still
  // selected from before, and the first of those would be taken.
  static void TypeFileName(QFileDialog* dialog, const QString& text) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    dialog->activateWindow();
    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    edit->setText(text);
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
      // A dialog that kept itself open would leave the click waiting for ever.
      if (dialog->isVisible()) {
        asDialog->reject();
        QFAIL("the file dialog did not take the choice");
      }
    });
    FindControls(form).button->click();
    return seen;
  }

  SeenMessage ClickChoosing(TForm1& form, const QString& typed) {
    return Click(form, [typed](QFileDialog* dialog) {
      TypeFileName(dialog, typed);
      return true;
    });
  }

  static QImage Preview(const TForm1& form) { return FindControls(form).image->grab().toImage(); }
  static QString Text(const TForm1& form) { return FindControls(form).text->toPlainText(); }

 private slots:
  void initTestCase() {
    qtSettingsKeyAtStart_ = QtSettingsKeyExists();
    QVERIFY(dir_.isValid());
    QCoreApplication::setApplicationName("Maskcraft");
  }

  void startState() {
    TForm1 form;
    const Controls controls = FindControls(form);
    QVERIFY(controls.dialog && controls.button && controls.image && controls.text);
    QCOMPARE(form.windowTitle(), QString("Form1"));
    QCOMPARE(controls.button->text(), QString("Открыть битмап"));
    QCOMPARE(controls.button->geometry(), QRect(88, 40, 129, 25));
    QCOMPARE(form.findChild<QWidget*>("Panel1")->geometry(), QRect(8, 8, 64, 64));
    QCOMPARE(controls.image->geometry(), QRect(1, 1, 62, 62));
    QCOMPARE(controls.text->geometry(), QRect(8, 80, 313, 441));
    QVERIFY(controls.text->toPlainText().isEmpty());
    QVERIFY(controls.image->pixmap().isNull());
    QCOMPARE(controls.dialog->nameFilters(), QStringList{"Bitmaps (*.bmp)"});
    QCOMPARE(controls.dialog->defaultSuffix(), QString("bmp"));
  }

  // The program makes its window so: the dialog, dear to make, waits for the click,
  // then is the same dialog and does the same.
  void theProgramsWindowMakesItsDialogOnTheFirstClick() {
    TForm1 form(nullptr, TForm1::OpenDialog::kMadeOnFirstClick);
    QVERIFY(FindControls(form).dialog == nullptr);
    ClickChoosing(form, WritePicture("first-click.bmp", 32, 32, Diagonal));
    QTRY_COMPARE(Text(form), Expected(Diagonal));
    const Controls controls = FindControls(form);
    QVERIFY(controls.dialog);
    QCOMPARE(controls.dialog->nameFilters(), QStringList{"Bitmaps (*.bmp)"});
    QCOMPARE(controls.dialog->defaultSuffix(), QString("bmp"));
    QCOMPARE(controls.dialog->fileMode(), QFileDialog::AnyFile);
  }

  // A dropped picture is loaded as a chosen one, errors reported alike; of several
  // the first; what is no local file is refused without a word.
  void aDroppedPictureIsLoadedAsIfChosen() {
    TForm1 form;
    const auto drop = [&form](const QList<QUrl>& urls) {
      QMimeData data;
      data.setUrls(urls);
      QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
      QCoreApplication::sendEvent(&form, &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&form, &dropped);
      return true;
    };
    SeenMessage seen;
    ModalCatcher catcher([&seen](QWidget* modal) { RecordAndClose(modal, seen); });

    QVERIFY(drop({QUrl::fromLocalFile(WritePicture("dropped.bmp", 32, 32, Diagonal)),
                  QUrl::fromLocalFile(WritePicture("second.bmp", 32, 32, AntiDiagonal))}));
    QCOMPARE(Text(form), Expected(Diagonal));
    QCOMPARE(seen.count, 0);

    WriteBytes("broken.bmp", "BM");
    QVERIFY(drop({QUrl::fromLocalFile(PathOf("broken.bmp"))}));
    QTRY_COMPARE(seen.count, 1);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(Text(form), Expected(Diagonal));

    QVERIFY(!drop({QUrl("https://example.org/glyph.bmp")}));
    QVERIFY(!drop({}));
    QCOMPARE(seen.count, 1);
    QCOMPARE(Text(form), Expected(Diagonal));
    // No control inside takes the drop for itself, so the window gets it wherever it lands.
    for (const char* name : {"Button1", "Panel1", "Image1", "RichEdit1"}) {
      QVERIFY2(!form.findChild<QWidget*>(name)->acceptDrops(), name);
    }
  }

  // The text box takes its fixed-pitch font before it shows text or a cursor: when it
  // takes the focus, and with the first converted text, whichever comes first.
  // (The system's fixed-pitch family at 7 points: where it is not installed, as under
  // Wine, Qt shows another, so the test asks for the family, not the pitch it got.)
  void theTextBoxTakesItsFixedPitchFontBeforeItShowsTextOrACursor() {
    const auto hasFixedFont = [](const TForm1& window) {
      const QFont font = FindControls(window).text->font();
      return font.family() == QFontDatabase::systemFont(QFontDatabase::FixedFont).family() &&
             font.pointSize() == 7;
    };
    TForm1 shown(nullptr, TForm1::OpenDialog::kMadeOnFirstClick);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(!hasFixedFont(shown));
    QTest::mouseClick(FindControls(shown).text->viewport(), Qt::LeftButton);
    QVERIFY(hasFixedFont(shown));

    TForm1 tabbed;
    tabbed.show();
    tabbed.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabbed));
    QPlainTextEdit* const box = FindControls(tabbed).text;
    for (int tabs = 0; tabs < 4 && !box->hasFocus(); ++tabs) {
      QVERIFY(!hasFixedFont(tabbed));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(box->hasFocus());
    QVERIFY(hasFixedFont(tabbed));

    TForm1 hidden;
    ClickChoosing(hidden, WritePicture("before-shown.bmp", 32, 32, Diagonal));
    QTRY_COMPARE(Text(hidden), Expected(Diagonal));
    QVERIFY(hasFixedFont(hidden));
  }

  // The window names the family that Qt found for the form's "MS Sans Serif" 8 pt,
  // and looks exactly as it does with the family the form describes.
  void looksAsWithTheFormsOwnFontFamily() {
    TForm1 form;
    QCOMPARE(form.font().pointSize(), 8);
    const QImage named = form.grab().toImage();
    QFont described = form.font();
    described.setFamily(QStringLiteral("MS Sans Serif"));
    form.setFont(described);
    QCOMPARE(form.grab().toImage(), named);
  }

  void appearsAtItsDesignedPosition() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.testAttribute(Qt::WA_Moved));
    QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(382, 217));
  }

  // Qt's file dialog would keep its history in the user's settings: a history
  // entry planted there must not show, and nothing may be written.
  void theDialogNeitherReadsNorWritesSettings() {
#ifdef Q_OS_WIN
    QSKIP("Qt's settings files live in the user's profile here; the registry test stands in");
#endif
    QDir settings(gSettingsFolder);
    const QString planted = dir_.filePath("planted");
    QVERIFY(QDir().mkpath(planted));
    const QByteArray before = "[FileDialog]\nhistory=" + QUrl::fromLocalFile(planted).toEncoded() +
                              "\nlastVisited=" + QUrl::fromLocalFile(planted).toEncoded() +
                              "\nqtVersion=" QT_VERSION_STR "\n";
    WriteSettingsFile(settings.filePath("QtProject.conf"), before);
    const QStringList filesBefore = settings.entryList(QDir::Files | QDir::Hidden);

    QStringList history;
    {
      TForm1 form;
      ClickChoosing(form, WritePicture("remembered.bmp", 32, 32, Diagonal));
      QTRY_COMPARE(Text(form), Expected(Diagonal));
      Click(form, [&history](QFileDialog* dialog) {
        history = dialog->history();
        return false;
      });
    }
    QVERIFY2(!history.contains(planted), qPrintable(history.join(", ")));
    QCOMPARE(settings.entryList(QDir::Files | QDir::Hidden), filesBefore);
    QFile file(settings.filePath("QtProject.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
  }

  // On Windows Qt's file dialog would keep its history in the registry, under Qt's
  // own key, which no dialog run may create.
  void theDialogWritesNothingIntoTheRegistry() {
#ifndef Q_OS_WIN
    QSKIP("only Windows has a registry");
#endif
    // Taken before any dialog of this test ran, so that an earlier case that wrote
    // there fails here rather than hides behind a skip.
    if (qtSettingsKeyAtStart_) {
      QSKIP("another Qt program has made Qt's key already: who wrote there cannot be told");
    }
    {
      TForm1 form;
      ClickChoosing(form, WritePicture("unregistered.bmp", 32, 32, Diagonal));
      QTRY_COMPARE(Text(form), Expected(Diagonal));
    }  // the dialog writes its state, if anywhere, as it goes
    QVERIFY(!QtSettingsKeyExists());
  }

  void noMemoryForThePreviewIsReportedAndChangesNothing() {
    FormWithoutPreviewMemory form;
    ClickChoosing(form, WritePicture("shown-before.bmp", 32, 32, Diagonal));
    QTRY_COMPARE(Text(form), Expected(Diagonal));
    const QImage previewBefore = Preview(form);

    form.previewFails = true;
    const SeenMessage seen =
        ClickChoosing(form, WritePicture("anti-too.bmp", 32, 32, AntiDiagonal));
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY2(seen.text.startsWith("Win32 Error.  Code: 8.\n"), qPrintable(seen.text));
    QCOMPARE(Text(form), Expected(Diagonal));
    QCOMPARE(Preview(form), previewBefore);
  }

  void convertsTheChosenPictureAndOffersItAgain() {
    TForm1 form;
    const QString first = WritePicture("diagonal.bmp", 80, 70, Diagonal);
    QString startFolder;
    Click(form, [&](QFileDialog* dialog) {
      startFolder = dialog->directory().absolutePath();
      TypeFileName(dialog, first);
      return true;
    });
    QTRY_COMPARE(Text(form), Expected(Diagonal));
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
      TypeFileName(dialog, second);
      return true;
    });
    QCOMPARE(QFileInfo(offered), QFileInfo(first));
    QTRY_COMPARE(Text(form), Expected(AntiDiagonal));
  }

  void loadsOnlyTheFirstOfSeveralFiles() {
    TForm1 form;
    WritePicture("one.bmp", 32, 32, Diagonal);
    WritePicture("two.bmp", 32, 32, AntiDiagonal);
    Click(form, [&](QFileDialog* dialog) {
      dialog->setDirectory(dir_.path());
      TypeFileName(dialog, "\"one.bmp\" \"two.bmp\"");
      return true;
    });
    QTRY_COMPARE(Text(form), Expected(Diagonal));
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
    QTest::newRow("pgm") << "grey.pgm" << QByteArray("P2 2 1 255 0 255\n")
                         << "Bitmap image is not valid.";
  }

  void cancelAndFailuresChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    if (!content.isEmpty()) WriteBytes(name, content);

    TForm1 form;
    ClickChoosing(form, WritePicture("before.bmp", 32, 32, Diagonal));
    QTRY_COMPARE(Text(form), Expected(Diagonal));
    FindControls(form).text->appendPlainText("typed by the user");
    const QString textBefore = Text(form);
    const QImage previewBefore = Preview(form);

    const SeenMessage seen = name.isEmpty() ? Click(form, [](QFileDialog*) { return false; })
                                            : ClickChoosing(form, PathOf(name));
    if (message.isEmpty()) {
      QCOMPARE(seen.count, 0);
    } else {
      QCOMPARE(seen.count, 1);
      QCOMPARE(seen.text, QString(message).replace("{}", QDir::toNativeSeparators(PathOf(name))));
      QCOMPARE(seen.title, QString("Maskcraft"));
      QCOMPARE(seen.icon, QMessageBox::Critical);
    }
    QCOMPARE(Text(form), textBefore);
    QCOMPARE(Preview(form), previewBefore);
    QVERIFY(FindControls(form).button->isEnabled());
  }

  // Opening a pipe that nobody writes would wait for a writer forever.
  void aNamedPipeIsRefusedAtOnce() {
#ifndef Q_OS_UNIX
    QSKIP("no named pipes in folders here");
#else
    const QString pipe = PathOf("pipe.bmp");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TForm1 form;
    const SeenMessage seen = ClickChoosing(form, pipe);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, "Cannot open file " + QDir::toNativeSeparators(pipe) + ".");
    QVERIFY(Text(form).isEmpty());
    ClickChoosing(form, WritePicture("after-pipe.bmp", 32, 32, Diagonal));
    QTRY_COMPARE(Text(form), Expected(Diagonal));
#endif
  }

  // Names outside any 8-bit code page, which Windows would lose on the way through one.
  void aFolderNamedInAnyScriptIsRead() {
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("Привет 🌻")));
    TForm1 form;
    ClickChoosing(form, WritePicture(QStringLiteral("Привет 🌻/глиф.bmp"), 32, 32, Diagonal));
    QTRY_COMPARE(Text(form), Expected(Diagonal));
    const QString missing = PathOf(QStringLiteral("Привет 🌻/нет.bmp"));
    const SeenMessage seen = ClickChoosing(form, missing);
    QCOMPARE(seen.text, "Cannot open file " + QDir::toNativeSeparators(missing) + ".");
    QCOMPARE(Text(form), Expected(Diagonal));
  }

  void emptyFileIsAPictureWithoutPixels() {
    WriteBytes("empty.bmp", QByteArray());
    TForm1 form;
    ClickChoosing(form, WritePicture("shown.bmp", 32, 32, Diagonal));
    QTRY_VERIFY(!FindControls(form).image->pixmap().isNull());

    const SeenMessage seen = ClickChoosing(form, PathOf("empty.bmp"));
    QCOMPARE(seen.count, 0);
    QStringList lines{"{"};
    for (int row = 0; row < 32; ++row) lines << kAllSet;
    lines << "}";
    QTRY_COMPARE(Text(form), lines.join('\n'));
    QVERIFY(FindControls(form).image->pixmap().isNull());
  }

  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/opt/tools/maskcraft"
                           << "maskcraft";
    QTest::newRow("upper case") << "C:/Tools/MASKCRAFT.EXE"
                                << "Maskcraft";
    QTest::newRow("two dots") << "/x/Mask.Craft.exe"
                              << "Mask.craft";
  }

  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  void reportAddsAFullStopOnlyAfterCharactersAboveIt_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");
    for (const FullStopCase& c : kFullStopCases) {
      QTest::newRow(c.name) << QString::fromStdString(c.message)
                            << QString::fromStdString(c.report);
    }
  }

  void reportAddsAFullStopOnlyAfterCharactersAboveIt() {
    QFETCH(QString, message);
    QFETCH(QString, report);
    QCOMPARE(ExceptionReportText(message), report);
  }
};

// Qt's user settings go to a scratch folder before the application reads any, so
// that the test sees every settings file the program might read or write.
int main(int argc, char* argv[]) {
  QTemporaryDir settingsFolder;
  if (!settingsFolder.isValid()) {
    std::fprintf(stderr, "no scratch folder for the settings: %s\n",
                 qPrintable(settingsFolder.errorString()));
    return 1;
  }
  gSettingsFolder = settingsFolder.path();
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(gSettingsFolder));
  QApplication application(argc, argv);
  KeepNoSettings();  // as the program's main does
  TForm1Test test;
  return QTest::qExec(&test, argc, argv);
}
#include "TForm1Test.moc"
