#pragma once

// Moved to runtime/; this forwarder lets branches started before the move build until they
// rebase, and goes away then.
#include "runtime/error_reporting.h"
