#pragma once

#include <QString>

class QMimeData;

// The picture a drag brings to a window: the first of its URLs, when that is a file on
// this machine; else empty, and the window takes nothing (the cursor shows so).
QString DroppedLocalFile(const QMimeData* data);
