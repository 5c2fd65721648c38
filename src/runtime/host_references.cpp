/*
 * Holds the one shared set of references, created on first use.
 */
#include "runtime/host_references.h"

namespace ct380 {

SharedHostReferences& Shared()
{
    static SharedHostReferences references;
    return references;
}

} // namespace ct380
