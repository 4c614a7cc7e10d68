#include "qtbridge/DroppedFile.h"

#include <QDir>
#include <QList>
#include <QMimeData>
#include <QUrl>

QString DroppedLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return {};
  return QDir::toNativeSeparators(urls.first().toLocalFile());
}
