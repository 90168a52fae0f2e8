#pragma once

// How the reading tests judge what two recorders of a sink heard of a
// reading of testreading.h's recordings, whichever output played it.

#include "support/capture.h"
#include "support/stallprobe.h"

#include <functional>
#include <string>
#include <vector>

// Every recording heard in order by both recorders, none longer than its
// file; and each whole, in one piece, unless the machine stalled meanwhile
// or the recorders heard its break differently. `about(i)` names recording
// i in messages.
void expectHeardWhole(const std::vector<std::vector<capture::Heard>>& recorders, int count,
                      const StallProbe& stalls, const std::function<std::string(int)>& about);

// The silences before each recording but the first, in milliseconds, from
// the shortest to the longest.
std::vector<double> silencesBetweenMs(const std::vector<capture::Heard>& heard);
