#pragma once

#include <QIODevice>

#include "bmp/ByteSource.h"

// A byte source read as a Qt device, so that Qt's image readers read the very file the
// decode step opened. Read only; it refers to the source, which must outlive it.
class ByteSourceDevice : public QIODevice {
 public:
  explicit ByteSourceDevice(bmp::ByteSource& source);

  bool isSequential() const override { return false; }
  qint64 size() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  bmp::ByteSource& source_;
};
