#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "ActingAsNobody.h"
#include "BmpBuilder.h"
#include "ExpectedBackground.h"
#include "LC_Generator.h"
#include "ModalCatcher.h"
#include "PictureBox.h"
#include "PngHeader.h"
#include "ReferenceRgb565Text.h"
#include "qtbridge/ColorBridge.h"
#include "qtbridge/ImageArea.h"

namespace {

constexpr int kAreaWidth = 132;
constexpr int kAreaHeight = 176;

struct Controls {
  PictureBox* picture = nullptr;
  QPushButton* create = nullptr;
  QPushButton* load = nullptr;
  QLineEdit* input = nullptr;
  QLineEdit* output = nullptr;
};

Controls FindControls(const QWidget& window) {
  return {window.findChild<PictureBox*>("Picture1"), window.findChild<QPushButton*>("Command1"),
          window.findChild<QPushButton*>("Load_BMP"), window.findChild<QLineEdit*>("BMP_File"),
          window.findChild<QLineEdit*>("BIN_File")};
}

// Every pixel different from its neighbours in each channel, so a wrong scan
// order, a shift or a swapped channel shows in the output.
QImage Pattern(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      image.setPixel(
          x, y,
          qRgb((x * 7 + seed) & 0xFF, (y * 5 + seed * 3) & 0xFF, (x * 3 + y * 11 + seed) & 0xFF));
    }
  }
  return image;
}

QString SavePicture(const QTemporaryDir& dir, const QString& name, const QImage& image) {
  const QString path = dir.filePath(name);
  return image.save(path) ? path : QString();
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
  return path;
}

// A picture file's bytes, as Qt writes the format.
QByteArray PictureBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format) ? bytes : QByteArray();
}

// A named pipe that no program opens: opening it for reading or writing the usual way
// would wait for the other end forever. Empty when it could not be made.
QString MakeFifo(const QTemporaryDir& dir, const QString& name) {
#ifdef Q_OS_UNIX
  const QString path = dir.filePath(name);
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
#else
  Q_UNUSED(dir);
  Q_UNUSED(name);
  return {};
#endif
}

// Every name in the folder, hidden files, pipes and devices included.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What the area shows where no picture reaches, whatever the style's palette says:
// the system's button face on Windows, F0F0F0 elsewhere.
QColor AreaBackground() { return QColor(ExpectedDefaultBackground()); }

// What the area must show: the picture unscaled at the top-left corner, cut at
// the edges, the background wherever it does not reach.
QImage ExpectedArea(const QImage& picture, QColor background) {
  QImage area(kAreaWidth, kAreaHeight, QImage::Format_RGB32);
  for (int y = 0; y < kAreaHeight; ++y) {
    for (int x = 0; x < kAreaWidth; ++x) {
      const bool covered = x < picture.width() && y < picture.height();
      area.setPixel(x, y, covered ? picture.pixel(x, y) : background.rgb());
    }
  }
  return area;
}

// The area as "Create" reads it.
QImage AreaAsRead(const PictureBox& box) {
  const ImageArea read(box.Content());
  QImage area(read.Width(), read.Height(), QImage::Format_RGB32);
  for (int y = 0; y < read.Height(); ++y) {
    for (int x = 0; x < read.Width(); ++x) area.setPixel(x, y, ToQRgb(read.ColorAt(x, y)));
  }
  return area;
}

QImage AreaOnScreen(PictureBox& box) {
  return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Clicks button and answers the one message box that the click must show.
void ClickAnsweringOneBox(QPushButton* button, SeenMessage& seen) {
  ModalCatcher catcher([&seen](QWidget* modal) { RecordAndClose(modal, seen); });
  QTest::mouseClick(button, Qt::LeftButton);
  QTRY_COMPARE(seen.count, 1);
}

}  // namespace

