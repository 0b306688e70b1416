// The data texts name Windows faces. Debian's fontconfig maps none of them
// to a Japanese font, so our own aliases point them at the IPA faces; and
// because fontconfig answers every question with some font, the family
// that comes back is checked before it is used.
#include "platform/font_resolver.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "platform/platform_state.h"

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file.
const char defaultFontFace[] = "IPAGothic";

namespace {

struct FaceAlias {
  const char* face;
  const char* installed;
};

// Wide and Latin spellings need entries of their own, because expectedFamily compares the names
// byte for byte.
const FaceAlias faceAliases[] = {
    {"ＭＳ 明朝", "IPAMincho"},        {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS PMincho", "IPAPMincho"},
    {"ＭＳ ゴシック", "IPAGothic"},    {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
};

std::string aliasConfig() {
  std::string xml =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
  for (const FaceAlias& a : faceAliases) {
    // The names go in unescaped, so an entry must not contain < or &. The strong binding makes the
    // family outweigh the language in fontconfig's choice; a weak one would rank below it.
    xml += "<alias binding=\"strong\"><family>";
    xml += a.face;
    xml += "</family><prefer><family>";
    xml += a.installed;
    xml += "</family></prefer></alias>\n";
  }
  xml += "</fontconfig>\n";
  return xml;
}

// The family the face must come back as: the alias target or itself.
std::string expectedFamily(const std::string& face) {
  for (const FaceAlias& a : faceAliases) {
    if (face == a.face) {
      return a.installed;
    }
  }
  return face;
}

// A font can carry several family names, for instance one per language, so each is tried until the
// index runs out.
bool hasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0;
       FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
      return true;
    }
  }
  return false;
}

// A match in language but not in territory is accepted too. The language set belongs to the
// pattern and is not freed here.
bool showsJapanese(FcPattern* match) {
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) != FcResultMatch) {
    return false;
  }
  return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) !=
         FcLangDifferentLang;
}

// Empty when fontconfig found nothing better than an unrelated face.
std::string matchFile(const std::string& family, bool familyMustMatch) {
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) {
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // This step applies the aliases to the pattern, so it must come before the match.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  FcChar8* path = nullptr;
  if (match != nullptr &&
      (!familyMustMatch || hasFamily(match, expectedFamily(family))) &&
      showsJapanese(match) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path points into the match, so it is copied before the match is destroyed.
    file = reinterpret_cast<const char*>(path);
  }
  if (match != nullptr) {
    FcPatternDestroy(match);
  }
  return file;
}

std::map<std::string, std::string>& resolved() {
  static std::map<std::string, std::string> files;
  return files;
}

std::string resolveUncached(const std::string& face) {
  std::string file = matchFile(face, true);
  if (!file.empty()) {
    return file;
  }
  // The default face never enters this branch, so the call back into resolveFontFile goes only one
  // level deep. It also caches the default's file under its own name.
  if (face != defaultFontFace) {
    std::fprintf(stderr, "font \"%s\" is not installed; using %s\n",
                 face.c_str(), defaultFontFace);
    return resolveFontFile(defaultFontFace);
  }
  // Last resort: no family is asked for, and whatever font comes back only has to show Japanese.
  file = matchFile("", false);
  if (file.empty()) {
    std::fprintf(stderr, "no Japanese font is installed; texts not drawn\n");
  } else {
    std::fprintf(stderr, "font %s is not installed; using %s\n",
                 defaultFontFace, file.c_str());
  }
  return file;
}

}  // namespace

namespace {

void configure() {
  FcInit();
  std::string xml = aliasConfig();
  if (!FcConfigParseAndLoadFromMemory(
          FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(xml.c_str()),
          FcTrue)) {
    std::fprintf(stderr, "the font aliases were not accepted\n");
  }
}

// fontconfig reads every configuration file and font cache of the system
// when it starts, a few milliseconds: on a thread of its own, while the
// window is made. Nothing else asks fontconfig anything until it is done.
std::thread& configuring() {
  static std::thread thread;
  return thread;
}

void waitForConfiguration() {
  if (configuring().joinable()) {
    configuring().join();
  }
}

}  // namespace

void startFontResolver() {
  resolved().clear();  // made now, to outlive the fonts' exit handler
  // The aliases join fontconfig's configuration once per process: it keeps
  // them until finishFontResolver, and each parse costs memory of its own.
  static bool configured = false;
  std::thread& thread = configuring();
  if (configured) {
    return;
  }
  configured = true;
  // Headless there is no window to wait for, and no thread is left for a
  // forked process (a death test) to wait on.
  if (platformState().headless) {
    configure();
    return;
  }
  thread = std::thread(configure);
}

void endFontResolver() { resolved().clear(); }

void finishFontResolver() {
  waitForConfiguration();
  endFontResolver();
  FcFini();
}

std::string resolveFontFile(const std::string& face) {
  waitForConfiguration();
  auto it = resolved().find(face);
  if (it != resolved().end()) {
    return it->second;
  }
  std::string file = resolveUncached(face);
  resolved()[face] = file;
  return file;
}
