#pragma once

#include <QByteArray>
#include <QtGlobal>

// A PNG file that declares width x height pixels but holds none of them: enough for a
// reader to learn the size from, and no memory spent on a picture that large.
QByteArray PngHeaderOnly(quint32 width, quint32 height);