class LC_GeneratorTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void controlsStayWhereTheLayoutPutsThem_data();
  void controlsStayWhereTheLayoutPutsThem();
  void startsWithTitleSizeInitialPathsAndBackground();
  void theStylesPaletteLeavesTheBackgroundAlone();
  void createWritesWhatDisplaytoolsWrites_data();
  void createWritesWhatDisplaytoolsWrites();
  void defaultPathsAreAbsolute();
  void tabMovesFocusInLayoutOrder();
  void createWritesTheAreaAsShown_data();
  void createWritesTheAreaAsShown();
  void failedLoadIsReportedAndChangesNothing_data();
  void failedLoadIsReportedAndChangesNothing();
  void anEmptyFileIsAnInvalidPicture_data();
  void anEmptyFileIsAnInvalidPicture();
  void failedCreateIsReportedAndLeavesFilesAlone_data();
  void failedCreateIsReportedAndLeavesFilesAlone();
  void editedOutputPathTakesTheNextOutput();
  void aFolderNamedInAnyScriptIsReadAndWritten();
  void aDroppedPictureIsNamedAndLoaded();
  void onlyALocalFileIsTakenFromADrag_data();
  void onlyALocalFileIsTakenFromADrag();

 private:
  void LoadFrom(const QString& path);
  void CreateTo(const QString& path);

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<LC_Generator> window_;
  Controls controls_;
};

void LC_GeneratorTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  window_ = std::make_unique<LC_Generator>(dir_->path());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  controls_ = FindControls(*window_);
  QVERIFY(controls_.picture && controls_.create && controls_.load && controls_.input &&
          controls_.output);
}

void LC_GeneratorTest::cleanup() {
  window_.reset();
  dir_.reset();
}

// A load that must succeed: no box may show.
void LC_GeneratorTest::LoadFrom(const QString& path) {
  controls_.input->setText(path);
  SeenMessage seen;
  ModalCatcher catcher([&seen](QWidget* modal) { RecordAndClose(modal, seen); });
  QTest::mouseClick(controls_.load, Qt::LeftButton);
  QVERIFY2(seen.count == 0, qPrintable(seen.text));
}

// A run that must succeed: exactly the "Done" box shows.
void LC_GeneratorTest::CreateTo(const QString& path) {
  controls_.output->setText(path);
  SeenMessage box;
  ClickAnsweringOneBox(controls_.create, box);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(box.text, QStringLiteral("Done"));
  QCOMPARE(box.title, QCoreApplication::applicationName());
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void LC_GeneratorTest::controlsStayWhereTheLayoutPutsThem_data() {
  QTest::addColumn<QString>("className");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Picture1") << "PictureBox" << QRect(24, 17, 132, 176) << QString();
  QTest::newRow("Command1") << "QPushButton" << QRect(16, 257, 113, 33) << "Create";
  QTest::newRow("Load_BMP") << "QPushButton" << QRect(15, 216, 113, 33) << "LoadBMP";
  QTest::newRow("BMP_File") << "QLineEdit" << QRect(136, 222, 449, 19) << QString();
  QTest::newRow("BIN_File") << "QLineEdit" << QRect(136, 263, 449, 19) << QString();
}

void LC_GeneratorTest::controlsStayWhereTheLayoutPutsThem() {
  QFETCH(QString, className);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  auto* control = window_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control);
  QCOMPARE(control->metaObject()->className(), className);
  QCOMPARE(control->geometry(), geometry);
  if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);

  window_->resize(900, 600);
  QTRY_COMPARE(window_->size(), QSize(900, 600));
  QCOMPARE(control->geometry(), geometry);
}

void LC_GeneratorTest::startsWithTitleSizeInitialPathsAndBackground() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vela_Creator"));
  QCOMPARE(window_->size(), QSize(609, 306));
  QCOMPARE(controls_.input->text(), QDir::toNativeSeparators(dir_->filePath("sun_flower.bmp")));
  QCOMPARE(controls_.output->text(), QDir::toNativeSeparators(dir_->filePath("sunflower.c")));

  const QImage background = ExpectedArea(QImage(), AreaBackground());
  QCOMPARE(AreaAsRead(*controls_.picture), background);
  QCOMPARE(AreaOnScreen(*controls_.picture), background);
  const ImageArea read(controls_.picture->Content());
  QCOMPARE(read.ColorAt(-1, 0), kInvalidColor);
  QCOMPARE(read.ColorAt(0, kAreaHeight), kInvalidColor);
}

