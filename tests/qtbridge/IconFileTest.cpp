// The program icons as our reader gives them, against Qt's own icon-file plugin where
// this Qt has one; and icon files that no reader may take.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QTest>
#include <QtEndian>

#include "qtbridge/IconFile.h"

namespace {

// A file that cannot be opened gives no bytes, which then fails the checks on the icon.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clear pixels count as clear whatever colour they carry.
QImage Comparable(const QImage& image) {
  // With alpha 0, premultiplying turns the colour channels to 0 as well, so such pixels compare
  // equal.
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<QImage> ImagesOf(const QIcon& icon) {
  QList<QImage> images;
  for (const QSize& size : icon.availableSizes())
    images.append(Comparable(icon.pixmap(size).toImage()));
  return images;
}

}  // namespace

class IconFileTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheProgramIconsAsQtsPluginDoes_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("maskcraft") << QStringLiteral(MASKCRAFT_ICON);
    QTest::newRow("panelcast") << QStringLiteral(PANELCAST_ICON);
  }

  void readsTheProgramIconsAsQtsPluginDoes() {
    QFETCH(QString, path);
    // Reading is checked before the skip below, so it is tested even where the plugin is missing.
    const QIcon icon = IconFromIcoFile(Bytes(path));
    QVERIFY(!icon.isNull());
    if (!QImageReader::supportedImageFormats().contains("ico")) {
      QSKIP("this Qt has no icon-file plugin to compare with");
    }
    // The icon the plugin gives: the same sizes, and at each the same picture.
    const QIcon expected(path);
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    QCOMPARE(ImagesOf(icon), ImagesOf(expected));
  }

  void refusesWhatIsNoIconItCanRead_data() {
    const QByteArray good = Bytes(QStringLiteral(MASKCRAFT_ICON));
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    // The 6-byte header still announces images, but their entries are gone.
    QTest::newRow("directory only") << good.left(6);
    QTest::newRow("cut in the image") << good.left(good.size() - 10);
    QByteArray cursor = good;
    // The 16-bit type at offset 2 is 1 for icons and 2 for cursors.
    cursor[2] = 2;
    QTest::newRow("a cursor file") << cursor;
    QByteArray farOffset = good;
    // The first entry follows the 6-byte header and has its image offset at byte 12.
    qToLittleEndian<quint32>(0x7FFFFFF0u, farOffset.data() + 6 + 12);
    QTest::newRow("image offset past the end") << farOffset;
    QByteArray hugeSize = good;
    // The size is at byte 8 of the entry. Added to the offset in 32 bits, this value would wrap
    // around to a small number.
    qToLittleEndian<quint32>(0xFFFFFFFFu, hugeSize.data() + 6 + 8);
    QTest::newRow("image size past the end") << hugeSize;
    QByteArray compressed = good;
    const qsizetype image = qFromLittleEndian<quint32>(good.constData() + 6 + 12);
    // Byte 16 of the bitmap header is the compression, where 0 means none.
    qToLittleEndian<quint32>(1u, compressed.data() + image + 16);
    QTest::newRow("compressed bitmap") << compressed;
    QByteArray oddHeight = good;
    // Byte 8 of the bitmap header is the height, which counts picture and mask together. An odd 63
    // cannot be split into two equal halves.
    qToLittleEndian<qint32>(63, oddHeight.data() + image + 8);
    QTest::newRow("no room for a mask") << oddHeight;
  }

  void refusesWhatIsNoIconItCanRead() {
    QFETCH(QByteArray, file);
    QVERIFY(IconFromIcoFile(file).isNull());
  }
};

QTEST_MAIN(IconFileTest)
#include "IconFileTest.moc"
