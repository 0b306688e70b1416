// A crash of the game while it is recorded: the step under way, the one the
// crash happened in, is added to the recording before the process dies, so
// that a replay runs into the same fault.
#pragma once

#include "recorder.h"

// From now until the process ends: on SIGSEGV, SIGBUS, SIGFPE, SIGILL or
// SIGABRT the step under way is appended to the file open as fd, then the
// signal takes its course (a core, the status of the signal).
void keepStepOnCrash(int fd, const Recorder& recorder);
