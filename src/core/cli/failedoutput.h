#pragma once

#include "core/transfer/outputsink.h"

namespace tessaron {

// The end of a command whose output failed: a reader that went away (a closed
// pipe, as `| head` leaves) ends the program as such a pipe ends any program,
// quietly and by SIGPIPE; anything else is said in one line on standard error,
// "tessaron: cannot write WHAT: REASON", and the result is 1.
[[nodiscard]] int endAfterFailedOutput(const OutputSink &sink);

} // namespace tessaron
