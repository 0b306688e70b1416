// OGG Vorbis read from bytes held in memory, so that long music is kept
// compressed and decoded while it plays.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <vector>

struct OggBytes {
  std::vector<unsigned char> bytes;
};

// A decoder over shared bytes; closes itself.
struct OggDecoder {
  OggVorbis_File file;
  struct Reader {
    const OggBytes* source = nullptr;
    size_t position = 0;
  } reader;
  bool open = false;
  int channels = 0;
  long rate = 0;
  long long frames = 0;
  OggDecoder() = default;
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  ~OggDecoder();
};

std::unique_ptr<OggDecoder> openOgg(const OggBytes& source);
// Decodes up to `frames` frames as interleaved stereo 16-bit (mono doubled,
// channels beyond two dropped); fewer at the end of the stream.
long decodeStereo(OggDecoder& decoder, std::int16_t* out, long frames);
// The whole stream as interleaved stereo at 44100 Hz, resampled if needed.
std::vector<std::int16_t> decodeWhole(OggDecoder& decoder);
