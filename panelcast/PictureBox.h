#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The display-sized picture area on the window. Its content lives in an image of
// its own, so the colours read from it do not depend on the screen, its density or
// on other windows covering it. Where the picture does not reach, it shows the area's
// default background (rgb565/DefaultBackground.h), the colour displaytools rgb565
// takes unless told otherwise.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows picture unscaled at the top-left corner over the background; what
  // lies beyond the edges is cut off. A null image shows the background only.
  void SetPicture(const QImage& picture);

  // Exactly what the area shows, one pixel per pixel of the area.
  const QImage& Content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void TakeDefaultBackground();
  void Compose();

  QImage picture_;
  QColor background_;
  QImage content_;
};
