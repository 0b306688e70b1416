// What the page's files share.
#pragma once

// Starts the count of 60 frames a second anew (at start).
void restartPagePacing();
