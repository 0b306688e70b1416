/*
 * Holds one sprite's corners and image, hidden with image -1 by default.
 */
#pragma once

struct SpriteDrawRecord {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int image = -1;
  bool visible = false;
};
