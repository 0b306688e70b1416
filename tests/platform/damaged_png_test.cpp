// PNG files with damaged chunks: each is a missing picture with one line
// naming it and why, within a bounded time and output. A chunk that ran
// past the end of its file once held the decoder in a loop of warnings
// (hundreds of megabytes of them, the game frozen at the picture's first
// draw), and an 83-byte file made it ask for 2 GB.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_fixture.h"

namespace {

std::string fixture(const std::string& name) {
  return std::string(PLATFORM_FIXTURES) + "/" + name;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Damaged {
  const char* file;
  const char* why;
};

const Damaged damagedPictures[] = {
    {"png_bKGD_chunk_past_end.png",
     "the bKGD chunk at byte 33 runs past the end of the file (21 bytes and "
     "its CRC claimed, 13 there)"},
    {"png_tEXt_chunk_2GB.png", "the tEXt chunk at byte 33 has a bad CRC"},
    {"png_tRNS_chunk_past_end.png",
     "the tRNS chunk at byte 33 runs past the end of the file"},
    {"png_gAMA_chunk_past_end.png",
     "the gAMA chunk at byte 33 runs past the end of the file"},
    {"png_tIME_chunk_past_end.png",
     "the tIME chunk at byte 33 runs past the end of the file"},
    {"png_IDAT_chunk_past_end.png",
     "the IDAT chunk at byte 33 runs past the end of the file"},
    {"png_pHYs_bad_crc.png", "the pHYs chunk at byte 33 has a bad CRC"},
    {"png_cHRM_bad_crc.png", "the cHRM chunk at byte 33 has a bad CRC"},
    {"png_sRGB_length_4GB.png",
     "the sRGB chunk at byte 33 claims 4294967280 bytes, beyond the PNG "
     "bound of 2 GB"},
    {"png_no_IEND.png", "the file ends at byte 59 without its IEND chunk"},
    {"png_cut_in_chunk_header.png",
     "the file ends at byte 64 without its IEND chunk"},
    {"png_IDAT_before_IHDR.png", "the first chunk is IDAT, not IHDR"},
    {"png_thousands_of_chunks.png",
     "more than 1000 chunks besides its image data"},
    // Every chunk whole and true, but the image data no zlib stream: the
    // decode at the load finds it, before the first frame.
    {"png_IDAT_not_zlib.png", "a PNG that cannot be decoded"},
};

struct Outcome {
  bool ended = false;  // within the time, output and memory bounds
  std::string how;     // how it ended otherwise
  int image = 0;
  int cell = 0;
  std::string problem;  // GfxFileProblem, what the checker reports
  std::string printed;  // stderr of the loads
  long peakKb = 0;
};

// Loads the picture in a child held to 10 s and 1 MB of output, so that a
// decoder caught in a loop fails the case instead of holding the test.
Outcome loadInChild(const std::string& path, const std::string& scratch) {
  const std::string printedPath = scratch + "/printed.txt";
  const std::string resultPath = scratch + "/result.txt";
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    alarm(10);
    rlimit output{size_t{1} << 20, size_t{1} << 20};
    setrlimit(RLIMIT_FSIZE, &output);
    if (std::freopen(printedPath.c_str(), "w", stderr) == nullptr) {
      _exit(3);
    }
    int image = GfxLoadImage(path);
    int cells[1] = {0};
    GfxLoadStrip(path, 1, 1, 1, 1, 1, cells);
    std::string problem = GfxFileProblem(path);
    std::fflush(stderr);
    std::ofstream result(resultPath);
    result << image << "\n" << cells[0] << "\n" << problem << "\n";
    result.close();
    _exit(result ? 0 : 4);
  }
  Outcome o;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  o.peakKb = usage.ru_maxrss;
  o.printed = contents(printedPath);
  if (WIFSIGNALED(status)) {
    o.how = WTERMSIG(status) == SIGALRM ? "still loading after 10 s"
            : WTERMSIG(status) == SIGXFSZ
                ? "more than 1 MB written to stderr"
                : "ended by signal " + std::to_string(WTERMSIG(status));
    return o;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    o.how = "ended with status " + std::to_string(status);
    return o;
  }
  std::istringstream result(contents(resultPath));
  result >> o.image >> o.cell;
  std::getline(result >> std::ws, o.problem);
  o.ended = true;
  return o;
}

TEST(DamagedPng, EveryDamagedChunkIsAMissingPictureWithOneLineSayingWhy) {
  ensureHeadlessPlatform();
  for (const Damaged& c : damagedPictures) {
    SCOPED_TRACE(c.file);
    ScratchDir dir;
    dir.write("GameData\\Picture\\bakuhatu_anime.png",
              contents(fixture(c.file)));
    const std::string native = "GameData/Picture/bakuhatu_anime.png";
    Outcome o =
        loadInChild("GameData\\Picture\\bakuhatu_anime.png", dir.path());
    if (!o.ended) {
      ADD_FAILURE() << o.how
                    << "; printed (start): " << o.printed.substr(0, 300);
      continue;
    }
    EXPECT_EQ(o.image, -1);
    EXPECT_EQ(o.cell, -1);
    EXPECT_EQ(o.problem.rfind(c.why, 0), 0u) << o.problem;
    // One line for the picture, none again for the strip cut from the same
    // file; the decoder's own warnings are not left to run on.
    EXPECT_EQ(o.printed, native + ": not a picture: " + o.problem + "\n");
    EXPECT_LT(o.peakKb, 512 * 1024) << "peak resident memory in KB";
  }
}

// The checks of the chunks take no sound picture for a damaged one: every
// picture the game ships still loads.
TEST(DamagedPng, EveryShippedPictureStillLoads) {
  ensureHeadlessPlatform();
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           shippedGameDir() + "/GameData")) {
    if (entry.path().extension() != ".png") {
      continue;
    }
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(GfxFileProblem(entry.path().string()), "");
    EXPECT_GT(GfxImageWidth(GfxLoadImage(entry.path().string())), 0);
    ++pictures;
  }
  EXPECT_GT(pictures, 20);
}

}  // namespace
