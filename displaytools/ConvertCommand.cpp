#include "ConvertCommand.h"

#include <filesystem>
#include <string>
#include <utility>

#include "CommandOutput.h"
#include "Depfile.h"
#include "MadeBy.h"
#include "OutputOverInput.h"
#include "PaletteInput.h"
#include "PictureInput.h"
#include "QuietStandardError.h"
#include "common/PathText.h"
#include "common/Quoted.h"
#include "common/TextSink.h"
#include "convert/Convert.h"
#include "convert/ConvertFrames.h"
#include "convert_options/OptionTable.h"
#include "rgb565/DefaultBackground.h"
#include "words/CommandLineWords.h"
#include "words/ConvertOptionWords.h"
#include "words/PictureErrors.h"

using convert_options::Output;

namespace {

// Counts what passes into a sink, so that --check can tell which picture's part differs.
class CountingSink : public TextSink {
 public:
  explicit CountingSink(TextSink& sink) : sink_(sink) {}
  bool Write(std::string_view piece) override {
    written += piece.size();
    return sink_.Write(piece);
  }
  std::size_t written = 0;

 private:
  TextSink& sink_;
};

}  // namespace

bool ConvertCommand::MakesCompanion() const {
  return job_.options.output == Output::kRgb565Stream && job_.options.companion;
}

std::variant<DecodedPicture, Failure> ConvertCommand::Decode(const std::string& path) const {
  const DecodeRegion needed = NeededRegion(job_.options);
  const bool asMasks = job_.options.output == Output::kMasks;
  auto picture = [&] {
    const QuietStandardError quiet(!job_.verbose);
    // The maskcraft preset reads a file no other reader takes as masks does: as a BMP.
    return DecodePictureArgument(path, PictureRegion{needed.columns, needed.rows},
                                 asMasks ? Unrecognised::kReadAsBmp : Unrecognised::kFail);
  }();
  if (auto* decoded = std::get_if<DecodedPicture>(&picture)) return std::move(*decoded);
  const PictureError& error = std::get<PictureError>(picture);
  if (!asMasks || error.fault != PictureFault::kBmp) {
    return Failure::FromRunTimeError(PictureLoadError(PathText(PathFromText(path)), error));
  }
  if (job_.pictures.size() > 1) return Failure::FromBmpErrorOf(path, error.bmp);
  return Failure::FromBmpError(error.bmp);
}

std::variant<ConvertCommand::Inputs, Failure> ConvertCommand::DecodeAll() const {
  if (job_.options.frames) return DecodeFrames();
  Inputs decoded;
  for (const std::string& path : job_.pictures) {
    auto picture = Decode(path);
    if (const auto* failure = std::get_if<Failure>(&picture)) return *failure;
    if (auto why = WhyNotConvertible(std::get<DecodedPicture>(picture), job_.options)) {
      return Failure::Because(Quoted(path) + ": " + UsageErrorText(OptionFaultText(*why)));
    }
    decoded.pictures.push_back(std::move(std::get<DecodedPicture>(picture)));
  }
  return decoded;
}

std::variant<ConvertCommand::Inputs, Failure> ConvertCommand::DecodeFrames() const {
  const std::string& path = job_.pictures.front();
  const DecodeRegion needed = NeededRegion(job_.options);
  auto frames = [&] {
    const QuietStandardError quiet(!job_.verbose);
    return DecodePictureFramesArgument(path, PictureRegion{needed.columns, needed.rows},
                                       *job_.options.frames);
  }();
  if (const auto* error = std::get_if<PictureError>(&frames)) {
    return Failure::FromRunTimeError(PictureLoadError(PathText(PathFromText(path)), *error));
  }
  Inputs decoded;
  decoded.frames = std::move(std::get<std::vector<PictureFrame>>(frames));
  // Every frame has the canvas's size: the first tells for all.
  if (auto why = WhyNotConvertible(decoded.frames.front().picture, job_.options)) {
    return Failure::Because(Quoted(path) + ": " + UsageErrorText(OptionFaultText(*why)));
  }
  return decoded;
}

