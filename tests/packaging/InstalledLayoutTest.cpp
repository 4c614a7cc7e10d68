#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QDir kPrefix(QStringLiteral(SCRATCH_PREFIX));
const QList<int> kIconSizes = {16, 32, 48, 64, 128, 256};

QString Installed(const QString& path) { return kPrefix.filePath(path); }

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of a desktop entry's main group.
QMap<QString, QString> ReadDesktopEntry(const QString& path) {
  QMap<QString, QString> keys;
  bool inMainGroup = false;
  for (const QByteArray& raw : ReadFile(path).split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.startsWith('[')) {
      inMainGroup = line == QStringLiteral("[Desktop Entry]");
    } else if (inMainGroup && line.contains('=') && !line.startsWith('#')) {
      keys.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
  }
  return keys;
}

// The AppStream component's id and the desktop id it launches.
QPair<QString, QString> ReadComponentIds(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QString id, launchable;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QStringLiteral("id") && id.isEmpty()) {
      id = xml.readElementText();
    } else if (xml.name() == QStringLiteral("launchable") &&
               xml.attributes().value("type") == QStringLiteral("desktop-id")) {
      launchable = xml.readElementText();
    }
  }
  return {id, launchable};
}

}  // namespace

// Installed into a scratch prefix by the fixture, the window programs must be
// reachable from their menu entries, and a desktop must find their icons by the
// names the entries give.
class InstalledLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void menuEntryStartsTheProgramWithItsThemeIcon_data();
  void menuEntryStartsTheProgramWithItsThemeIcon();
  void installedPanelcastStartsInTheUsersOwnFolder();

 private:
  QTemporaryDir themeIndex_;
};

// The desktop's own hicolor index tells which folders hold which sizes; the
// prefix holds only our icons, so every icon found is one we installed.
void InstalledLayoutTest::initTestCase() {
  QVERIFY(themeIndex_.isValid());
  QVERIFY(QDir(themeIndex_.path()).mkpath("hicolor"));
  QVERIFY(QFile::copy(QStringLiteral(HICOLOR_INDEX), themeIndex_.filePath("hicolor/index.theme")));
  QIcon::setThemeSearchPaths({Installed(INSTALL_DATADIR "/icons"), themeIndex_.path()});
  QIcon::setThemeName(QStringLiteral("hicolor"));
}

void InstalledLayoutTest::menuEntryStartsTheProgramWithItsThemeIcon_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("id");
  QTest::newRow("maskcraft") << "maskcraft" << MASKCRAFT_ID;
  QTest::newRow("panelcast") << "panelcast" << PANELCAST_ID;
}

void InstalledLayoutTest::menuEntryStartsTheProgramWithItsThemeIcon() {
  QFETCH(QString, program);
  QFETCH(QString, id);
  const QString entryPath = Installed(INSTALL_DATADIR "/applications/" + id + ".desktop");
  const QMap<QString, QString> entry = ReadDesktopEntry(entryPath);
  QVERIFY2(!entry.isEmpty(), qPrintable(entryPath));

  QCOMPARE(entry.value("Exec"), program);
  QVERIFY(QFileInfo(Installed(INSTALL_BINDIR "/" + program)).isExecutable());

  QCOMPARE(entry.value("Icon"), id);
  const QIcon icon = QIcon::fromTheme(entry.value("Icon"));
  QVERIFY(!icon.isNull());
  for (const int size : kIconSizes) {
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    const QString file = Installed(
        QStringLiteral(INSTALL_DATADIR "/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
    QCOMPARE(QImage(file).size(), QSize(size, size));
  }

  const auto [componentId, launches] =
      ReadComponentIds(Installed(INSTALL_DATADIR "/metainfo/" + id + ".metainfo.xml"));
  QCOMPARE(componentId, id);
  QCOMPARE(launches, id + ".desktop");
}

// Started as from the menu by a user with a fresh home, panelcast makes the user's
// folder and puts the sample picture there.
void InstalledLayoutTest::installedPanelcastStartsInTheUsersOwnFolder() {
  QTemporaryDir home;
  QTemporaryDir runtime;
  QVERIFY(home.isValid() && runtime.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");

  QProcess panelcast;
  panelcast.setProcessEnvironment(environment);
  panelcast.setProcessChannelMode(QProcess::ForwardedChannels);
  panelcast.start(Installed(INSTALL_BINDIR "/panelcast"), {});
  QVERIFY(panelcast.waitForStarted());

  const QByteArray sample = ReadFile(Installed(INSTALL_OWN_DATADIR "/sun_flower.bmp"));
  QVERIFY(!sample.isEmpty());
  QTRY_COMPARE_WITH_TIMEOUT(ReadFile(home.filePath("Documents/panelcast/sun_flower.bmp")), sample,
                            30000);
  QCOMPARE(panelcast.state(), QProcess::Running);
  panelcast.kill();
  panelcast.waitForFinished();
}

QTEST_MAIN(InstalledLayoutTest)
#include "InstalledLayoutTest.moc"
