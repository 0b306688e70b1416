/*
 * Loads each listed picture that has no file problem and compares its real size with the one in
 * the pictureFiles table. An entry with a cell count is a sheet, where a lost cell is an error and
 * a mere difference in size a warning; an entry without cells is a whole picture, where a
 * difference is a warning.
 */
#include "picture_sizes.h"

#include <string>

#include "data_check.h"
#include "media_files.h"
#include "platform.h"

namespace {

std::string sizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// The cells that lie wholly or partly outside a sheet of width x height.
int cellsCutShort(const PictureFile& p, int width, int height) {
  int cutShort = 0;
  for (int i = 0; i < p.count; ++i) {
    // Cells run row by row from the top left, so columns must not be 0 when there are cells. With
    // 4 columns of 32 x 48 px, cell 5 ends at 64, 96 and is cut short by a sheet 90 px high.
    int right = (i % p.columns + 1) * p.cellWidth;
    int bottom = (i / p.columns + 1) * p.cellHeight;
    cutShort += right > width || bottom > height ? 1 : 0;
  }
  return cutShort;
}

void checkCutPicture(DataCheck& check, const PictureFile& p, int width,
                     int height) {
  const std::string where = FileNativePath(p.path);
  const std::string cells = std::to_string(p.count) + " cells of " +
                            sizeText(p.cellWidth, p.cellHeight) + " px";
  int cutShort = cellsCutShort(p, width, height);
  if (cutShort > 0) {
    // Line and column stay 0, since a picture has no text position.
    check.findings.push_back(
        {where, 0, 0, true,
         "picture of " + sizeText(width, height) + " px, but the game cuts " +
             cells + " from " + sizeText(p.width, p.height) + ": " +
             std::to_string(cutShort) + " of them come out empty or cut off"});
  } else if (width != p.width || height != p.height) {
    // Reached only when every cell fits, so the other size costs no cell and a warning is enough.
    check.findings.push_back({where, 0, 0, false,
                              "picture of " + sizeText(width, height) +
                                  " px, but the game cuts " + cells +
                                  " from its top-left " +
                                  sizeText(p.width, p.height) + " only"});
  }
}

// A whole picture of another size is drawn stretched or in part.
void checkWholePicture(DataCheck& check, const PictureFile& p, int width,
                       int height) {
  // A table width of 0 means no size is expected, and the picture passes whatever its size.
  if (p.width == 0 || (width == p.width && height == p.height)) {
    return;
  }
  check.findings.push_back(
      {FileNativePath(p.path), 0, 0, false,
       "picture of " + sizeText(width, height) + " px where the game draws " +
           sizeText(p.width, p.height) + ": it is stretched or drawn in part"});
}

}  // namespace

void checkPictureSizes(DataCheck& check) {
  for (const PictureFile& p : pictureFiles) {
    // A picture the game will not draw at all is named elsewhere.
    if (!GfxFileProblem(p.path).empty()) {
      continue;
    }
    // Loaded only after the test above, so the width and height compared come from a picture
    // without a reported problem.
    int image = GfxLoadImage(p.path);
    int width = GfxImageWidth(image);
    int height = GfxImageHeight(image);
    if (p.count > 0) {
      checkCutPicture(check, p, width, height);
    } else {
      checkWholePicture(check, p, width, height);
    }
  }
}
