// SPDX-License-Identifier: GPL-3.0-or-later
// OpenMp4Encoder for the programs: loads the MP4 encoder module on first use
// (see mp4_module.h) and speaks to it through its C face.
#include "film/mp4_encoder.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <string>

#include "film/mp4_module.h"
#include "platform/files/picture_files.h"
#include "platform/modules.h"

namespace lumigram {

namespace {

// Implements OpenMp4Encoder by forwarding to four functions looked up by name in a shared library.
// LoadedModule opens the library on the first call and keeps the outcome for the rest of the
// process. Each film then gets a handle from open, which LoadedMp4Encoder passes to add and finish
// and hands to close when it is destroyed. Failures arrive as a result code and words in a buffer,
// which Check turns back into exceptions.
struct Mp4Module {
  decltype(&lumigram_mp4_open) open = nullptr;
  decltype(&lumigram_mp4_add) add = nullptr;
  decltype(&lumigram_mp4_finish) finish = nullptr;
  decltype(&lumigram_mp4_close) close = nullptr;
  std::string problem; // why it could not be loaded
};

const Mp4Module &LoadedModule() {
  // A static local is initialised once, even when threads race to it. A failure is kept as well:
  // later calls report the same problem without trying again.
  static const Mp4Module module = [] {
    Mp4Module m;
    const OpenedModule opened = OpenModule(kMp4ModuleName);
    const std::string &path = opened.path;
    void *handle = opened.handle;
    if (handle == nullptr) {
      m.problem = "the MP4 encoder module " + path +
                  " could not be loaded: " + opened.problem +
                  ". Reinstall Lumigram, or make a WebP film (.webp)";
      return m;
    }
    m.open =
        reinterpret_cast<decltype(m.open)>(dlsym(handle, "lumigram_mp4_open"));
    m.add =
        reinterpret_cast<decltype(m.add)>(dlsym(handle, "lumigram_mp4_add"));
    m.finish = reinterpret_cast<decltype(m.finish)>(
        dlsym(handle, "lumigram_mp4_finish"));
    m.close = reinterpret_cast<decltype(m.close)>(
        dlsym(handle, "lumigram_mp4_close"));
    // dlsym gives null for a name it cannot find. A single missing function sets problem, and
    // OpenMp4Encoder then throws before any of the pointers is called.
    if (!m.open || !m.add || !m.finish || !m.close)
      m.problem = "the MP4 encoder module " + path + " is not this version's";
    return m;
  }();
  return module;
}

// Owns film_ and closes it exactly once; module_ refers to the static in LoadedModule.
class LoadedMp4Encoder : public FilmEncoder {
public:
  LoadedMp4Encoder(const Mp4Module &module, std::filesystem::path file,
                   LumigramMp4 *film)
      : module_(module), file_(std::move(file)), film_(film) {}
  ~LoadedMp4Encoder() override { module_.close(film_); }

  void Add(const Raster &frame) override {
    Check(module_.add(film_, frame.pixels.data(), frame.width, frame.height,
                      error_.data(), error_.size()));
  }
  void Finish() override {
    Check(module_.finish(film_, error_.data(), error_.size()));
  }

  // Rethrows what the module reported as the exception it stands for.
  static void Check(int result, const std::filesystem::path &file,
                    const char *error) {
    if (result == kLumigramMp4FileFailed)
      throw FileError(file, error);
    // Every other code that is not Done ends here, even one this program does not know.
    if (result != kLumigramMp4Done)
      throw FilmError(error);
  }

private:
  void Check(int result) const { Check(result, file_, error_.data()); }

  const Mp4Module &module_;
  std::filesystem::path file_;
  LumigramMp4 *film_;
  std::array<char, 512> error_{};
};

} // namespace

std::unique_ptr<FilmEncoder> OpenMp4Encoder(const std::filesystem::path &file,
                                            const FilmShape &shape) {
  const Mp4Module &module = LoadedModule();
  if (!module.problem.empty())
    throw FilmError(module.problem);
  std::array<char, 512> error{};
  LumigramMp4 *film = nullptr;
  // The static Check serves here because no encoder object exists yet. When it throws, open has
  // not set film, so there is nothing to close.
  LoadedMp4Encoder::Check(module.open(file.c_str(), shape.width, shape.height,
                                      shape.fps, shape.threads, &film,
                                      error.data(), error.size()),
                          file, error.data());
  return std::make_unique<LoadedMp4Encoder>(module, file, film);
}

} // namespace lumigram
