#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "DefaultFolder.h"

namespace Ui {
class LC_Generator;
}

// The converter's one window: a display-sized picture area, the input picture
// path and the output file path, "LoadBMP" to show the picture and "Create" to
// write it as RGB565 text. Failures are reported and leave the window as it was.
class LC_Generator : public QWidget {
  Q_OBJECT

 public:
  // defaultFolder holds the initial "sun_flower.bmp" and "sunflower.c".
  explicit LC_Generator(const QString& defaultFolder = DefaultFolder(), QWidget* parent = nullptr);
  ~LC_Generator() override;

  // Kept for the form's load event, which has nothing to do.
  void Form_load();

 protected:
  // A picture file dropped onto the window goes into the picture path box and is
  // loaded as "LoadBMP" loads it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private slots:
  void Load_BMP_Click();
  void Command1_Click();

 private:
  void ShowDone();

  std::unique_ptr<Ui::LC_Generator> ui_;
};
