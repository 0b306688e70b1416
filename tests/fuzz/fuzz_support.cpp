/*
 * Gives the fuzz targets one scratch folder per process and a headless platform. startFuzzing has
 * to come first, because it moves the working directory that relative game paths depend on. A
 * failed setup or write aborts instead of passing quietly.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform.h"

namespace fs = std::filesystem;

void startFuzzing() {
  static bool started = false;
  if (started) {
    return;
  }
  started = true;
  // Memory-backed when there is such a folder: every input is a file write.
  fs::path base =
      fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
  std::string pattern = (base / "nightescape-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  fs::current_path(pattern);
  for (const char* folder :
       {"GameData/MapData", "GameData/EventData", "GameData/EnemyData",
        "GameData/TextData", "GameData/Picture", "GameData/Sound", "Data"}) {
    fs::create_directories(folder);
  }
  // Static because a captureless exit handler cannot hold a local; built before atexit is called,
  // it is destroyed only after the handler has run.
  static const std::string scratch = pattern;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(scratch, ec);
  });
  SysSetHeadless(true);
  // Only readGuarded catches FuzzStop, so a fatal data error outside it ends the process.
  SysSetFatalHandler([](const FatalDataError&) { throw FuzzStop{}; });
  if (SysInit() != 0) {
    std::abort();
  }
}

void writeInput(const std::string& path, const std::uint8_t* data,
                std::size_t size) {
  std::FILE* out = std::fopen(FileNativePath(path).c_str(), "wb");
  if (out == nullptr) {
    std::abort();
  }
  if (size > 0 && std::fwrite(data, 1, size, out) != size) {
    std::abort();
  }
  std::fclose(out);
}

void restartPlatform() {
  SysEnd();
  if (SysInit() != 0) {
    std::abort();
  }
}
