#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class DecodedPicture;
class QFileDialog;
class QImage;
namespace Ui {
class TForm1;
}

// The one window: a button that opens a BMP, a 62 x 62 preview and the text box that
// receives the picture's 32 row masks. Its controls carry the names of the form
// description, which is how tests find them.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // When the open dialog is made. It costs about as much as the rest of the window put
  // together (a file-system model, its views, a watcher), so the program makes it only
  // when the button is first clicked; a window made for inspection has it at once.
  enum class OpenDialog { kMadeAtOnce, kMadeOnFirstClick };

  explicit TForm1(QWidget* parent = nullptr, OpenDialog openDialog = OpenDialog::kMadeAtOnce);
  ~TForm1() override;

 public slots:
  void Button1Click();

 protected:
  // The preview's copy of the working bitmap; a null image when there is no memory
  // for it although the bitmap has pixels.
  virtual QImage MakePreview(const DecodedPicture& working) const;

  // A picture file dropped onto the window is loaded as if chosen in the dialog.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NameTheFormFontFound();
  void UseFixedFont();
  void LoadAndConvert(const QString& fileName);
  QFileDialog* BitmapsDialog();

  std::unique_ptr<Ui::TForm1> ui_;
  QFileDialog* selBitmapsDialog_ = nullptr;  // "SelBitmapsDialog", a child of the window
  QString fileName_;                         // the dialog offers the last chosen file again
  bool fixedFont_ = false;                   // the text box has its fixed-pitch font
};
