#pragma once

#include <QImage>
#include <QWidget>

#include "PictureArea.h"

// The display-sized picture area. Its content lives in an image of its own, so
// the colours that are read back do not depend on the screen, its density or
// on other windows covering it.
class PictureBox : public QWidget, public PictureArea {
  Q_OBJECT

 public:
  static constexpr int kWidth = 132;
  static constexpr int kHeight = 176;

  explicit PictureBox(QWidget* parent = nullptr);

  // Shows picture unscaled at the top-left corner over the background; what
  // lies beyond the edges is cut off. A null image shows the background only.
  void SetPicture(const QImage& picture);

  int Width() const override;
  int Height() const override;
  COLORREF ColorAt(int x, int y) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Compose();

  QImage picture_;
  QImage content_;
};