// The background is the same on every machine of a system, whatever its desktop
// theme: a palette with another button face does not reach the area.
void LC_GeneratorTest::theStylesPaletteLeavesTheBackgroundAlone() {
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
  window_->setPalette(palette);
  QTRY_COMPARE(controls_.picture->palette().color(QPalette::Button), QColor(0x12, 0x34, 0x56));
  const QImage background = ExpectedArea(QImage(), AreaBackground());
  QCOMPARE(AreaAsRead(*controls_.picture), background);
  QCOMPARE(AreaOnScreen(*controls_.picture), background);
}

void LC_GeneratorTest::createWritesWhatDisplaytoolsWrites_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QSize>("pictureSize");
  QTest::newRow("small BMP") << "small.bmp" << QSize(40, 30);
  QTest::newRow("narrow PNG") << "narrow.png" << QSize(20, 200);
}

// A file the window wrote passes displaytools' --check on the same machine: both take
// the one default background where the picture does not reach.
void LC_GeneratorTest::createWritesWhatDisplaytoolsWrites() {
  QFETCH(QString, fileName);
  QFETCH(QSize, pictureSize);
  const QString picture = SavePicture(*dir_, fileName, Pattern(pictureSize, 11));
  LoadFrom(picture);
  if (QTest::currentTestFailed()) return;
  const QString output = dir_->filePath("window.c");
  CreateTo(output);
  if (QTest::currentTestFailed()) return;

  QProcess displaytools;
  displaytools.start(QStringLiteral(DISPLAYTOOLS_EXE), {"rgb565", picture, "--check", output});
  QVERIFY2(displaytools.waitForFinished(120000), qPrintable(displaytools.errorString()));
  QCOMPARE(displaytools.exitStatus(), QProcess::NormalExit);
  QVERIFY2(displaytools.exitCode() == 0, displaytools.readAllStandardError().constData());
}

void LC_GeneratorTest::defaultPathsAreAbsolute() {
  const LC_Generator window;
  const Controls controls = FindControls(window);
  QVERIFY(QDir::isAbsolutePath(controls.input->text()));
  QVERIFY(QDir::isAbsolutePath(controls.output->text()));
  QVERIFY(controls.input->text().endsWith(QDir::separator() + QStringLiteral("sun_flower.bmp")));
  QVERIFY(controls.output->text().endsWith(QDir::separator() + QStringLiteral("sunflower.c")));
}

void LC_GeneratorTest::tabMovesFocusInLayoutOrder() {
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  controls_.picture->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), controls_.picture);
  const QList<QWidget*> order = {controls_.create, controls_.load, controls_.input,
                                 controls_.output, controls_.picture};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), next);
  }
}

void LC_GeneratorTest::createWritesTheAreaAsShown_data() {
  QTest::addColumn<bool>("loadFirst");
  QTest::addColumn<bool>("fullPictureBefore");
  QTest::addColumn<QSize>("pictureSize");
  QTest::addColumn<QString>("fileName");
  // An invalid size stands for an emptied input box.
  QTest::newRow("no load: background only") << false << false << QSize() << QString();
  QTest::newRow("empty input path: background only") << true << true << QSize() << QString();
  QTest::newRow("BMP of the area's size") << true << false << QSize(132, 176) << "exact.bmp";
  QTest::newRow("larger BMP is cut") << true << false << QSize(200, 250) << "large.bmp";
  QTest::newRow("smaller BMP replaces a full one") << true << true << QSize(50, 60) << "small.bmp";
  QTest::newRow("PNG of the area's size") << true << false << QSize(132, 176) << "exact.png";
  QTest::newRow("larger PNG is cut") << true << false << QSize(300, 200) << "wide.png";
  QTest::newRow("smaller PNG") << true << true << QSize(40, 190) << "narrow.png";
}

