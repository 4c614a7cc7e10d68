#pragma once

#include <QImage>
#include <QWidget>

#include "common/ColorRef.h"
#include "compose/PaintedArea.h"
#include "decode/DecodedPicture.h"

// The display-sized picture area on the window. Its content lives in an area of its
// own, composed by the compose step, so the colours read from it do not depend on the
// screen, its density or on other windows covering it; the window only shows it. Where
// the picture does not reach, it shows the area's default background
// (rgb565/DefaultBackground.h), the colour displaytools rgb565 takes unless told
// otherwise.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows picture unscaled at the top-left corner over the background; what lies
  // beyond the edges is cut off. A picture without pixels shows the background only.
  void SetPicture(DecodedPicture picture);

  // Exactly what the area shows, one pixel per pixel of the area.
  const PaintedArea& Area() const { return area_; }
  const QImage& Content() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void TakeDefaultBackground();
  void Compose();

  DecodedPicture picture_;
  COLORREF background_ = 0;
  PaintedArea area_;
  QImage shown_;
};
