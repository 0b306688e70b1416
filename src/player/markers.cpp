/*
 * Sets up, animates and draws three groups of small pictures pinned to places on the map.
 * createMarkers comes first, as it gives each record its stage, place, period and images.
 * updateMarkers then turns map places into screen places from the map's scroll and decides which
 * are visible, and drawMarkers relies on both. Records start out invisible, so drawing before an
 * update shows none of them.
 */
#include "markers.h"

#include <algorithm>

#include "flag_store.h"
#include "media_files.h"
#include "platform.h"
#include "stage_map.h"

namespace {

// The whole record is reset, images included, so pictures must be loaded or shared after this
// call.
void place(MarkerRecord& marker, int stage, int x, int y, int period) {
  marker = MarkerRecord{};
  marker.stageNumber = stage;
  marker.mapX = x;
  marker.mapY = y;
  marker.period = period;
}

// Copies the image numbers only: both records draw the same loaded pictures.
void shareImages(const MarkerRecord& from, MarkerRecord& to) {
  std::copy(std::begin(from.images), std::end(from.images),
            std::begin(to.images));
}

void update(MarkerRecord& marker, const StageMap& map) {
  if (marker.stageNumber != map.stageNumber) {
    marker.visible = false;  // its animation waits for its stage
    return;
  }
  marker.visible = true;
  marker.screenX = map.scrollX + marker.mapX;
  marker.screenY = map.scrollY + marker.mapY;
  // The picture changes on the update after the period is reached: a period of 10 means every 11th
  // update.
  if (++marker.tick > marker.period) {
    marker.tick = 0;
    marker.frame = (marker.frame + 1) % 4;
  }
}

void draw(const MarkerRecord& marker, int width, int height, int picture) {
  GfxDrawStretched(marker.screenX, marker.screenY, marker.screenX + width,
                   marker.screenY + height, marker.images[picture], true);
}

}  // namespace

void createMarkers(MarkerSets& markers) {
  const int guideRows[4] = {448, 480, 928, 960};
  for (int i = 0; i < 8; ++i) {
    MarkerRecord& arrow = markers.guideArrows[i];
    place(arrow, i < 4 ? 9 : 14, 0, guideRows[i % 4], 60);
    loadPictureCells(GamePicture::GuideArrow, arrow.images);
  }
  for (int i = 0; i < 2; ++i) {
    place(markers.noteSparkles[i], i == 0 ? 6 : 7, 128, 320, 10);
  }
  loadPictureCells(GamePicture::NoteSparkle, markers.noteSparkles[0].images);
  shareImages(markers.noteSparkles[0], markers.noteSparkles[1]);
  for (int i = 0; i < 22; ++i) {
    // x runs from 352 to 672, and starts again at 352 for the second stage's eleven.
    place(markers.floorArrows[i], i < 11 ? 8 : 13, 352 + 32 * (i % 11), 1184,
          60);
  }
  loadPictureCells(GamePicture::FloorArrow, markers.floorArrows[0].images);
  for (int i = 1; i < 22; ++i) {
    shareImages(markers.floorArrows[0], markers.floorArrows[i]);
  }
}

void updateMarkers(MarkerSets& markers, const StageMap& map) {
  for (MarkerRecord& m : markers.guideArrows) {
    update(m, map);
  }
  for (MarkerRecord& m : markers.noteSparkles) {
    update(m, map);
  }
  for (MarkerRecord& m : markers.floorArrows) {
    update(m, map);
  }
}

void drawMarkers(const MarkerSets& markers, const FlagStore& flags) {
  for (const MarkerRecord& m : markers.guideArrows) {
    if (m.visible) {
      // Guide arrows look their picture up in frameOrder; the other two groups use the frame
      // itself.
      draw(m, 22, 31, m.frameOrder[m.frame]);
    }
  }
  // Once the note is taken its sparkle is gone on both staff room stages.
  for (const MarkerRecord& m : markers.noteSparkles) {
    if (peekFlag(flags, "noteflg")) {
      continue;
    }
    GfxSetBlend(2, 200);
    if (m.visible) {
      draw(m, 31, 31, m.frame);
    }
    // Put back after each sparkle, so that the floor arrows are not drawn with its blend.
    GfxSetBlend(0, 0);
  }
  for (const MarkerRecord& m : markers.floorArrows) {
    if (m.visible) {
      draw(m, 31, 31, m.frame);
    }
  }
}
