// OGG Vorbis read from bytes held in memory or, for long music on the
// desktop, from its file left open, so that music is decoded while it plays
// and its compressed bytes are not part of the game's memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggBytes {
  std::vector<unsigned char> bytes;
  // When bytes is empty and file is open: the stream is read from there,
  // `size` bytes long. Closed with the sound.
  int file = -1;
  std::size_t size = 0;
  OggBytes() = default;
  OggBytes(const OggBytes&) = delete;
  OggBytes& operator=(const OggBytes&) = delete;
  ~OggBytes();
};

// The decoding library's own state, behind each backend's decoder.
struct OggCodec;

// A decoder over shared bytes; closes itself.
struct OggDecoder {
  OggCodec* codec = nullptr;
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

// What a sound's header may claim: beyond these a stream is refused. A
// sound at the mix rate longer than streamedBeyondSeconds (music) stays
// compressed and is decoded while it plays, so its length costs no memory
// and has no bound; any other is decoded whole into memory (resampled if
// its rate is another), and longer than maxDecodedSeconds its samples would
// need far more memory than any sound of a game.
constexpr long minSoundRate = 8000;
constexpr long maxSoundRate = 192000;
constexpr long long streamedBeyondSeconds = 10;
constexpr long long maxDecodedSeconds = 10LL * 60;

std::unique_ptr<OggDecoder> openOgg(const OggBytes& source);
// Where the backend can read a file while the sound plays, lets go of the
// bytes read from `native` and reads them from the file from now on; the
// bytes stay when the file is no longer the one they were read from.
void readFromFileFromNowOn(OggBytes& source, const std::string& native);
// Moves the decoder to a frame from the start; false when it cannot.
bool seekOgg(OggDecoder& decoder, long long frame);
// Whether the stream is played from its compressed bytes.
bool playedStreamed(const OggDecoder& decoder);
// Why an opened stream is refused, in a few words; empty when it is fine.
std::string soundHeaderProblem(const OggDecoder& decoder);
// Decodes up to `frames` frames as interleaved stereo 16-bit (mono doubled,
// channels beyond two dropped); fewer at the end of the stream.
long decodeStereo(OggDecoder& decoder, std::int16_t* out, long frames);
// The whole stream as interleaved stereo at 44100 Hz, resampled if needed;
// no more than the header's length (and maxDecodedSeconds) is decoded, and
// memory grows with what the stream really holds, not with what it claims.
std::vector<std::int16_t> decodeWhole(OggDecoder& decoder);