namespace {

// A --palette FILE seen from the target's folder, as the pictures are, "./" before a
// path that would be read as a palette's name; a palette's name stays as it is.
std::vector<std::string> PaletteFilesFrom(std::vector<std::string> options,
                                          const std::string& target) {
  const convert_options::OptionRow& palette =
      convert_options::RowOf(convert_options::Option::kPalette);
  for (std::size_t i = 0; i + 1 < options.size(); ++i) {
    if (options[i] != palette.name) continue;
    ++i;
    if (palette.ChoiceNamed(options[i]) != nullptr) continue;
    options[i] = RelativeTo(options[i], target);
    if (palette.ChoiceNamed(options[i]) != nullptr) options[i].insert(0, "./");
  }
  return options;
}

}  // namespace

std::string ConvertCommand::MadeBy(const std::string& target) const {
  if (job_.madeBy) return *job_.madeBy;
  std::vector<std::string> options = PaletteFilesFrom(job_.engineOptions, target);
  if (!job_.source.empty()) options.insert(options.end(), {"--source", job_.source});
  return MadeByLine("convert", job_.pictures, options, {"--source"}, target,
                    job_.options.style.lineEnd);
}

bool ConvertCommand::Write(const Inputs& inputs, TextSink& sink, std::vector<TextPart>* parts,
                           const std::string& target) const {
  // Every C text tells how it was made; raw bytes have no room, the two tools' texts are
  // exactly theirs.
  const Output output = job_.options.output;
  if ((output == Output::kCText || output == Output::kXbm) && !sink.Write(MadeBy(target))) {
    return false;
  }
  return WriteBody(inputs, sink, parts);
}

bool ConvertCommand::WriteBody(const Inputs& inputs, TextSink& sink,
                               std::vector<TextPart>* parts) const {
  if (job_.options.frames) {
    if (parts) parts->push_back({0, job_.pictures.front()});
    return WriteConvertedFrames(inputs.frames,
                                PathText(PathFromText(job_.pictures.front()).filename()),
                                job_.options, DefaultBackground(), sink);
  }
  const std::vector<DecodedPicture>& pictures = inputs.pictures;
  if (!job_.options.header.empty()) {
    std::vector<NamedPicture> named;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      named.push_back({PathText(PathFromText(job_.pictures[i]).filename()), &pictures[i]});
    }
    // The arrays follow one another in the header; a difference is told for the whole.
    if (parts && pictures.size() == 1) parts->push_back({0, job_.pictures.front()});
    return WriteConvertedHeader(named, job_.options, DefaultBackground(), sink);
  }
  // One picture gives its text alone, so that the file is exactly the array's; several
  // need their names to be told apart, except raw bytes, which have no room for a name.
  const bool named = pictures.size() > 1 && job_.options.output != Output::kBinary;
  const std::string lineEnd(job_.options.style.lineEnd);
  CountingSink counted(sink);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (parts) parts->push_back({counted.written, job_.pictures[i]});
    if (named && !counted.Write("// " + job_.pictures[i] + lineEnd)) return false;
    if (!WriteConvertedText(pictures[i], job_.options, DefaultBackground(), counted)) {
      return false;
    }
  }
  return true;
}

bool ConvertCommand::WriteSource(const Inputs& inputs, TextSink& sink) const {
  // The source file names the header as it lies beside it.
  const std::string header = PathText(PathFromText(job_.output).filename());
  const std::string lineEnd(job_.options.style.lineEnd);
  ConvertCommand definitions(job_);
  definitions.job_.options.arrays = formats::ArrayForm::kDefinition;
  return sink.Write(MadeBy(job_.source) + "#include \"" + header + "\"" + lineEnd + lineEnd) &&
         definitions.WriteBody(inputs, sink, nullptr);
}

std::optional<Failure> ConvertCommand::WriteWithSource(const Inputs& inputs) const {
  const auto error =
      CommandOutput(job_.output)
          .WriteStreamedPair(
              [&](TextSink& sink) { return Write(inputs, sink, nullptr, job_.output); },
              job_.source, [&](TextSink& sink) { return WriteSource(inputs, sink); });
  if (error) return Failure::FromOutputError(*error);
  return std::nullopt;
}

