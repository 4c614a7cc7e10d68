#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QFileDialog;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace Ui {
class TForm1;
}

// The one window: a button that opens a BMP, a 62 x 62 preview and the text box that
// receives the picture's 32 row masks.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The components, as the form description names them.
  QFileDialog* SelBitmapsDialog;
  QPushButton* Button1;
  QFrame* Panel1;
  QLabel* Image1;
  QPlainTextEdit* RichEdit1;

 public slots:
  void Button1Click();

 private:
  void LoadAndConvert(const QString& fileName);
  void ShowPreview(const class QImage& picture);

  std::unique_ptr<Ui::TForm1> ui_;
  QString fileName_;  // the dialog offers the last chosen file again
};
