#include "watermark/watermark.h"

namespace ct380 {

Watermark::Watermark() noexcept = default;
Watermark::~Watermark() = default;

} // namespace ct380
