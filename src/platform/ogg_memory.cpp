/*
 * Judges a sound from its header and decodes it whole to interleaved stereo at soundRate. The
 * header check also decides, through playedStreamed, whether the length bound applies, since a
 * streamed sound is never held whole. Decoding trusts the claimed length only as a bound and
 * resamples at the end if the rate differs.
 */
#include "platform/ogg_memory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

std::vector<std::int16_t> resample(const std::vector<std::int16_t>& in,
                                   long rate) {
  long long inFrames = static_cast<long long>(in.size() / 2);
  // Rounding down keeps every source position below inFrames; rate must be above zero.
  long long outFrames = inFrames * soundRate / rate;
  std::vector<std::int16_t> out(static_cast<size_t>(outFrames) * 2);
  for (long long i = 0; i < outFrames; ++i) {
    // Linear between the two neighbouring source frames, in 32.32 steps.
    long long at = (i * rate << 16) / soundRate;
    // The upper bits are the source frame, the low 16 the fraction: at half of soundRate, i = 3
    // gives j = 1 and f = 32768, midway between frames 1 and 2.
    long long j = at >> 16;
    long long f = at & 0xFFFF;
    // The last frame has no successor, so it is blended with itself.
    long long k = std::min(j + 1, inFrames - 1);
    for (int c = 0; c < 2; ++c) {
      long long a = in[j * 2 + c], b = in[k * 2 + c];
      out[i * 2 + c] = static_cast<std::int16_t>(a + ((b - a) * f >> 16));
    }
  }
  return out;
}

}  // namespace

OggBytes::~OggBytes() {
  if (file >= 0) {
    ::close(file);
  }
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

std::vector<std::int16_t> decodeWhole(OggDecoder& decoder) {
  std::vector<std::int16_t> pcm;
  // A negative length becomes 0, which yields an empty result.
  const long long claimed = std::clamp(
      decoder.frames, 0LL, maxDecodedSeconds * std::max(decoder.rate, 1L));
  // Reserves ten seconds at most, so a false length in the header cannot claim much memory up
  // front.
  pcm.reserve(static_cast<size_t>(
                  std::min(claimed, 10LL * std::max(decoder.rate, 1L))) *
              2);
  const size_t bound = static_cast<size_t>(claimed) * 2;
  std::int16_t chunk[8192];
  long got;
  // The bound is tested before each chunk, so the last one may run past it by less than 4096
  // frames.
  while (pcm.size() < bound && (got = decodeStereo(decoder, chunk, 4096)) > 0) {
    pcm.insert(pcm.end(), chunk, chunk + got * 2);
  }
  if (decoder.rate != soundRate && decoder.rate > 0 && !pcm.empty()) {
    pcm = resample(pcm, decoder.rate);
  }
  return pcm;
}
