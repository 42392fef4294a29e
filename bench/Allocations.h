// Counts what goes through operator new, which this program replaces. The GL driver's malloc does not.
#pragma once

namespace bench {

// On this thread, since it began.
long allocationCount();

} // namespace bench
