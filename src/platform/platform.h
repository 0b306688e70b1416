// The only door between the game and the machine. Everything outside
// src/platform/ reaches the window, drawing, text, keys, sound and files
// through these area-prefixed operations; nothing else includes SDL or any
// media library.
//
// Handles are plain integers owned by the platform. -1 marks a failed load,
// and every operation on -1 does nothing (drawing, playing, volume, ...).
//
// Two backends stand behind the same calls: a real window (the game) and a
// headless mode (tests, tools, benchmarks) that draws on a 640 x 480 software
// surface, takes its keys from a script, presents without waiting and mixes
// sound in step with the presented frames. Both draw through the same
// software renderer, so a headless run shows exactly what the window shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---------------------------------------------------------------- keys
enum class Key {
  Left,
  Right,
  Up,
  Down,
  Z,
  X,
  LCtrl,
  LShift,
  RShift,
  F1,
  F12,
  Escape,
  Backspace,
  Return,
  D,
  E,
  Count
};

constexpr int screenWidth = 640;
constexpr int screenHeight = 480;

// ---------------------------------------------------------------- system
// Must be called before SysInit. Headless mode needs no display and no
// audio device and is fully deterministic.
void SysSetHeadless(bool headless);
bool SysIsHeadless();
int SysSetWindowed(int windowed);
int SysUseArchives(int use);  // accepted; the data folders are plain files
int SysInit();                // 0 on success, -1 on failure
void SysSetTitle(const std::string& utf8Title);
// Handles window messages. Non-zero once the window is closed (or, headless,
// once SysRequestClose was called). While the window is minimised or has
// lost focus it waits here until it comes back.
int SysPump();
int SysMillis();
// Waits inside a frame without presenting (the name entry's wait for
// Backspace to be let go). It tells the wait hook first; headless, it then
// waits for nothing, so a scripted run can let time pass.
void SysWait(int milliseconds);
// Ends the platform and drops everything it holds (open files, images,
// sounds, fonts, keys held and typed, the debug text, the draw state, the
// back buffers), so that the next SysInit starts as the first one did. The
// settings made for that start stay: headless mode, the title, the hooks,
// the listeners and the fatal handler.
void SysEnd();
// SysEnd, and the settings too: the platform as a fresh process has it.
void SysReset();

// Shift-JIS (code page 932) bytes of the game's data texts to UTF-8.
// Invalid bytes become U+FFFD; never fails.
std::string SysFromShiftJis(const std::string& bytes);
// The code points of NUL-terminated UTF-8, decoded as the typed characters
// and the page's text lines are (utf8_decoder.cpp): only well-formed
// sequences give one, a broken sequence gives none.
std::vector<int> SysDecodeUtf8(const char* utf8);

// A fatal data error: prints "<file>:<line>:<column>: <what>" on stderr,
// shows a message box when a window is open, shuts the platform down and
// exits with status 1. Nothing is written. A handler installed with
// SysSetFatalHandler is called instead (tests throw from it).
struct FatalDataError {
  std::string file;
  int line = 0;
  int column = 0;
  std::string what;
  std::string message() const;  // "<file>:<line>:<column>: <what>"
};
[[noreturn]] void SysFatal(const std::string& file, int line, int column,
                           const std::string& what);
using FatalHandler = std::function<void(const FatalDataError&)>;
void SysSetFatalHandler(FatalHandler handler);  // empty: the default

// A message box with the text (UTF-8), outside the game, for a failure the
// player would otherwise not see when started from the desktop's menu.
// Waits until it is closed; false where no box can be shown (no display).
bool SysShowErrorBox(const std::string& text);

// ---------------------------------------------------------------- graphics
using Colour = std::uint32_t;  // 0xRRGGBB

void GfxUseBackBuffer();
void GfxClear();
void GfxSetClearColour(int r, int g, int b);
// Shows the back buffer with the debug text on top, paced to exactly 60
// frames per second on the high-resolution clock (the window) or at once
// (headless). The window takes it in its framebuffer, with no GPU driver,
// unless the player names a renderer through SDL_RENDER_DRIVER.
void GfxPresent();

