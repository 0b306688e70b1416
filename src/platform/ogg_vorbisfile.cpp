// OGG Vorbis through libvorbisfile, from bytes held in memory or from the
// music's file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ogg_memory.h"

// Defined only here, so code that includes the header needs nothing of libvorbisfile; OggDecoder
// holds it by pointer for that reason.
struct OggCodec {
  OggVorbis_File file;
};

namespace {

// Bytes in memory win over the file. readFromFileFromNowOn stores the old length in size, so the
// answer is the same before and after the switch.
size_t sizeOf(const OggBytes& source) {
  return source.bytes.empty() && source.file >= 0 ? source.size
                                                  : source.bytes.size();
}

// All of `wanted` bytes at `position` of the file, or false.
bool readFile(int file, unsigned char* out, size_t wanted, size_t position) {
  // pread may give fewer bytes than asked, so it is repeated from where it stopped. It takes its
  // own offset and leaves the descriptor's alone, so decoders over one source do not disturb each
  // other.
  while (wanted > 0) {
    ssize_t got = ::pread(file, out, wanted, static_cast<off_t>(position));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;
    }
    out += got;
    wanted -= static_cast<size_t>(got);
    position += static_cast<size_t>(got);
  }
  return true;
}

// Called by the library in the manner of fread. The subtraction cannot wrap: seekBytes and the
// clamp below keep position between 0 and the length.
size_t readBytes(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<OggDecoder::Reader*>(source);
  size_t available = sizeOf(*r->source) - r->position;
  size_t wanted = std::min(size * count, available);
  if (wanted == 0) {
    return 0;  // an empty file has no bytes to copy from
  }
  if (!r->source->bytes.empty()) {
    std::memcpy(out, r->source->bytes.data() + r->position, wanted);
  } else if (!readFile(r->source->file, static_cast<unsigned char*>(out),
                       wanted, r->position)) {
    return 0;  // a file cut short while playing ends the stream
  }
  r->position += wanted;
  // The answer counts items, not bytes.
  return size == 0 ? 0 : wanted / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<OggDecoder::Reader*>(source);
  long long base = whence == SEEK_SET ? 0
                   : whence == SEEK_CUR
                       ? static_cast<long long>(r->position)
                       : static_cast<long long>(sizeOf(*r->source));
  long long to = base + offset;
  // The end itself is a valid place: the library seeks there and calls tellBytes to learn the
  // length.
  if (to < 0 || to > static_cast<long long>(sizeOf(*r->source))) {
    return -1;
  }
  r->position = static_cast<size_t>(to);
  return 0;
}

long tellBytes(void* source) {
  return static_cast<long>(static_cast<OggDecoder::Reader*>(source)->position);
}

// With no close callback ov_clear leaves the source alone: it belongs to the caller and must
// outlive the decoder.
const ov_callbacks memoryCallbacks = {readBytes, seekBytes, nullptr, tellBytes};

// Whether the open file holds exactly these bytes.
bool holdsBytes(int file, const std::vector<unsigned char>& bytes) {
  struct stat about {};
  if (::fstat(file, &about) != 0 || !S_ISREG(about.st_mode) ||
      static_cast<unsigned long long>(about.st_size) != bytes.size()) {
    return false;
  }
  unsigned char chunk[65536];
  // The last part may be short: 150000 bytes are compared as 65536, 65536 and 18928.
  for (size_t at = 0; at < bytes.size(); at += sizeof chunk) {
    size_t part = std::min(sizeof chunk, bytes.size() - at);
    if (!readFile(file, chunk, part, at) ||
        std::memcmp(chunk, bytes.data() + at, part) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Music is most of the sounds' bytes (7 MB of the game's 7.5); read from
// the page cache while it plays, it costs the process none of its memory.
void readFromFileFromNowOn(OggBytes& source, const std::string& native) {
  // O_NONBLOCK keeps a named pipe from holding the open; holdsBytes then turns it down as no
  // regular file.
  int file = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    return;
  }
  if (!holdsBytes(file, source.bytes)) {
    ::close(file);
    return;
  }
  if (source.file >= 0) {
    ::close(source.file);
  }
  // The length must be taken before the bytes are cleared, since sizeOf and readBytes turn to the
  // file once bytes is empty. A decoder already open goes on from its position.
  source.file = file;
  source.size = source.bytes.size();
  source.bytes.clear();
  source.bytes.shrink_to_fit();
}

OggDecoder::~OggDecoder() {
  // After a failed open the library has already cleared its state, so only the memory is left to
  // free.
  if (open) {
    ov_clear(&codec->file);
  }
  delete codec;
}

std::unique_ptr<OggDecoder> openOgg(const OggBytes& source) {
  auto decoder = std::make_unique<OggDecoder>();
  decoder->reader.source = &source;
  decoder->codec = new OggCodec;
  // The library keeps the reader's address for its callbacks. It stays valid because the decoder
  // is on the heap and cannot be copied; moving the unique_ptr does not move it.
  if (ov_open_callbacks(&decoder->reader, &decoder->codec->file, nullptr, 0,
                        memoryCallbacks) != 0) {
    return nullptr;
  }
  decoder->open = true;
  vorbis_info* info = ov_info(&decoder->codec->file, -1);
  if (info == nullptr) {
    return nullptr;
  }
  decoder->channels = info->channels;
  decoder->rate = info->rate;
  decoder->frames = ov_pcm_total(&decoder->codec->file, -1);
  return decoder;
}

long decodeStereo(OggDecoder& decoder, std::int16_t* out, long frames) {
  const int channels = decoder.channels;
  std::int16_t raw[4096];
  long done = 0;
  while (done < frames) {
    // raw holds 4096 samples: 2048 frames of stereo or 4096 of mono a turn.
    long wantFrames =
        std::min<long>(frames - done, sizeof raw / sizeof raw[0] / channels);
    int section = 0;
    // Asks for little-endian signed 16-bit samples. One call often gives less than asked, hence
    // the loop.
    long got =
        ov_read(&decoder.codec->file, reinterpret_cast<char*>(raw),
                static_cast<int>(wantFrames * channels * 2), 0, 2, 1, &section);
    // A gap in the data is no end: the next read goes on after it. Other errors end the decoding
    // like the end of the stream.
    if (got == OV_HOLE) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    long gotFrames = got / (2 * channels);
    for (long i = 0; i < gotFrames; ++i) {
      std::int16_t left = raw[i * channels];
      std::int16_t right = channels > 1 ? raw[i * channels + 1] : left;
      out[(done + i) * 2] = left;
      out[(done + i) * 2 + 1] = right;
    }
    done += gotFrames;
  }
  return done;
}

bool seekOgg(OggDecoder& decoder, long long frame) {
  return decoder.codec != nullptr &&
         ov_pcm_seek(&decoder.codec->file, frame) == 0;
}
