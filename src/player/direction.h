/*
 * Gives the four directions fixed numbers, 0 to 3.
 */
#pragma once

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

const char* directionName(Direction d);