// -1 for a missing file or one that is no picture; the latter is named on
// stderr once, at its first load until SysEnd.
int GfxLoadImage(const std::string& path);
// Why GfxLoadImage and GfxLoadStrip would take the file for a missing
// picture ("cannot open file", or: not a regular file, over 128 MiB, not a
// PNG, beyond 4096 x 4096 pixels, a damaged chunk named with its offset,
// not decodable), in the words they print; empty when it would be drawn.
// Decodes the whole file, as they do at the load.
std::string GfxFileProblem(const std::string& path);
// Cuts a picture into count cells of cellW x cellH, row by row, into handles
// (which must hold count entries). Every handle is -1 when the file fails.
int GfxLoadStrip(const std::string& path, int count, int columns, int rows,
                 int cellW, int cellH, int* handles);
int GfxImageWidth(int image);   // 0 for -1
int GfxImageHeight(int image);  // 0 for -1
// A new image: the colours of image inverted, its alpha kept.
int GfxInvert(int image);

void GfxDraw(int x, int y, int image, bool transparent);
// (x2, y2) exclusive; x2 < x1 or y2 < y1 mirrors on that axis. Nearest
// neighbour sampling.
void GfxDrawStretched(int x1, int y1, int x2, int y2, int image,
                      bool transparent);
void GfxFillRect(int x1, int y1, int x2, int y2, Colour colour, bool filled);
// mode 0: normal alpha blending; mode 2: additive, source x amount / 255.
void GfxSetBlend(int mode, int amount);
// Multiplies every later draw (pictures, rectangles, text) by r,g,b / 255.
void GfxSetBright(int r, int g, int b);
Colour GfxRgb(int r, int g, int b);

// Fonts. Faces are resolved through fontconfig asking for Japanese; the
// face "ＭＳ 明朝" / "MS Mincho" resolves to a Mincho face, the default
// font to a Gothic face. Rendered strings are cached per text, font and
// colour.
int GfxCreateFont(const std::string& face, int size, int thickness, int type);
void GfxTextFont(int x, int y, const std::string& utf8, Colour colour,
                 int font);
