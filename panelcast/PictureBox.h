#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "compose/PaintedArea.h"
#include "decode/DecodedPicture.h"

// The display-sized picture area on the window. Its content lives in an area of its
// own, composed by the compose step, so the colours read from it do not depend on the
// screen, its density or on other windows covering it; the window only shows it.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows picture unscaled at the top-left corner over the background; what
  // lies beyond the edges is cut off. A picture without pixels shows the background only.
  void SetPicture(DecodedPicture picture);
  // The colour where the picture does not reach.
  void SetBackground(QColor background);

  // Exactly what the area shows, one pixel per pixel of the area.
  const PaintedArea& Area() const { return area_; }
  const QImage& Content() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Compose();

  DecodedPicture picture_;
  QColor background_;
  PaintedArea area_;
  QImage shown_;
};
