#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "DefaultFolder.h"
#include "LC_Generator.h"
#include "ModalCatcher.h"

namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file below folder with its content, to show that nothing changed there.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(path, ReadFile(path));
  }
  return files;
}

}  // namespace

// An installed program's folders in miniature: prefix/bin holds the program,
// prefix/share/displaytools the sample picture, home/Documents is the user's.
class DefaultFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void picksTheFolderForWhereTheProgramRuns_data();
  void picksTheFolderForWhereTheProgramRuns();
  void keepsThePictureAlreadyInTheUsersFolder();
  void installedFirstStartLoadsAndCreatesInTheUsersFolder();

 private:
  DefaultFolderPlaces Places(const QString& configured = {}) const;

  std::unique_ptr<QTemporaryDir> dir_;
  QString sample_;
};

void DefaultFolderTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir(dir_->path()).mkpath("prefix/bin"));
  QVERIFY(QDir(dir_->path()).mkpath("prefix/share/displaytools"));
  QVERIFY(QDir(dir_->path()).mkpath("home/Documents"));
  sample_ = dir_->filePath("prefix/share/displaytools/sun_flower.bmp");
  QVERIFY(QFile::copy(QStringLiteral(PANELCAST_SAMPLE_PICTURE), sample_));
}

DefaultFolderPlaces DefaultFolderTest::Places(const QString& configured) const {
  return {configured, dir_->filePath("prefix/bin"), sample_,
          dir_->filePath("home/Documents/panelcast")};
}

void DefaultFolderTest::picksTheFolderForWhereTheProgramRuns_data() {
  QTest::addColumn<QString>("configured");
  QTest::addColumn<bool>("installed");
  QTest::addColumn<QString>("expected");  // below the test's folder
  QTest::newRow("build folder") << QString() << false << "prefix/bin";
  QTest::newRow("installed") << QString() << true << "home/Documents/panelcast";
  QTest::newRow("chosen at build time, in the build folder") << "/chosen" << false << QString();
  QTest::newRow("chosen at build time, installed") << "/chosen" << true << QString();
}

void DefaultFolderTest::picksTheFolderForWhereTheProgramRuns() {
  QFETCH(QString, configured);
  QFETCH(bool, installed);
  QFETCH(QString, expected);
  if (!installed) QVERIFY(QFile::remove(sample_));
  const QString userFolder = Places().userFolder;

  const QString folder = DefaultFolder(Places(configured));
  QCOMPARE(folder, configured.isEmpty() ? dir_->filePath(expected) : configured);
  // Only the installed program without a chosen folder makes one of the user's.
  const bool madeUserFolder = installed && configured.isEmpty();
  QCOMPARE(QFileInfo::exists(userFolder), madeUserFolder);
  if (madeUserFolder) {
    QCOMPARE(ReadFile(QDir(userFolder).filePath("sun_flower.bmp")), ReadFile(sample_));
  }
}

void DefaultFolderTest::keepsThePictureAlreadyInTheUsersFolder() {
  const QString userFolder = Places().userFolder;
  QVERIFY(QDir().mkpath(userFolder));
  const QString picture = QDir(userFolder).filePath("sun_flower.bmp");
  QFile edited(picture);
  QVERIFY(edited.open(QIODevice::WriteOnly));
  edited.write("the user's own picture");
  edited.close();

  QCOMPARE(DefaultFolder(Places()), userFolder);
  QCOMPARE(ReadFile(picture), QByteArray("the user's own picture"));
}

// What a newcomer does first: "LoadBMP" then "Create" with the initial paths. No
// error box, and nothing written outside the user's folder.
void DefaultFolderTest::installedFirstStartLoadsAndCreatesInTheUsersFolder() {
  const QString prefix = dir_->filePath("prefix");
  const QMap<QString, QByteArray> installed = Snapshot(prefix);
  LC_Generator window(DefaultFolder(Places()));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QStringList boxes;
  {
    ModalCatcher catcher([&boxes](QWidget* modal) {
      SeenMessage seen;
      if (RecordAndClose(modal, seen)) boxes << seen.text;
    });
    QTest::mouseClick(window.findChild<QPushButton*>("Load_BMP"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_COMPARE(boxes.size(), 1);
  }
  QCOMPARE(boxes, QStringList{"Done"});

  const QDir userFolder(Places().userFolder);
  QCOMPARE(window.findChild<QLineEdit*>("BIN_File")->text(),
           QDir::toNativeSeparators(userFolder.filePath("sunflower.c")));
  QVERIFY(QFileInfo(userFolder.filePath("sunflower.c")).size() > 0);
  QVERIFY(QFileInfo::exists(userFolder.filePath("sunflower.c_2")));
  QCOMPARE(Snapshot(prefix), installed);
}

QTEST_MAIN(DefaultFolderTest)
#include "DefaultFolderTest.moc"