void GfxText(int x, int y, const std::string& utf8, Colour colour);
void GfxTextFormat(int x, int y, Colour colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The font file a font was resolved to (empty for an unknown font).
std::string GfxFontFile(int font);
// The font GfxText draws with at its present size, thickness and type.
int GfxDefaultFont();
void GfxSetFontSize(int size);            // default font, 16 at start
void GfxSetFontThickness(int thickness);  // 6 at start
void GfxSetFontType(int type);            // 0 plain at start
int GfxFontSize();

// Text drawn at the top left by every present until cleared.
void DbgPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DbgClear();

// ---------------------------------------------------------------- keys
// The state as the window system last told it: at the end of every present
// and in every SysPump (a loop that waits for a key inside a frame pumps).
int KeyIsDown(Key key);
int KeyReadChar();  // next typed character; 0 if none; 8 BS, 13 Return
void KeyClearChars();

// What the keyboard told the game, in the order it told it: every answer of
// KeyIsDown, every character put into the queue, every take from it (an
// empty one too) and every emptying. The run recorder listens here in the
// real window; listening changes nothing the game sees.
struct KeyEvent {
  enum class Kind { Read, Queued, Taken, Cleared };
  Kind kind = Kind::Read;
  Key key = Key::Count;  // Read
  int value = 0;         // Read: the answer; Queued, Taken: the character
};
void KeySetListener(std::function<void(const KeyEvent&)> listener);

// ---------------------------------------------------------------- sound
// Every sound has three voices used in turn; a new play restarts the oldest.
int SndLoad(const std::string& path);
// mode 1: once, 3: looped, both in the background from the start; mode 0:
// resume from where the sound was stopped (looped when it was looped).
void SndPlay(int sound, int mode);
void SndStop(int sound);
int SndIsPlaying(int sound);
void SndSetVolume(int volume, int sound);  // 0..255, 255 = unchanged
void SndSetLoopStart(int milliseconds, int sound);
// Why SndLoad would refuse the file ("cannot open file", not a regular
// file, over 128 MiB, not a sound, or a header out of range:
// rate outside 8000-192000 Hz, other than 1 or 2 channels, longer than 10
// minutes where it is decoded whole: at a rate other than 44100 Hz; music
// at 44100 Hz is streamed, of any length), in the words it prints; empty
// when the sound would play.
std::string SndFileProblem(const std::string& path);

// ---------------------------------------------------------------- files
// Data files, read byte by byte. Paths may be written with backslashes.
// Only regular files are read, a data file up to this size (a 200 x 200 map
// is a few hundred kilobytes): a named pipe would hold the open, a link to
// a device never ends.
constexpr size_t fileDataLimit = size_t{16} << 20;
int FileOpen(const std::string& path);  // 0 on failure
// The first limit bytes of the file (all of a shorter one), every byte as
// it is; false if it is missing (why stays empty), cannot be opened, is no
// regular file or cannot be read (why says so).
bool FileReadStart(const std::string& path, size_t limit, std::string& bytes,
                   std::string& why);
// Replacing a file whole, for the rankings. FileLock takes an exclusive
// lock on its own lock file at path (made if missing, never through a
// link), waiting up to waitMs for another holder; -1 with why when it
// cannot. The lock ends with FileUnlock or with the process.
int FileLock(const std::string& path, int waitMs, std::string& why);
void FileUnlock(int lock);
// Writes bytes to a new file at FileSavingPath(path), created exclusively
// (whatever stood there is removed, never written through), puts it on the
// disk and renames it over path: path holds the old bytes or the new ones,
// whenever the game dies. The caller holds the lock of path. false with why.
bool FileReplace(const std::string& path, const std::string& bytes,
                 std::string& why);
std::string FileSavingPath(const std::string& path);
int FileGetc(int file);  // next byte, 255 at the end
// Reads a line without its CR LF into buffer (size bytes with the
// terminator); returns its length, -1 at the end.
int FileGets(char* buffer, int size, int file);
int FileEof(int file);  // 1 at the end
void FileClose(int file);
// Where the last byte returned by FileGetc stood (line and column from 1),
// for the messages of fatal data errors.
int FileLine(int file);
int FileColumn(int file);
std::string FilePath(int file);
// Backslashes to slashes; the working folder is the game's root. Messages
// name data files in this form, the one the player sees in the folder.
std::string FileNativePath(const std::string& path);

// A data file open for as long as the object lives, so that it is closed on
// every way out of a reader, a fatal data error thrown through a test's or a
// tool's handler included. A file that cannot be opened gives handle 0.
class DataFile {
 public:
  explicit DataFile(const std::string& path) : handle_(FileOpen(path)) {}
  ~DataFile() { FileClose(handle_); }
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  bool isOpen() const { return handle_ != 0; }
  int handle() const { return handle_; }

 private:
  int handle_;
};

// The two fatal data errors of the readers, each in one wording:
// "<path>:0:0: cannot open file" for a needed file that cannot be opened,
// and "<path>:<line>:<column>: <what>" where the last byte read stands.
[[noreturn]] void FileFatalCannotOpen(const std::string& path);
[[noreturn]] void FileFatalAt(int file, const std::string& what);

// A file named on a tool's command line (a script of keys), whole, when it
// is a regular file of at most limit bytes, read as the data files are;
// false with why (it cannot be opened, is no regular file, is larger, cannot
// be read). The path is used as given: no backslash is turned.
bool FileReadBounded(const std::string& native, size_t limit,
                     std::string& bytes, std::string& why);

// ---------------------------------------------------------------- output
// Files written at a player's or a tool's asking (a recording, a trace, a
// picture of a frame), at paths as given. Only a regular file is written,
// opened without waiting for a pipe; every failure gives false or -1 with
// why, in words for a message (a full disk, not a regular file, ...).
int FileCreateOutput(const std::string& native, std::string& why);  // emptied
bool FileWriteOutput(int fd, long long offset, const void* bytes, size_t size,
                     std::string& why);
bool FileCloseOutput(int fd, std::string& why);
// Created, written whole and closed.
bool FileSaveOutput(const std::string& native,
                    const std::vector<unsigned char>& bytes, std::string& why);

// ---------------------------------------------------------------- headless
// Only meaningful in headless mode (tests, the replay tool, benchmarks).
void KeySetDown(Key key, bool down);  // scripted key state
void KeyPushChar(int character);      // into the typed-character queue
// A key event as the window system delivers it (repeat: an auto-repeat of a
// held key), handled exactly as the window's own events are.
void KeyFeedEvent(Key key, bool down, bool repeat);
void SysRequestClose();  // SysPump then reports closed
// Called at the end of every GfxPresent, after the frame was shown; the
// replay tool feeds its keys and writes its trace from here.
void SysSetPresentHook(std::function<void()> hook);
long long SysPresentedFrames();  // presents since SysInit
// Called by every SysWait, in the window too (the run recorder).
void SysSetWaitHook(std::function<void()> hook);

// The renderer's fast paths (on at start) or the plain per-pixel path
// alone; both draw the same pixels.
void GfxUseFastPaths(bool on);
// Pictures loaded from now on held compact where that is exact, as a
// palette and an index a pixel (on at start), or plain, four bytes a pixel;
// both draw the same pixels. A file loaded once each way is held twice.
void GfxUseCompactPictures(bool on);
// A picture made of 0xAARRGGBB pixels, row by row, held as a loaded one
// is; -1 when the size and the pixels do not agree.
int GfxAddPicture(int width, int height,
                  const std::vector<std::uint32_t>& pixels);
// The bytes the picture's pixels are held in (four a pixel plain, the
// palette included compact); 0 for no picture.
long GfxPictureBytes(int image);
// A frame whose draws repeat the last frame's (a clear first, then the same
// pictures, texts and rectangles with the same settings) is not drawn
// again: the back buffer holds it already (on at start). The count is of
// the presents since SysInit that skipped so.
void GfxSkipUnchangedFrames(bool on);
long long GfxUnchangedFramesSkipped();

// The back buffer as drawn so far, and as it was last presented (headless:
// a window keeps no copy of the presented frame).
std::uint32_t GfxReadPixel(int x, int y);  // 0xRRGGBB of the back buffer
std::uint32_t GfxReadPresentedPixel(int x, int y);
// The whole frame last presented: 640 x 480 pixels 0xFFRRGGBB, row by row;
// read it before drawing on.
const std::uint32_t* GfxPresentedFrame();
// Pictures are written as output files (see FileCreateOutput): false, with
// why when given, if the file cannot be written whole.
bool GfxSavePresentedPng(const std::string& path, std::string* why = nullptr);
// The frame last presented as a window of width x height shows it: scaled
// by the largest whole factor that fits, centred on black, or its middle
// in a window smaller than the frame. Into 32-bit pixels, pitch bytes a
// row; the black only withBorders, as a window writes it once per size.
void GfxScalePresented(std::uint32_t* pixels, int pitch, int width, int height,
                       bool withBorders);

// One draw of a picture, as the renderer received it (for tests of draw
// order and culling). Text and rectangles are recorded with image -1.
struct DrawCall {
  int image;
  int x1, y1, x2, y2;
  bool transparent;
  int blendMode, blendAmount;
  int brightR, brightG, brightB;
};
void GfxSetDrawListener(std::function<void(const DrawCall&)> listener);

// Sound mixed for the frames presented since the last take, at most the
// last 15 seconds of them (stereo, 44100 Hz, 16 bit interleaved). Headless:
// 735 frames of samples per present.
constexpr int soundRate = 44100;
std::vector<std::int16_t> SndTakeMixed();
// Called whenever a play starts (mode as given to SndPlay).
void SndSetPlayListener(std::function<void(int sound, int mode)> listener);

// Saves a picture of any size (0xRRGGBB pixels, row by row) as an opaque PNG:
// the data checker's stage renders.
bool GfxSavePixelsPng(const std::string& path, int width, int height,
                      const std::vector<std::uint32_t>& pixels,
                      std::string* why = nullptr);
