// The debug lines that every present draws on top.
#pragma once

void drawDebugText();