void LC_GeneratorTest::createWritesTheAreaAsShown() {
  QFETCH(bool, loadFirst);
  QFETCH(bool, fullPictureBefore);
  QFETCH(QSize, pictureSize);
  QFETCH(QString, fileName);

  if (fullPictureBefore) {
    LoadFrom(SavePicture(*dir_, "before.bmp", Pattern(QSize(kAreaWidth, kAreaHeight), 99)));
    if (QTest::currentTestFailed()) return;
  }
  const QImage picture = pictureSize.isValid() ? Pattern(pictureSize, 5) : QImage();
  if (loadFirst) {
    LoadFrom(picture.isNull() ? QString() : SavePicture(*dir_, fileName, picture));
    if (QTest::currentTestFailed()) return;
  }
  const QString outputPath = dir_->filePath("out.c");
  CreateTo(outputPath);
  if (QTest::currentTestFailed()) return;

  const QImage expected = ExpectedArea(picture, AreaBackground());
  QCOMPARE(AreaOnScreen(*controls_.picture), expected);
  QCOMPARE(ReadFile(outputPath), ReferenceRgb565Text(expected));
  QVERIFY(QFile::exists(outputPath + "_2"));
}

void LC_GeneratorTest::failedLoadIsReportedAndChangesNothing_data() {
  QTest::addColumn<QString>("badName");
  QTest::addColumn<QByteArray>("content");  // empty: the name is not created
  QTest::addColumn<bool>("namedPipe");      // the name is made a pipe that nobody writes
  QTest::addColumn<bool>("unreadable");     // the file is there, and nobody may read it
  QTest::addColumn<int>("number");
  QTest::newRow("missing file") << "missing.bmp" << QByteArray() << false << false << 53;
  QTest::newRow("folder") << "." << QByteArray() << false << false << 75;
  QTest::newRow("named pipe") << "pipe.bmp" << QByteArray() << true << false << 75;
  QTest::newRow("unreadable picture")
      << "locked.bmp" << PictureBytes(Pattern(QSize(20, 30), 3), "BMP") << false << true << 70;
  QTest::newRow("text file") << "notes.txt" << QByteArray("not a picture\n") << false << false
                             << 481;
  QTest::newRow("broken BMP") << "broken.bmp" << QByteArray("BM\x10\0\0\0garbage", 13) << false
                              << false << 481;
  QTest::newRow("PNG beyond 16384 x 16384")
      << "huge.png" << PngHeaderOnly(16385, 16384) << false << false << 7;
}

void LC_GeneratorTest::failedLoadIsReportedAndChangesNothing() {
  QFETCH(QString, badName);
  QFETCH(QByteArray, content);
  QFETCH(bool, namedPipe);
  QFETCH(bool, unreadable);
  QFETCH(int, number);

  const QImage picture = Pattern(QSize(kAreaWidth, kAreaHeight), 42);
  LoadFrom(SavePicture(*dir_, "good.bmp", picture));
  if (QTest::currentTestFailed()) return;
  QString badPath = dir_->filePath(badName);
  if (namedPipe) {
#ifndef Q_OS_UNIX
    QSKIP("no named pipes here");
#endif
    badPath = MakeFifo(*dir_, badName);
    QVERIFY(!badPath.isEmpty());
  } else if (!content.isEmpty()) {
    badPath = WriteFile(*dir_, badName, content);
    QVERIFY(!badPath.isEmpty());
  }
  controls_.input->setText(badPath);

#ifndef _WIN32
  std::optional<ActingAsNobody> nobody;
#endif
  if (unreadable) {
#ifdef _WIN32
    QSKIP("no read permission to take away from a file here");
#else
    // Whoever the click acts as must find the file, only not read it.
    QVERIFY(QFile::setPermissions(
        dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(badPath, {}));
    nobody.emplace();
    if (!nobody->Failure().empty()) QSKIP(nobody->Failure().c_str());
    if (QFile(badPath).open(QIODevice::ReadOnly)) {
      QSKIP("this user reads whatever the permissions say");
    }
#endif
  }
  SeenMessage box;
  ClickAnsweringOneBox(controls_.load, box);
#ifndef _WIN32
  nobody.reset();  // the rest of the test runs as whoever started it
#endif
  if (QTest::currentTestFailed()) return;
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, QCoreApplication::applicationName());
  QVERIFY2(box.text.startsWith(QStringLiteral("Run-time error '%1':\n\n").arg(number)),
           qPrintable(box.text));

  QVERIFY(window_->isVisible());
  QCOMPARE(controls_.input->text(), badPath);
  CreateTo(dir_->filePath("out.c"));
  if (QTest::currentTestFailed()) return;
  QCOMPARE(ReadFile(dir_->filePath("out.c")),
           ReferenceRgb565Text(ExpectedArea(picture, AreaBackground())));
}

