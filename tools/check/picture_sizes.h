// Pictures of another size than the game draws from them: the game takes
// them without a word, and a sheet too small for its cells shows empty
// cells (a heroine cut from a 44 x 9 picture is invisible).
#pragma once

struct DataCheck;

void checkPictureSizes(DataCheck& check);