std::optional<Failure> ConvertCommand::RefuseOutputOverPicture() const {
  if (job_.output == CommandOutput::kStandardOutput) return std::nullopt;
  const std::optional<std::string> companion = CommandOutput(job_.output).CompanionName();
  if (job_.options.palette.file) {
    if (auto failure =
            OutputOverInput("the output", job_.output, "the palette", job_.options.palette.name)) {
      return failure;
    }
  }
  for (const std::string& path : job_.pictures) {
    if (auto failure = OutputOverInput("the output", job_.output, "the picture", path)) {
      return failure;
    }
    if (!job_.source.empty()) {
      if (auto failure = OutputOverInput("the source file", job_.source, "the picture", path)) {
        return failure;
      }
    }
    if (MakesCompanion() && companion) {
      if (auto failure = OutputOverInput("the companion file", *companion, "the picture", path)) {
        return failure;
      }
    }
  }
  return std::nullopt;
}

std::optional<Failure> ConvertCommand::RefuseDepfileOverSource() const {
  if (job_.source.empty()) return std::nullopt;
  // Neither need be there yet, so the two are told apart as paths.
  std::error_code error;
  const auto depfile = std::filesystem::weakly_canonical(PathFromText(job_.depfile), error);
  const auto source = std::filesystem::weakly_canonical(PathFromText(job_.source), error);
  if (error || depfile != source) return std::nullopt;
  return Failure::Because("the depfile " + Quoted(job_.depfile) + " is the same file as the " +
                          "source file " + Quoted(job_.source) + "; nothing was written");
}

std::optional<Depfile> ConvertCommand::DepfileOf() const {
  if (job_.depfile.empty()) return std::nullopt;
  std::vector<Depfile::Input> inputs;
  for (const std::string& path : job_.pictures) inputs.push_back({"the picture", path});
  if (job_.options.palette.file) inputs.push_back({"the palette", job_.options.palette.name});
  return Depfile(job_.depfile, job_.output, std::move(inputs));
}

std::optional<Failure> ConvertCommand::Run() const {
  // A palette file is read before any picture, as an option's value.
  if (job_.options.palette.file && job_.options.palette.colours.colours.empty()) {
    ConvertJob read = job_;
    if (auto failure = ReadPaletteArgument(read.options)) return failure;
    return ConvertCommand(std::move(read)).Run();
  }
  std::optional<Depfile> depfile = DepfileOf();
  if (job_.check.empty()) {
    if (auto failure = RefuseOutputOverPicture()) return failure;
    if (depfile) {
      if (auto failure = depfile->RefuseOverFiles()) return failure;
      if (auto failure = RefuseDepfileOverSource()) return failure;
    }
  }
  // Every picture is read before the output is opened, so that one that cannot be read
  // leaves the output untouched.
  auto decoded = DecodeAll();
  if (const auto* failure = std::get_if<Failure>(&decoded)) return *failure;
  const Inputs& inputs = std::get<Inputs>(decoded);
  if (!job_.check.empty()) {
    // The committed file is read whole to be compared, so the text is too. With --source
    // the file checked is the header, or the source file when it names that.
    StringTextSink expected;
    std::vector<TextPart> parts;
    if (!job_.source.empty() && PathFromText(job_.check) == PathFromText(job_.source)) {
      WriteSource(inputs, expected);
    } else {
      Write(inputs, expected, &parts, job_.check);
    }
    const bool binary = job_.options.output == Output::kBinary;
    return CheckFile(job_.check, expected.text, parts,
                     binary ? CheckedAs::kBytes : CheckedAs::kText);
  }
  if (depfile) {
    if (auto failure = depfile->Open()) return failure;
  }
  const CommandOutput written(job_.output);
  if (MakesCompanion()) {
    // The panelcast preset's text is the small fixed area's, staged with its companion.
    StringTextSink text;
    Write(inputs, text, nullptr, job_.output);
    if (auto error = written.WriteDeclaration(text.text, Companion::kCreate)) {
      return Failure::FromOutputError(*error);
    }
  } else if (!job_.source.empty()) {
    if (auto failure = WriteWithSource(inputs)) return failure;
  } else {
    const auto error = written.WriteStreamed(
        [&](TextSink& sink) { return Write(inputs, sink, nullptr, job_.output); });
    if (error) return Failure::FromOutputError(*error);
  }
  // Only once the output is there: a build that finds no depfile runs the command again.
  if (depfile) return depfile->Commit();
  return std::nullopt;
}