void LC_GeneratorTest::anEmptyFileIsAnInvalidPicture_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("0 bytes") << QByteArray();
  BmpBuilder noRows;
  noRows.height = 0;
  const std::vector<std::uint8_t> header = noRows.Build();
  QTest::newRow("BMP without rows") << QByteArray(reinterpret_cast<const char*>(header.data()),
                                                  static_cast<qsizetype>(header.size()));
}

// Only an empty path loads an empty picture; a file without pixels is refused as an
// invalid picture, and the area keeps what it showed.
void LC_GeneratorTest::anEmptyFileIsAnInvalidPicture() {
  QFETCH(QByteArray, content);
  const QImage picture = Pattern(QSize(40, 30), 8);
  LoadFrom(SavePicture(*dir_, "good.bmp", picture));
  if (QTest::currentTestFailed()) return;
  const QString empty = WriteFile(*dir_, "empty.bmp", content);
  QVERIFY(!empty.isEmpty());
  controls_.input->setText(empty);

  SeenMessage box;
  ClickAnsweringOneBox(controls_.load, box);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(box.text.startsWith(QStringLiteral("Run-time error '481':\n\n")), qPrintable(box.text));
  QCOMPARE(AreaOnScreen(*controls_.picture), ExpectedArea(picture, AreaBackground()));
}

void LC_GeneratorTest::failedCreateIsReportedAndLeavesFilesAlone_data() {
  QTest::addColumn<QString>("outputName");
  QTest::addColumn<QString>("blockingFolder");  // made before the run
  QTest::addColumn<bool>("outputIsPipe");       // made a pipe that nobody reads
  QTest::newRow("missing folder") << "missing/out.c" << QString() << false;
  QTest::newRow("companion name taken by a folder") << "out.c"
                                                    << "out.c_2" << false;
  QTest::newRow("pipe without a reader") << "out.c" << QString() << true;
}

void LC_GeneratorTest::failedCreateIsReportedAndLeavesFilesAlone() {
  QFETCH(QString, outputName);
  QFETCH(QString, blockingFolder);
  QFETCH(bool, outputIsPipe);
  const QString outputPath = dir_->filePath(outputName);
  const QByteArray previous("an earlier output");
  if (!blockingFolder.isEmpty()) {
    QVERIFY(QDir(dir_->path()).mkdir(blockingFolder));
    QVERIFY(!WriteFile(*dir_, outputName, previous).isEmpty());
  }
  if (outputIsPipe) {
#ifndef Q_OS_UNIX
    QSKIP("no named pipes here");
#endif
    QVERIFY(!MakeFifo(*dir_, outputName).isEmpty());
  }
  const QStringList entriesBefore = Entries(dir_->path());
  controls_.output->setText(outputPath);

  SeenMessage box;
  ClickAnsweringOneBox(controls_.create, box);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, QCoreApplication::applicationName());
  static const QRegularExpression report("^Run-time error '\\d+':\n\n.+");
  QVERIFY2(report.match(box.text).hasMatch(), qPrintable(box.text));

  QVERIFY(window_->isVisible());
  QCOMPARE(controls_.output->text(), outputPath);
  QCOMPARE(Entries(dir_->path()), entriesBefore);
  if (outputIsPipe) {
    QVERIFY(QFileInfo::exists(outputPath) && !QFileInfo(outputPath).isFile());
  } else if (blockingFolder.isEmpty()) {
    QVERIFY(!QFileInfo::exists(QFileInfo(outputPath).path()));
  } else {
    QCOMPARE(ReadFile(outputPath), previous);
  }
  CreateTo(dir_->filePath("later.c"));
}

