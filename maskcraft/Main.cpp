#include "Main.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "BitmapImage.h"
#include "BmpReader.h"
#include "ExceptionReport.h"
#include "RowMaskEncoder.h"
#include "ui_Main.h"

namespace {

// The encoder reads the working bitmap itself, not the preview, so it sees the
// file's pixels whatever part of the picture the preview shows.
class BitmapPixelSource : public PixelSource {
 public:
  explicit BitmapPixelSource(const bmp::Bitmap& bitmap) : bitmap_(bitmap) {}
  COLORREF ColorAt(int x, int y) const override { return bitmap_.ColorAt(x, y); }

 private:
  const bmp::Bitmap& bitmap_;
};

QFileDialog* MakeBitmapsDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName("SelBitmapsDialog");
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Typed names of files that do not exist are accepted: the loader reports them.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter("Bitmaps (*.bmp)");
  dialog->setDefaultSuffix("bmp");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // AnyFile mode selects one file only; let the views select several, of which the
  // first is loaded, as users of the classic open dialog expect.
  for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  }
  return dialog;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
  ui_->setupUi(this);
  SelBitmapsDialog = MakeBitmapsDialog(this);
  Button1 = ui_->Button1;
  Panel1 = ui_->Panel1;
  Image1 = ui_->Image1;
  RichEdit1 = ui_->RichEdit1;
  // A fixed-pitch font lines the 0/1 drawings up into the picture they draw; small
  // enough that a row fits the box, which does not wrap lines.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(7);
  RichEdit1->setFont(fixed);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click() {
  SelBitmapsDialog->setDirectory(QCoreApplication::applicationDirPath());
  if (!fileName_.isEmpty()) SelBitmapsDialog->selectFile(fileName_);
  if (SelBitmapsDialog->exec() != QDialog::Accepted) return;

  const QStringList chosen = SelBitmapsDialog->selectedFiles();
  if (chosen.isEmpty()) return;
  fileName_ = chosen.first();
  LoadAndConvert(QDir::toNativeSeparators(fileName_));
}

void TForm1::LoadAndConvert(const QString& fileName) {
  // The working bitmap lives only inside this call, whichever way it leaves.
  const bmp::LoadResult working = bmp::LoadBmpFile(QFile::encodeName(fileName).toStdString());
  if (!working.Ok()) {
    ShowExceptionReport(this, QString::fromStdString(bmp::ErrorMessage(*working.error)));
    return;
  }
  ShowPreview(ToQImage(working.bitmap));

  RichEdit1->clear();
  for (const std::string& line : EncodeRowMasks(BitmapPixelSource(working.bitmap))) {
    RichEdit1->appendPlainText(QString::fromStdString(line));
  }
  RichEdit1->moveCursor(QTextCursor::Start);  // show the text from its opening brace
}

void TForm1::ShowPreview(const QImage& picture) {
  Image1->setPixmap(QPixmap::fromImage(picture));
}
