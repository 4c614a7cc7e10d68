/*
 * Ties the window's two path boxes and two buttons to loading and writing. A load, started by
 * button or by drop, takes the path in BMP_File and hands the decoded picture to Picture1. The
 * write command takes its pixels from Picture1's area and its path from BIN_File, so the picture
 * file is not read again.
 */
#include "LC_Generator.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "RunTimeErrorBox.h"
#include "qtbridge/DroppedFile.h"
#include "qtbridge/FilePath.h"
#include "qtbridge_widgets/ModalBox.h"
#include "rgb565/WriteRgb565Stream.h"
#include "ui_LC_Generator.h"
#include "words/PictureLoader.h"

namespace {

// An absolute fileName would win over the folder; cleanPath removes "." and ".." parts before the
// separators become the platform's own.
QString InitialPath(const QString& folder, const QString& fileName) {
  return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absoluteFilePath(fileName)));
}

}  // namespace

LC_Generator::LC_Generator(const QString& defaultFolder, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::LC_Generator>()) {
  // Creates the controls, so it must run before anything reached through ui_ is used.
  ui_->setupUi(this);
  ui_->BMP_File->setText(InitialPath(defaultFolder, QStringLiteral("sun_flower.bmp")));
  ui_->BIN_File->setText(InitialPath(defaultFolder, QStringLiteral("sunflower.c")));
  connect(ui_->Load_BMP, &QPushButton::clicked, this, &LC_Generator::Load_BMP_Click);
  connect(ui_->Command1, &QPushButton::clicked, this, &LC_Generator::Command1_Click);
  Form_load();
}

LC_Generator::~LC_Generator() = default;

void LC_Generator::Form_load() {}

void LC_Generator::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedLocalFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void LC_Generator::dropEvent(QDropEvent* event) {
  const QString file = DroppedLocalFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // The load reads its path from this box, so the text must be set first; it stays there even if
  // the load fails.
  ui_->BMP_File->setText(file);
  Load_BMP_Click();
}

// A failed load keeps the picture that was shown before.
void LC_Generator::Load_BMP_Click() {
  PictureLoadResult loaded = LoadPicture(ToFilePath(ui_->BMP_File->text()));
  if (loaded.error) {
    ShowRunTimeError(this, *loaded.error);
    return;
  }
  ui_->Picture1->SetPicture(std::move(loaded.picture));
}

// The path goes to the writer exactly as typed; the writer replaces the output
// only when it is complete, so a failure leaves any earlier output as it was.
void LC_Generator::Command1_Click() {
  const auto outputPath = ToFilePath(ui_->BIN_File->text());
  // The area is always display-sized, so background around a small picture is written too.
  if (const auto error = WriteRgb565Stream(outputPath, ui_->Picture1->Area())) {
    ShowRunTimeError(this, RunTimeErrorOf(*error));
    return;
  }
  ShowDone();
}

void LC_Generator::ShowDone() { ShowModalBox(this, QMessageBox::NoIcon, QStringLiteral("Done")); }