void LC_GeneratorTest::editedOutputPathTakesTheNextOutput() {
  const QByteArray expected = ReferenceRgb565Text(ExpectedArea(QImage(), AreaBackground()));
  CreateTo(dir_->filePath("first.c"));
  if (QTest::currentTestFailed()) return;

  const QString secondPath = dir_->filePath("second.c");
  controls_.output->clear();
  QTest::keyClicks(controls_.output, secondPath);
  QCOMPARE(controls_.output->text(), secondPath);
  SeenMessage box;
  ClickAnsweringOneBox(controls_.create, box);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(box.text, QStringLiteral("Done"));
  QCOMPARE(ReadFile(secondPath), expected);
  QCOMPARE(ReadFile(dir_->filePath("first.c")), expected);
}

// Names outside any 8-bit code page, which Windows would lose on the way through one.
void LC_GeneratorTest::aFolderNamedInAnyScriptIsReadAndWritten() {
  const QString folder = dir_->filePath(QStringLiteral("Привет 🌻"));
  QVERIFY(QDir().mkpath(folder));
  const QImage picture = Pattern(QSize(kAreaWidth, kAreaHeight), 7);
  const QString input = folder + QStringLiteral("/подсолнух.bmp");
  QVERIFY(picture.save(input));
  LoadFrom(input);
  if (QTest::currentTestFailed()) return;
  const QString output = folder + QStringLiteral("/вывод.c");
  CreateTo(output);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(ReadFile(output), ReferenceRgb565Text(ExpectedArea(picture, AreaBackground())));
  QCOMPARE(ReadFile(output + "_2"), QByteArray());
}

namespace {

// Drags and drops as the window gets them from the desktop: the file's URL first.
bool Drop(QWidget& window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(300, 150), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(300, 150), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &drop);
  return true;
}

}  // namespace

void LC_GeneratorTest::aDroppedPictureIsNamedAndLoaded() {
  const QImage picture = Pattern(QSize(40, 30), 7);
  const QString first = SavePicture(*dir_, "dropped.png", picture);
  const QString second = SavePicture(*dir_, "second.bmp", Pattern(QSize(20, 20), 3));
  SeenMessage seen;
  ModalCatcher catcher([&seen](QWidget* modal) { RecordAndClose(modal, seen); });
  QVERIFY(Drop(*window_, {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
  QCOMPARE(seen.count, 0);
  QCOMPARE(controls_.input->text(), QDir::toNativeSeparators(first));
  QCOMPARE(AreaOnScreen(*controls_.picture), ExpectedArea(picture, AreaBackground()));
  // No control inside takes the drop for itself, so the window gets it wherever it lands.
  for (const QWidget* child : window_->findChildren<QWidget*>()) {
    QVERIFY2(!child->acceptDrops(), qPrintable(child->objectName()));
  }
}

void LC_GeneratorTest::onlyALocalFileIsTakenFromADrag_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.org/sun_flower.bmp")};
  QTest::newRow("no address") << QList<QUrl>{};
  QTest::newRow("web address first")
      << QList<QUrl>{QUrl("https://example.org/a.bmp"), QUrl::fromLocalFile("/tmp/b.bmp")};
}

void LC_GeneratorTest::onlyALocalFileIsTakenFromADrag() {
  QFETCH(QList<QUrl>, urls);
  const QString before = controls_.input->text();
  SeenMessage seen;
  ModalCatcher catcher([&seen](QWidget* modal) { RecordAndClose(modal, seen); });
  QVERIFY(!Drop(*window_, urls));
  QCOMPARE(controls_.input->text(), before);
  QCOMPARE(seen.count, 0);
}

QTEST_MAIN(LC_GeneratorTest)
#include "LC_GeneratorTest.moc"
