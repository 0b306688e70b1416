#include "platform/ogg_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

size_t readBytes(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<OggDecoder::Reader*>(source);
  size_t available = r->source->bytes.size() - r->position;
  size_t wanted = std::min(size * count, available);
  if (wanted == 0) {
    return 0;  // an empty file has no bytes to copy from
  }
  std::memcpy(out, r->source->bytes.data() + r->position, wanted);
  r->position += wanted;
  return size == 0 ? 0 : wanted / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<OggDecoder::Reader*>(source);
  long long base = whence == SEEK_SET ? 0
                   : whence == SEEK_CUR
                       ? static_cast<long long>(r->position)
                       : static_cast<long long>(r->source->bytes.size());
  long long to = base + offset;
  if (to < 0 || to > static_cast<long long>(r->source->bytes.size())) {
    return -1;
  }
  r->position = static_cast<size_t>(to);
  return 0;
}

long tellBytes(void* source) {
  return static_cast<long>(static_cast<OggDecoder::Reader*>(source)->position);
}

const ov_callbacks memoryCallbacks = {readBytes, seekBytes, nullptr, tellBytes};

std::vector<std::int16_t> resample(const std::vector<std::int16_t>& in,
                                   long rate) {
  long long inFrames = static_cast<long long>(in.size() / 2);
  long long outFrames = inFrames * soundRate / rate;
  std::vector<std::int16_t> out(static_cast<size_t>(outFrames) * 2);
  for (long long i = 0; i < outFrames; ++i) {
    // Linear between the two neighbouring source frames, in 32.32 steps.
    long long at = (i * rate << 16) / soundRate;
    long long j = at >> 16;
    long long f = at & 0xFFFF;
    long long k = std::min(j + 1, inFrames - 1);
    for (int c = 0; c < 2; ++c) {
      long long a = in[j * 2 + c], b = in[k * 2 + c];
      out[i * 2 + c] = static_cast<std::int16_t>(a + ((b - a) * f >> 16));
    }
  }
  return out;
}

}  // namespace

OggDecoder::~OggDecoder() {
  if (open) {
    ov_clear(&file);
  }
}

std::unique_ptr<OggDecoder> openOgg(const OggBytes& source) {
  auto decoder = std::make_unique<OggDecoder>();
  decoder->reader.source = &source;
  if (ov_open_callbacks(&decoder->reader, &decoder->file, nullptr, 0,
                        memoryCallbacks) != 0) {
    return nullptr;
  }
  decoder->open = true;
  vorbis_info* info = ov_info(&decoder->file, -1);
  if (info == nullptr) {
    return nullptr;
  }
  decoder->channels = info->channels;
  decoder->rate = info->rate;
  decoder->frames = ov_pcm_total(&decoder->file, -1);
  return decoder;
}

std::string soundHeaderProblem(const OggDecoder& decoder) {
  if (decoder.rate < minSoundRate || decoder.rate > maxSoundRate) {
    return "sample rate " + std::to_string(decoder.rate) + " Hz is outside " +
           std::to_string(minSoundRate) + "-" + std::to_string(maxSoundRate);
  }
  if (decoder.channels < 1 || decoder.channels > 2) {
    return std::to_string(decoder.channels) +
           " channels where a sound has 1 or 2";
  }
  if (decoder.frames < 0) {
    return "no length in its header";
  }
  if (!playedStreamed(decoder) &&
      decoder.frames > maxDecodedSeconds * decoder.rate) {
    return "length of " + std::to_string(decoder.frames) + " samples at " +
           std::to_string(decoder.rate) + " Hz is beyond " +
           std::to_string(maxDecodedSeconds / 60) +
           " minutes, the bound of a sound decoded whole (only one at " +
           std::to_string(soundRate) + " Hz is streamed)";
  }
  return "";
}

bool playedStreamed(const OggDecoder& decoder) {
  return decoder.rate == soundRate &&
         decoder.frames > streamedBeyondSeconds * soundRate;
}

long decodeStereo(OggDecoder& decoder, std::int16_t* out, long frames) {
  const int channels = decoder.channels;
  std::int16_t raw[4096];
  long done = 0;
  while (done < frames) {
    long wantFrames =
        std::min<long>(frames - done, sizeof raw / sizeof raw[0] / channels);
    int section = 0;
    long got =
        ov_read(&decoder.file, reinterpret_cast<char*>(raw),
                static_cast<int>(wantFrames * channels * 2), 0, 2, 1, &section);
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

std::vector<std::int16_t> decodeWhole(OggDecoder& decoder) {
  std::vector<std::int16_t> pcm;
  const long long claimed = std::clamp(
      decoder.frames, 0LL, maxDecodedSeconds * std::max(decoder.rate, 1L));
  pcm.reserve(static_cast<size_t>(
                  std::min(claimed, 10LL * std::max(decoder.rate, 1L))) *
              2);
  const size_t bound = static_cast<size_t>(claimed) * 2;
  std::int16_t chunk[8192];
  long got;
  while (pcm.size() < bound && (got = decodeStereo(decoder, chunk, 4096)) > 0) {
    pcm.insert(pcm.end(), chunk, chunk + got * 2);
  }
  if (decoder.rate != soundRate && decoder.rate > 0 && !pcm.empty()) {
    pcm = resample(pcm, decoder.rate);
  }
  return pcm;
}
