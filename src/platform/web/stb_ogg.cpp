// OGG Vorbis in the page, through stb_vorbis, from bytes held in memory.
#include <stb_vorbis.h>

#include <algorithm>

#include "platform/ogg_memory.h"

struct OggCodec {
  stb_vorbis* vorbis = nullptr;
};

OggDecoder::~OggDecoder() {
  if (codec != nullptr && codec->vorbis != nullptr) {
    stb_vorbis_close(codec->vorbis);
  }
  delete codec;
}

std::unique_ptr<OggDecoder> openOgg(const OggBytes& source) {
  auto decoder = std::make_unique<OggDecoder>();
  decoder->reader.source = &source;
  if (source.bytes.empty()) {
    return nullptr;
  }
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(
      source.bytes.data(), static_cast<int>(source.bytes.size()), &error,
      nullptr);
  if (vorbis == nullptr) {
    return nullptr;
  }
  decoder->codec = new OggCodec{vorbis};
  decoder->open = true;
  stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  decoder->channels = info.channels;
  decoder->rate = static_cast<long>(info.sample_rate);
  decoder->frames = stb_vorbis_stream_length_in_samples(vorbis);
  return decoder;
}

// The page's files live in its memory already: the bytes stay where they are.
void readFromFileFromNowOn(OggBytes&, const std::string&) {}

long decodeStereo(OggDecoder& decoder, std::int16_t* out, long frames) {
  if (decoder.codec == nullptr) {
    return 0;
  }
  long done = 0;
  while (done < frames) {
    int want = static_cast<int>(std::min<long>(frames - done, 4096));
    // Mono is doubled, channels beyond two are mixed in: as stereo.
    int got = stb_vorbis_get_samples_short_interleaved(
        decoder.codec->vorbis, 2, out + done * 2, want * 2);
    if (got <= 0) {
      break;
    }
    done += got;
  }
  return done;
}

bool seekOgg(OggDecoder& decoder, long long frame) {
  return decoder.codec != nullptr &&
         stb_vorbis_seek(decoder.codec->vorbis,
                         static_cast<unsigned int>(frame)) != 0;
}
